// The group side-data reader of the form model. The input is a side-data
// image (as the clipboard carries it) or, when it is not one, lines that
// build the store: "<group name>:<id>,<id>,…" for the form list and
// "<group name>=<id>,…" for the overlay list. The groups are read into a
// grouping of each mode over a small form; a refused read is cancelled and
// must leave no group behind, an accepted one is written again, undone and
// redone. The store is then read as a form's side file, in the order a load
// reads it, into a form item manager holding nine items and two partition
// graphics: each refused part must leave the form as it was, and what was
// read is written back.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "ltrrepdata.h"
#include "managemeditm.h"
#include "medgroup.h"
#include "medrect.h"
#include "medtextkinds.h"
#include "mnggroupitem.h"
#include "ovdline.h"
#include "ovdrect.h"
#include "psflist.h"
#include "qivpsfio.h"

namespace {

constexpr const char* kKey = "/Item/Group";

std::vector<std::string> Split(const std::string& text, char at) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == at) {
            parts.push_back(text.substr(from, i - from));
            from = i + 1;
        }
    }
    return parts;
}

void BuildFromLines(CPsfio& psf, const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const std::string& line : Split(text, '\n')) {
        size_t mark = line.find_first_of(":=");
        if (mark == std::string::npos || mark == 0) continue;
        const std::string key = std::string(kKey) + "/" + line.substr(0, mark);
        if (psf.ChgKey(key.c_str()) == 0) continue;
        CStringList ids;
        for (const std::string& id : Split(line.substr(mark + 1), ',')) ids.AddTail(CString(id.c_str()));
        psf.SetData(line[mark] == ':' ? "MedList" : "OvdList", &ids);
    }
}

// Four form items B0001…B0004, two partition lines O0001 and O0002 and two
// overlay objects OV1 and OV2.
struct Objects {
    CMedItemRect items[4];
    COvdItemLine lines[4];
    Objects() {
        for (int i = 0; i < 4; ++i) {
            items[i].SetBasicTbl(static_cast<unsigned short>(i + 1));
            CPoint at(100 * i, 50 * i);
            CSize size(40, 40);
            items[i].SetItmPos(at);
            items[i].SetItmFrame(size);
            CPoint s(0, 200 * i), e(300, 200 * i + 10);
            lines[i].SetItmStrPos(s);
            lines[i].SetItmEndPos(e);
        }
        lines[0].SetPrtlnOffset(1);
        lines[1].SetPrtlnOffset(2);
        lines[2].SetItemUID("OV1");
        lines[3].SetItemUID("OV2");
    }
};

void ReadInMode(CPsfio& psf, Objects& objects, int mode) {
    CMngGroupItem groups;
    groups.Initialize(mode);
    CPSFMedList medList;
    CPSFOvdList ovdList;
    for (CMedItem& item : objects.items) medList.Add(&item);
    for (COvdItem& line : objects.lines) ovdList.Add(&line);
    groups.RecStart();
    const int read = groups.PSFInGrp(&psf, kKey, mode == 2 ? nullptr : &medList, mode == 1 ? nullptr : &ovdList);
    if (read == 0) {
        if (groups.RecCancel() != 1) std::abort();
        for (CMedItem& item : objects.items) {
            if (groups.IsGroupElement(&item) != 0) std::abort();
        }
        for (COvdItem& line : objects.lines) {
            if (groups.IsGroupElement(&line) != 0) std::abort();
        }
        return;
    }
    if (groups.RecStop() != 1) std::abort();
    CPSFMedList outMed;
    CPSFOvdList outOvd;
    for (CMedItem& item : objects.items) outMed.Add(&item);
    for (COvdItem& line : objects.lines) outOvd.Add(&line);
    groups.SetPSFInfo(&outMed, &outOvd);
    CPsfio out;
    groups.PSFOutGrp(&out, kKey);
    if (groups.Undo() != 1 || groups.Redo() != 1) std::abort();
    groups.RecStart();
    groups.ReleaseGroupAll();
    groups.RecCancel();
    groups.ResetGroupInfo();
}


