// Signal handling: the interrupt ends the run cleanly with status 2, the fatal signals are
// reported as internal errors.
#pragma once

namespace vorg {

// Installs the handlers; called at the very start of setup.
void catch_signals();
// Holds back the interrupt and the other asynchronous signals to the end of the run: the
// outputs are being put in place, and a run that got that far ends as a success.
void hold_signals();

} // namespace vorg
