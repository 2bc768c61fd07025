// SPDX-License-Identifier: MIT
// The target-language descriptors: every language-dependent text that the writers of the
// parser and header files use, one constant record per language (C++ differs from C only in
// its debugging name tables).
#pragma once

namespace vorg {

struct Settings;

struct LanguageDescriptor {
    char escape_char;                // escape character inside quoted strings of copied code
    char name_quote;                 // quote of the debug name tables
    const char* int_constant_form;   // debug constant: prefix_lower, name, value
    const char* name_table_end;      // closes a name table
    const char* array_type_form;     // element type of an array head
    const char* array_last_form;     // last element and the array's end
    const char* array_head_form;     // array head: prefix_lower, name (Pascal: upper bound too)
    const char* debug_end;           // closes the debugging block
    const char* debug_begin_form;    // opens the debugging block: prefix_upper
    const char* comment_close;       // closes a comment
    const char* comment_open;        // opens a comment
    const char* value_ref_form;      // value reference: prefix_lower, offset n - k
    const char* action_end;          // closes an action case
    const char* action_begin_form;   // opens an action case: prefix_upper, rule number
    const char* lr2_define_form;     // marks the presence of the lr2 table: prefix_upper
    const char* rule_alias_form;     // prefix_upper, alias, prefix_upper, rule number
    const char* rule_number_form;    // prefix_upper, rule number, mapped index
    const char* named_constant_form; // prefix_upper, constant name, value
    const char* string_type;         // element type of the name tables
    const char* table_type;          // element type of tables opened before their length is known
    const char* short_type;          // element type of the other tables
    const char* array_storage;       // storage word before a table head, or null
    const char* const_section;       // written before each debug constant, or null
    const char* line_form;           // line marker: line number, grammar file name; or null
    const char* prototype_path;      // default prototype (C cuts it to ".c")
    const char* wide_table_type;     // table_type when some table value needs 32 bits
    const char* wide_short_type;     // short_type when some table value needs 32 bits
};

extern const LanguageDescriptor c_descriptor;
extern const LanguageDescriptor pascal_descriptor;
extern const LanguageDescriptor cpp_descriptor;

// The descriptor of the current language.
const LanguageDescriptor& descriptor(Settings& cfg);

// Default file names, indexed by the language number itself.
extern const char* const default_parser_name[3];
extern const char* const default_header_name[3];

} // namespace vorg
