// SPDX-License-Identifier: MIT
// Internal action codes, shared by action selection, the listing and the conflict examples: a
// code holds a state or rule number above two tag bits, 0 shift (the target state), 1 reduce
// (the rule), 2 the exception marker; 0 is no action.
#pragma once

#include <cstdint>

namespace vorg {

using ActionCode = int32_t;

enum ActionKind { ACTION_SHIFT = 0, ACTION_REDUCE = 1, ACTION_EXCEPTION = 2 };

inline ActionCode shift_code(int32_t state) {
    return 4 * state + ACTION_SHIFT;
}
inline ActionCode reduce_code(int32_t rule) {
    return 4 * rule + ACTION_REDUCE;
}
inline ActionCode exception_code(int32_t rule) {
    return 4 * rule + ACTION_EXCEPTION;
}
// The tag bits of a code, and the state or rule number above them.
inline int action_kind(ActionCode a) {
    return a & 3;
}
inline int32_t action_target(ActionCode a) {
    return a >> 2;
}
inline bool is_shift(ActionCode a) {
    return a != 0 && action_kind(a) == ACTION_SHIFT;
}
inline bool is_reduce(ActionCode a) {
    return action_kind(a) == ACTION_REDUCE;
}

} // namespace vorg
