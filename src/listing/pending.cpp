// Placeholders for the listing until it is built.
#include "listing/listing.h"

namespace vorg {

void dump_grammar() {}
void list_rules() {}

} // namespace vorg
