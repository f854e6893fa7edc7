// The non-window core of the platform layer in one include: types, the class
// library's object, string, collection, geometry and time classes, the kernel's
// files, processes and modules, the registry and profiles, and module
// resources with the numbered-message seam.
#pragma once

#include "plat/atomicfile.h"
#include "plat/collections.h"
#include "plat/cstring.h"
#include "plat/ctime.h"
#include "plat/file.h"
#include "plat/geometry.h"
#include "plat/inifile.h"
#include "plat/kernel.h"
#include "plat/msgseam.h"
#include "plat/object.h"
#include "plat/profile.h"
#include "plat/registry.h"
#include "plat/resource.h"
#include "plat/sjis.h"
#include "plat/types.h"
