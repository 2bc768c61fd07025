// Placeholders for the listing until it is built.
#include "listing/listing.h"

namespace vorg {

const char* rule_tag(int) { return "         "; }
void dump_grammar() {}
void list_rules() {}
void list_state_head(int32_t) {}
void list_state_actions(int32_t, const ActionCode*, ActionCode) {}
void report_conflicts() {}
void rules_not_reduced() {}

} // namespace vorg
