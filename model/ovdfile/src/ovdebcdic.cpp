// Element readers and writers of the printer overlay family (UNIX, Lorv and
// Mern types).
#include "manageovditm.h"
#include "ovdfile.h"
#include "ovdwalk.h"

using namespace ovdfile;

int CManageOvdItm::WriteOvdPattern2(COvdItemGraph&, unsigned char*, int* written, OvdAttrState*) {
    *written = 0;
    return 0;
}
int CManageOvdItm::WriteOvdPattern_Mern(COvdItemGraph&, unsigned char*, int* written, OvdAttrState*) {
    *written = 0;
    return 0;
}
int CManageOvdItm::ReadPattrn2(unsigned char*, int* consumed, COvdItemGraph*, OvdAttrState*) {
    *consumed = 0;
    return -1;
}
int CManageOvdItm::ReadPattrn_Mern(unsigned char*, int* consumed, COvdItemGraph*, OvdAttrState*) {
    *consumed = 0;
    return -1;
}
int CManageOvdItm::ReadString2(unsigned char*, int* consumed, COvdItem*, OvdFontList&, OvdAttrState*, void*) {
    *consumed = 0;
    return -1;
}
int CManageOvdItm::ReadString_Mern(unsigned char*, int* consumed, COvdItem*, OvdFontList&, OvdAttrState*, void*) {
    *consumed = 0;
    return -1;
}
int CManageOvdItm::ReadImage5(unsigned char*, unsigned long* consumed, COvdItem*, OvdAttrState*) {
    *consumed = 0;
    return -1;
}
int CManageOvdItm::WriteOvdString25(COvdItem&, unsigned char*, int* written, OvdAttrState*, OvdFontList&, void*) {
    *written = 0;
    return 0;
}
int CManageOvdItm::WriteOvdImage5(COvdItem&, unsigned char*, unsigned long* written, OvdAttrState*, long* remaining) {
    *written = 0;
    *remaining = 0;
    return 0;
}
int CManageOvdItm::WriteOvdImage5_2(COvdItem&, unsigned char*, unsigned long* written, OvdAttrState*, long* remaining) {
    *written = 0;
    *remaining = 0;
    return 0;
}
