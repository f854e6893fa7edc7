// What the shared test main offers to every test.
#pragma once
#include <string>

namespace qivtest {
// The private folder of this test process (removed when the process ends).
const std::string& PrivateRoot();
}  // namespace qivtest
