// Print-stream jobs (module Keprjob).
//
// The return-code table that turns a stream failure into its specific message
// comes with the print stream; until then every code keeps the general
// message it was reported with.
#include "keprjob.h"

int KePsFuncError(int messageNumber, const int32_t* /*first*/, const int32_t* /*second*/,
                  const int32_t* /*extra*/) {
    return messageNumber;
}
