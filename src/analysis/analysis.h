// Grammar analysis: trims the tables, defaults rule precedences, rejects undefined and useless
// variables, and computes the nullable variables.
#pragma once

#include <cstdint>

namespace vorg {

void squeeze();
void set_rule_precedence();
void check_undefined();
void check_useless();
void mark_nulls();

} // namespace vorg
