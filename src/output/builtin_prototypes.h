// The three parser prototypes built into the program, used when the default prototype file is
// missing. The texts are generated from etc/ at build time.
#pragma once

#include <cstddef>

namespace vorg {

// The built-in prototype of a language (0 C, 1 Turbo Pascal, 2 C++) and its size in bytes;
// null when the program was built without it.
const char* builtin_prototype(int language, size_t* size);

} // namespace vorg
