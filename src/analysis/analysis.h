// SPDX-License-Identifier: MIT
// Grammar analysis: trims the tables, defaults rule precedences, rejects undefined and useless
// variables, and computes the nullable variables.
#pragma once

#include <cstdint>

namespace vorg {

struct Settings;
struct Diagnostics;

struct Grammar;

void squeeze(Settings& cfg, Grammar& gr);
void set_rule_precedence(Grammar& gr);
void check_undefined(const Diagnostics& diag, Grammar& gr);
void check_useless(Settings& cfg, const Diagnostics& diag, Grammar& gr);
// The compatible interface: warns about useless variables and rules and drops them.
void drop_useless(Settings& cfg, Diagnostics& diag, Grammar& gr);
void mark_nulls(Settings& cfg, Grammar& gr);

} // namespace vorg
