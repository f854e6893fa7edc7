// The user's own folder of the default installation.
#pragma once

#include <string>

// Makes the user's own folder ($XDG_DATA_HOME/qiv) where it is missing and
// names its forms folder as the default resource folder of the process
// (QIV_RESOURCEDIR). The installed tree is read-only: what a run writes into
// an installation of its own, the forms of its resource folder and the
// wizard's item catalogue, goes there. On the first start the folder gets
// the installation's forms (the samples) and its catalogue.
void QivUseUserFolder(const std::string& installation);
