// Helpers shared by the initial-value copies of form items and of overlay
// objects.
#pragma once

#include "registrydata.h"

namespace initvalues {

// One value between store and object: into the object (direction non-zero)
// only when the key is there, so an absent key leaves the attribute alone.
// TRead is the type read from the store, TWrite the type written to it.
template <class TRead, class TWrite = TRead, class Get, class Set>
void Move(CRegistryData& reg, const CString& key, int direction, Get get, Set set) {
    if (direction != 0) {
        TRead v{};
        if (reg.GetData(key, v)) set(v);
    } else {
        reg.SetData(key, static_cast<TWrite>(get()));
    }
}

}  // namespace initvalues
