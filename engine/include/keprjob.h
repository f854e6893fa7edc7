// Print-stream jobs: the stream open with its retry, and the stream return
// codes with their messages.
#pragma once

#include <cstdint>

#include "qivpstream.h"

struct ENVTBL;

// Opens the stream with ps_open(path, mode, rc, reserved); a transient code
// ("10", "21", "22", "23", "86", "9C") is retried after 50 ms while the
// library-wide budget lasts. The stream, or null with the code in *rc.
// `env` only names the run in the trace lines.
PSHANDLE ke_ps_open(const char* path, int mode, uint16_t* rc, int reserved, ENVTBL* env);

// The retries left to every open of this library instance: 100 when the
// library is loaded, never restored (a host that keeps the engine loaded
// shares the budget among its runs).
int KePsRetryBudget();
void KeSetPsRetryBudgetForTest(int budget);

// The message to show for a print-stream failure: the row of the stream
// return-code table whose two characters match, else `messageNumber`.
// `first` and `second` hold the code's characters; `extra` is not read.
int KePsFuncError(int messageNumber, const int32_t* first, const int32_t* second, const int32_t* extra);
