// SPDX-License-Identifier: MIT
// The three parser prototypes built into the program, used when the default prototype file is
// missing. The texts are generated from etc/ at build time.
#pragma once

#include "base/settings.h"

#include <cstddef>

namespace vorg {

// The built-in prototype of a language and its size in bytes;
// null when the program was built without it.
const char* builtin_prototype(Language language, size_t* size);

} // namespace vorg
