// Grammar analysis: trims the tables, defaults rule precedences, rejects undefined and useless
// variables, and computes the nullable variables.
#pragma once

#include <cstdint>

namespace vorg {

struct Grammar;

void squeeze(Grammar& gr);
void set_rule_precedence(Grammar& gr);
void check_undefined(Grammar& gr);
void check_useless(Grammar& gr);
void mark_nulls(Grammar& gr);

} // namespace vorg
