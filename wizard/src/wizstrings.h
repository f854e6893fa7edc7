// Texts of the wizard library's own string table, and the profile-file
// reading that the catalogue and the item-information file share.
#pragma once

#include <string>
#include <vector>

#include "plat/cstring.h"
#include "plat/types.h"

namespace qivwizard {

// String `id` of this library's table (other modules use the same numbers).
CString WizString(UINT id);
// The string formatted with text arguments, shown in an exclamation box.
void ShowWizText(UINT id, const CString& first, const CString& second = CString());

// The key names of a section in file order, of any length and count, each
// repetition of a name included.
std::vector<CString> ReadKeyNames(LPCSTR section, LPCSTR path);
// A key's value of any length; empty when the key is missing.
CString ReadValue(LPCSTR section, LPCSTR key, LPCSTR path);

// Field n of a value: skip n commas, then the decimal number there (its
// leading digits, clamped to int); a missing field or a negative number is 0.
int FieldNumber(const CString& text, int n);

}  // namespace qivwizard
