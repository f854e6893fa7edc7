// The start name of a new form: the work file's base name in the resource
// folder, whose first character the target form name drops. It must be one
// plain file name there: no folder part ('/' or '\'), no way up (".."), and
// a name left after its first character.
#pragma once

#include "plat/cstring.h"

// The target form name of an acceptable start name; FALSE for a refused one.
BOOL SplitStartName(const CString& startName, CString& targetName);
