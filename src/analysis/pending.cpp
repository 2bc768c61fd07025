// Placeholders for the grammar analysis until it is built.
#include "analysis/analysis.h"

namespace vorg {

uint16_t* nullable;
void squeeze() {}
void set_rule_precedence() {}
void check_undefined() {}
void check_useless() {}
void mark_nulls() {}
void close_variables() {}

} // namespace vorg
