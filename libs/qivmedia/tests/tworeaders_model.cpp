// The form model's side of the two-readers test: a read through the
// definition converter's work area.
#include "smdconverter.h"

int ReadWithConverter(const char* path) {
    CSmdConverter converter;
    return converter.ReadMain(path, 1);
}
