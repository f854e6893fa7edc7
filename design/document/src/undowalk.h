// Walking the parallel lists of an undo record: a list shorter than the one
// that drives the walk gives null once it has run out.
#pragma once

#include <type_traits>

#include "plat/collections.h"

namespace undowalk {

template <class List>
auto Next(List& list, POSITION& pos) -> std::remove_reference_t<decltype(list.GetNext(pos))> {
    return pos ? list.GetNext(pos) : nullptr;
}

template <class List>
auto Prev(List& list, POSITION& pos) -> std::remove_reference_t<decltype(list.GetPrev(pos))> {
    return pos ? list.GetPrev(pos) : nullptr;
}

// The last element (the first with head set), or null for an empty list.
template <class List>
auto Last(List& list, bool head = false) -> std::remove_reference_t<decltype(list.GetTail())> {
    if (list.IsEmpty()) return nullptr;
    return head ? list.GetHead() : list.GetTail();
}

}  // namespace undowalk
