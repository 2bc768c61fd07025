// SPDX-License-Identifier: MIT
// Grammar analysis: trims the tables, defaults rule precedences, rejects undefined and useless
// variables, and computes the nullable variables.
#pragma once

#include <cstdint>

namespace vorg {

struct Diagnostics;

struct Grammar;

void squeeze(const Diagnostics& diag, Grammar& gr);
void set_rule_precedence(Grammar& gr);
void check_undefined(const Diagnostics& diag, Grammar& gr);
void check_useless(const Diagnostics& diag, Grammar& gr);
// The compatible interface (the caller asks only there): warns about useless variables and
// rules and drops them.
void drop_useless(Diagnostics& diag, Grammar& gr);
void mark_nulls(const Diagnostics& diag, Grammar& gr);

} // namespace vorg
