// STAND-IN until the grouping tree with undo lands: the few grouping calls
// the overlay manager makes, for overlay objects only (mode 2). It keeps a
// real tree (each object's parent group, each group's members in order) and
// owns the group objects, so selection, hit tests, grouping and locking of
// the overlay manager work and can be tested now. It records no undo:
// RecStart, RecStop and RecCancel only mark the transaction. It lives in its
// own namespace so that it cannot clash with the form manager's stand-in
// while both exist; the grouping manager replaces both.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "plat/collections.h"

class CMedItemGrp;
class COvdItem;
class COvdItemGrp;

namespace ovdstandin {

using OvdList = CTypedPtrList<CPtrList, COvdItem*>;

class CMngGroupItem {
public:
    CMngGroupItem();
    ~CMngGroupItem();
    CMngGroupItem(const CMngGroupItem&) = delete;
    CMngGroupItem& operator=(const CMngGroupItem&) = delete;

    // Forgets the open transaction and sets the mode (2: overlay objects).
    void Initialize(int mode);
    int GetMode() const { return m_mode; }

    void RecStart() { m_recording = true; }
    void RecStop() { m_recording = false; }
    void RecCancel() { m_recording = false; }
    bool IsRecording() const { return m_recording; }

    // A new empty overlay group, owned here; the form group is never made in
    // this stand-in. Raises the memory exception when memory runs out.
    void CreateGroup(CMedItemGrp** formGroup, COvdItemGrp** overlayGroup);
    // Puts member (an object or a group) under group, taking it out of the
    // group it was in.
    void AddItem(COvdItem* group, COvdItem* member);
    // Dissolves one level: the members take the group's place (they become
    // roots when the group was one).
    void ReleaseGroup(COvdItem* group);
    // Dissolves the object's root group and every group nested in it.
    void ReleaseGroupAll(COvdItem* object);
    // The group's frame, draw and track rectangles and its points become the
    // union of its leaves' display rectangles; its first leaf represents it.
    void ResetGroupInfo(COvdItem* group);

    // The outermost group of the object, null when it belongs to none (a root
    // group itself has none above it).
    COvdItemGrp* GetRootGroup(COvdItem* object) const;
    // Appends every non-group member at any depth, in member order; an object
    // that is not a group appends itself.
    void Expand(COvdItem* object, OvdList* out) const;
    // Appends the distinct roots of the objects in order of first appearance.
    void Collapse(OvdList* objects, OvdList* out) const;

private:
    COvdItemGrp* AsGroup(COvdItem* object) const;
    void Detach(COvdItem* member);

    int m_mode = 0;
    bool m_recording = false;
    std::map<COvdItem*, COvdItemGrp*> m_parent;
    std::map<COvdItemGrp*, std::vector<COvdItem*>> m_members;
    // Live and dissolved groups alike: a dissolved group may still stand in a
    // caller's list until its selection is rebuilt, so it lives as long as
    // the manager (the real grouping keeps it for undo).
    std::vector<std::unique_ptr<COvdItemGrp>> m_owned;
};

}  // namespace ovdstandin
