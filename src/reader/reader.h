// Entry points of the grammar reader.
#pragma once

namespace vorg {

// Start-up of the reader: the action text, the working lists, the type table.
void begin_grammar();
// Parses the whole grammar file; 0 on success, 1 when it failed.
int parse_grammar();

} // namespace vorg
