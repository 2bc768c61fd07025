// SPDX-License-Identifier: MIT
// Character classes of the reference code page, for the names of the grammar.
#include "grammar/names.h"

namespace vorg {

bool is_letter(int c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0x80 && c <= 0x9A) ||
           (c >= 0xA0 && c <= 0xA7);
}
bool is_digit(int c) {
    return c >= '0' && c <= '9';
}
bool is_upper(int c) {
    if (c >= 'A' && c <= 'Z') return true;
    switch (c) {
    case 0x80:
    case 0x8E:
    case 0x8F:
    case 0x90:
    case 0x92:
    case 0x99:
    case 0x9A:
    case 0xA5:
        return true;
    }
    return false;
}

} // namespace vorg
