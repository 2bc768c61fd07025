// SPDX-License-Identifier: MIT
// The characters of grammar names: the classes of the reference code page and the length of a
// name that is kept. Shared by the scanner and the writers of token definitions.
#pragma once

namespace vorg {

constexpr int MAXIDENT = 100; // characters kept of an identifier or literal

// Character classes of the reference code page.
bool is_letter(int c);
bool is_digit(int c);
bool is_upper(int c);

} // namespace vorg
