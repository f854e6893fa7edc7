// Writes the C++ source that carries a module's compiled tables and registers
// them with the resource chain when the module is loaded.
#pragma once

#include <string>

#include "compiler.h"

namespace qivrc {

std::string EmitCpp(const ResourceSet& set);

// A make-style dependency file: the output depends on every file read.
std::string EmitDepfile(const std::string& output, const ResourceSet& set);

}  // namespace qivrc
