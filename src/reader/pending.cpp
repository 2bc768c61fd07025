// Placeholder for the grammar reader until it is built: the grammar is read and accepted.
#include "reader/reader.h"

#include <cstdio>

namespace vorg {

void begin_grammar() {}
int parse_grammar() {
    while (std::getchar() != EOF) {
    }
    return 0;
}

} // namespace vorg
