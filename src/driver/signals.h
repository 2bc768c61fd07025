// Signal handling: the interrupt ends the run cleanly with status 2, the fatal signals are
// reported as internal errors.
#pragma once

namespace vorg {

// Installs the handlers; called at the very start of setup.
void catch_signals();

} // namespace vorg
