// SPDX-License-Identifier: MIT
// Signal handling: the interrupt, termination and hang-up signals end the run cleanly with
// status 2, the fatal signals are reported as internal errors.
#pragma once

namespace vorg {

struct Settings;
struct Diagnostics;

// Installs the handlers, which read the run's files and messages' state; called at the very
// start of setup.
void catch_signals(Settings& cfg, const Diagnostics& diag);
// The run is over: the handlers no longer read its records.
void release_signals();
// Holds back the interrupt and the other asynchronous signals to the end of the run: the
// outputs are being put in place, and a run that got that far ends as a success.
void hold_signals();

} // namespace vorg
