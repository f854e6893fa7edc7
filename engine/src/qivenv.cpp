// The process-wide state that the entry records for the modules below it.
#include "keenv.h"

KEENVTbl* pKeEnv = nullptr;
int iKeCallerMode = 0;
int iKeWebRun = 0;
