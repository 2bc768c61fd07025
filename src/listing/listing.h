// The verbose listing: the rules section, and the texts shared with the state listing.
#pragma once

namespace vorg {

// The nine-character rule-number column.
const char* rule_tag(int rule);
void dump_grammar();
void list_rules();

} // namespace vorg