// A form of two partitions: items "1" to "9" and the Body's frame and rule
// "1" and "2", the identities a loaded form gives them.
struct Form {
    CManageMedItm mng;
    Form() {
        mng.SetDspMessageFlag(0);
        CMedGroup* head = AddPart("Head", 600);
        CMedGroup* body = AddPart("Body", 1200);
        const int kinds[] = {MEDKIND_ANK, MEDKIND_NUM, MEDKIND_LTR};
        CMedItem* last = nullptr;
        for (int i = 0; i < 9; ++i) {
            CMedItem* item = mng.CreateItem(kinds[i % 3], 0, 0);
            CString name;
            name.Format("Item%d", i + 1);
            item->SetItemName(name);
            CPoint at(200 + 400 * (i % 4), 100 + 150 * (i / 4));
            CSize size(300, 120);
            item->SetItmPos(at);
            item->SetItmFrame(size);
            if (auto* text = dynamic_cast<CMedItemText*>(item)) text->SetColortbl(mng.GetMedColorHead());
            if (mng.AddMedItem(item, i < 4 ? head : body, last) == MEDINSERT_REFUSED) std::abort();
            last = item;
        }
        COvdItemGraph* graphs[] = {new COvdItemRect, new COvdItemLine};
        for (int i = 0; i < 2; ++i) {
            CPoint s(100, 50 + 300 * i), e(3000, 50 + 300 * i + 200 * (1 - i));
            graphs[i]->SetItmStrPos(s);
            graphs[i]->SetItmEndPos(e);
            graphs[i]->SetLineKind(1);
            graphs[i]->SetLineWidth(4);
            body->AddItem(graphs[i]);
        }
        mng.GetMedConstMng()->InitPosMng();
        mng.SetUID(mng.GetItemList());
        mng.SetUID(body->GetGraphItemList());
    }
    CMedGroup* AddPart(const char* name, unsigned height) {
        CMedGroup* group = mng.CreateGroup();
        group->SetName(name);
        group->SetHeight(height);
        mng.InsertMedGroupAfter(group, nullptr, 1);
        return group;
    }
    CGraphItemList& Graphs() { return mng.GetGroupList().GetTail()->GetGraphItemList(); }
    std::string Views() {
        CPsfio views;
        mng.PSFView(&views, 1);
        LPBYTE data = nullptr;
        DWORD size = 0;
        if (!views.MemSave(&data, &size)) std::abort();
        std::string bytes(reinterpret_cast<const char*>(data), size);
        CPsfio::MemFree(data);
        return bytes;
    }
    bool AnyGrouped() {
        for (POSITION pos = mng.GetItemList().GetHeadPosition(); pos;)
            if (mng.GetMngGroupItem()->IsGroupElement(mng.GetItemList().GetNext(pos))) return true;
        for (POSITION pos = Graphs().GetHeadPosition(); pos;)
            if (mng.GetMngGroupItem()->IsGroupElement(static_cast<COvdItem*>(Graphs().GetNext(pos)))) return true;
        return false;
    }
    bool AnyLocked() {
        for (POSITION pos = mng.GetItemList().GetHeadPosition(); pos;)
            if (mng.GetItemList().GetNext(pos)->GetLockMode() != 0) return true;
        for (POSITION pos = Graphs().GetHeadPosition(); pos;)
            if (Graphs().GetNext(pos)->GetLockMode() != 0) return true;
        return false;
    }
};

// The load's order: repeated literals, then groups, locks (after groups
// only) and views; each refusal must leave its part as it was.
void ReadForm(CPsfio& psf) {
    Form form;
    CManageMedItm& mng = form.mng;
    if (mng.PSFStaticRep(&psf, 0) == 0) {
        if (!mng.GetRepStaticList().IsEmpty()) std::abort();
        return;
    }
    CPSFMedList items;
    CPSFOvdList graphs;
    mng.SetPSFList(&items, &graphs);
    const int grouped = mng.PSFGroup(&psf, &items, &graphs, 0);
    if (grouped == 0 && (form.AnyGrouped() || items.GetCount() != mng.GetItemList().GetCount())) std::abort();
    if (grouped != 0 && mng.PSFLock(&psf, &items, &graphs, 0) == 0 && form.AnyLocked()) std::abort();
    const std::string views = form.Views();
    if (mng.PSFView(&psf, 0) == 0 && form.Views() != views) std::abort();

    CPsfio out;
    CPSFMedList outItems;
    CPSFOvdList outGraphs;
    mng.SetPSFList(&outItems, &outGraphs);
    mng.PSFGroup(&out, &outItems, &outGraphs, 1);
    mng.PSFLock(&out, &outItems, &outGraphs, 1);
    mng.PSFView(&out, 1);
    mng.PSFStaticRep(&out, 1);
    mng.PSFComInfo(&out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 16) return 0;
    CPsfio psf;
    if (psf.MemLoad(data, static_cast<DWORD>(size)) == 0) BuildFromLines(psf, data, size);
    Objects objects;
    for (int mode = 1; mode <= 3; ++mode) ReadInMode(psf, objects, mode);
    ReadForm(psf);
    return 0;
}
