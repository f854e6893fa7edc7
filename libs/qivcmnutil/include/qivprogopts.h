// The options every program of the package answers the same way, before it
// reads its installation, the user's folders or the display.
#pragma once

// --version prints "<program> (<package>) <version>", --help prints help
// (the program's usage text), each on standard output. Only the first
// argument is looked at: later words are the program's own (a value of one
// of its options may well read "--help"). True when the program was
// answered and should end with exit code 0.
bool QivAnswerCommonOption(int argc, const char* const* argv, const char* program, const char* help);
