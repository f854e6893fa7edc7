// Scaled values of the detail pages: a length in the display unit times
// 10 to the power of the unit's decimals, as the pages' spins hold it.
#pragma once

#include <cmath>

#include "cmnunit.h"
#include "mngwizitem.h"

namespace qivwizard {

inline double Scale(CMngWizItem& mng) { return std::pow(10.0, mng.GetUnitDec()); }

// The scaled value of a length (1/720 inch), its integer part.
inline int Truncated(CMngWizItem& mng, int lp) { return static_cast<int>(mng.wizLPtoUNIT(lp) * Scale(mng)); }

// The scaled value of a length, halves rounded up.
inline int Rounded(CMngWizItem& mng, int lp) {
    const double x = mng.wizLPtoUNIT(lp) * Scale(mng);
    return static_cast<int>(std::floor((x * 10 + 5) / 10));
}

// The scaled value of a typed text, rounded.
inline int ScaledText(CMngWizItem& mng, const CString& text) {
    const double x = UNITstrtof(text) * Scale(mng);
    return static_cast<int>(std::floor(x + 0.5));
}

// A scaled value as the pages show it.
inline CString ScaledString(CMngWizItem& mng, int scaled) {
    return UNITftostr(mng.m_nUnit, static_cast<float>(scaled / Scale(mng)));
}

// Reduced to a whole line at 6 lines per inch.
inline int SnapToLine(int lp) { return lp - lp % 120; }

}  // namespace qivwizard
