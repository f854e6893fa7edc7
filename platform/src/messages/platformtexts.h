// Ids of the platform layer's own texts in platform/res/platform.rsc. The
// resource file includes this header, so code and resources share the ids.
// They lie in the range the class library keeps for itself.
#pragma once

#define IDS_PLAT_DEFAULT_CAPTION 0xF800
#define IDS_PLAT_MISSING_MESSAGE 0xF801
