// Placeholders for the tables until they are built.
#include "tables/tables.h"

namespace vorg {

void write_tables() {}
void topt() {}
void write_debug_tables() {}

} // namespace vorg
