// Parser file assembly from the prototype: the stages with their escapes and the user code.
#pragma once

#include "base/memory.h"

#include <cstdio>

namespace vorg {

// Called when the name prefix is fixed: the Turbo Pascal debug definition and stage 0.
void start_parser_output();
// Copies stage 0, 1 or 2 of the prototype into the parser file (stage 1 with the actions).
void copy_prototype_stage(int stage);
// Where the user code goes: the parser file for C and C++; for Turbo Pascal codetemp, opened
// afresh, whose text append_user_code places later.
FILE* user_code_destination();
// Turbo Pascal: appends the saved user code to the parser file (between stages 1 and 2).
void append_user_code();
// Turbo Pascal: where each action case begins in the action text (for the action groups),
// recorded by the reader as it writes the actions.
extern vec<long> action_starts;
// Closes the prototype so that a later stage opens it afresh (for tests that run twice).
void reset_parser_output();

} // namespace vorg
