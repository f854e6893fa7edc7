// Metafiles: recordings of drawing commands.
#include "gdi_internal.h"

namespace plat::gdi {

void CloseMetafileRecording(DeviceContext* dc) { dc->meta.reset(); }

}  // namespace plat::gdi
