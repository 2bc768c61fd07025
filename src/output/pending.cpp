// Placeholders for the parser file assembly until it is built.
#include "output/parser_output.h"

namespace vorg {

void start_parser_output() {}
void copy_prototype_stage(int) {}
void copy_user_code() {}
void append_user_code() {}

} // namespace vorg
