// Print-stream jobs: the stream return codes and their messages.
#pragma once

#include <cstdint>

// The message to show for a print-stream failure: the row of the stream
// return-code table whose two characters match, else `messageNumber`.
// `first` and `second` hold the code's characters; `extra` is not read.
int KePsFuncError(int messageNumber, const int32_t* first, const int32_t* second, const int32_t* extra);
