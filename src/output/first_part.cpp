// SPDX-License-Identifier: MIT
// The first part of the parser and header files: while the declarations are read, the text
// written into both files is held in memory with the origins announced for it and the slots
// that wait for the complete declarations; at the first "%%" it goes into the files with the
// slots filled. Reads and writes Outputs::first_part, cfg.files.parserfile and
// cfg.files.headerfile.
#include "output/parser_output.h"

#include "base/diagnostics.h"
#include "base/settings.h"
#include "grammar/grammar.h"
#include "output/header.h"
#include "output/line_directives.h"

#include <algorithm>
#include <cstdio>

namespace vorg {

namespace {

ssize_t held_write(void* cookie, const char* data, size_t size) {
    static_cast<HeldText*>(cookie)->text.append(data, size);
    return static_cast<ssize_t>(size);
}

int held_close(void* cookie) {
    static_cast<HeldText*>(cookie)->stream = nullptr;
    return 0;
}

FILE*& file_of(Settings& cfg, int k) {
    return k == 0 ? cfg.files.parserfile : cfg.files.headerfile;
}

// What a slot writes, into the files themselves.
void fill_slot(Settings& cfg, Grammar& gr, Outputs& output, const Slot& slot) {
    const FirstPart& fp = output.first_part;
    switch (slot.kind) {
    case SLOT_NAMES:
        write_external_names(cfg, gr);
        break;
    case SLOT_FIRST_STAGE:
        if (cfg.opt.language == LANG_PASCAL && debug_code(cfg) && cfg.files.parserfile)
            std::fprintf(cfg.files.parserfile, "{$DEFINE %sDEBUG}\n", gr.prefix_upper);
        copy_prototype_stage(cfg, gr, output, 0);
        output.stage0_copied = true;
        // C++ token constants defined before: inside the header's guard now, since a constant
        // may not be defined twice.
        if (!output.early_tokens.empty()) header_printf(cfg, "%s", output.early_tokens.c_str());
        str().swap(output.early_tokens);
        write_token_kinds(cfg, gr, output, fp.tokens);
        break;
    case SLOT_TOKENS:
        // The compatible interface defines every token with the token kinds (C and C++).
        if (cfg.dialect.compatible && cfg.opt.language != LANG_PASCAL) break;
        for (size_t i = slot.first; i < slot.first + slot.count; i++)
            write_token_definition(cfg, output, gr.tokens[fp.tokens[i].token].name,
                                   fp.tokens[i].value);
        break;
    case SLOT_LOCATION_TYPE:
        if (cfg.opt.language != LANG_PASCAL && uses_locations(cfg.dialect))
            write_location_type(cfg, gr, output);
        break;
    default:
        write_value_declarations(cfg, gr, output, fp.files[0].text);
        break;
    }
}

// Marks a slot of the given kind where both held files stand.
void put_slot(FirstPart& fp, int kind) {
    int number = static_cast<int>(fp.slots.size());
    fp.slots.push_back(Slot{kind, 0, 0, {}});
    for (HeldText& h : fp.files) {
        std::fflush(h.stream);
        h.marks.push_back(
            TextMark{static_cast<long>(h.text.size()), FROM_OUTPUT, 0, false, number});
    }
}

// Writes the held text of file k from where it stands up to the mark of the given slot (to
// the end when slot is -1), putting the origins into effect on the way.
void write_held(Settings& cfg, Outputs& output, int k, size_t& at, size_t& mark, int slot) {
    HeldText& h = output.first_part.files[k];
    FILE* f = file_of(cfg, k);
    for (;;) {
        size_t upto =
            mark < h.marks.size() ? static_cast<size_t>(h.marks[mark].offset) : h.text.size();
        if (f && upto > at) std::fwrite(h.text.data() + at, 1, upto - at, f);
        at = upto;
        if (mark == h.marks.size()) return;
        const TextMark& m = h.marks[mark++];
        if (m.slot >= 0) {
            if (m.slot == slot) return;
        } else if (m.resume) {
            text_resumes_at(cfg, output, f, m.line);
        } else {
            text_from(cfg, output, f, m.origin, m.line);
        }
    }
}

} // namespace

void hold_first_part(Settings& cfg, Outputs& output) {
    FirstPart& fp = output.first_part;
    if (fp.holding) return;
    cookie_io_functions_t io = {nullptr, held_write, nullptr, held_close};
    for (int k = 0; k < 2; k++) {
        HeldText& h = fp.files[k];
        h.text.clear();
        h.marks.clear();
        h.target = file_of(cfg, k);
        h.stream = fopencookie(&h, "w", io);
        if (!h.stream) fatal("Cannot hold the parser's first part");
        file_of(cfg, k) = h.stream;
    }
    fp.slots.clear();
    fp.tokens.clear();
    fp.holding = true;
    put_slot(fp, SLOT_NAMES);
}

HeldText* held_text(Outputs& output, FILE* f) {
    if (!f || !output.first_part.holding) return nullptr;
    for (HeldText& h : output.first_part.files)
        if (h.stream == f) return &h;
    return nullptr;
}

void mark_slot(Settings& cfg, Grammar& gr, Outputs& output, FirstPartSlot kind) {
    FirstPart& fp = output.first_part;
    if (fp.holding)
        put_slot(fp, kind);
    else
        fill_slot(cfg, gr, output, Slot{kind, 0, 0, {}});
}

void hold_token_definition(Settings& cfg, Grammar& gr, Outputs& output, int token, int value) {
    FirstPart& fp = output.first_part;
    if (!fp.holding) {
        write_token_definition(cfg, output, gr.tokens[token].name, value);
        return;
    }
    for (HeldText& h : fp.files) std::fflush(h.stream);
    size_t now[4] = {fp.files[0].text.size(), fp.files[0].marks.size(), fp.files[1].text.size(),
                     fp.files[1].marks.size()};
    // Definitions with nothing written between them share one slot.
    if (fp.slots.empty() || fp.slots.back().kind != SLOT_TOKENS ||
        !std::equal(now, now + 4, fp.slots.back().after)) {
        put_slot(fp, SLOT_TOKENS);
        Slot& s = fp.slots.back();
        s.first = fp.tokens.size();
        s.after[0] = fp.files[0].text.size();
        s.after[1] = fp.files[0].marks.size();
        s.after[2] = fp.files[1].text.size();
        s.after[3] = fp.files[1].marks.size();
    }
    fp.slots.back().count++;
    fp.tokens.push_back(HeldToken{token, value});
}

void write_first_part(Settings& cfg, Grammar& gr, Outputs& output) {
    FirstPart& fp = output.first_part;
    if (!fp.holding) return;
    for (int k = 0; k < 2; k++) {
        HeldText& h = fp.files[k];
        std::fclose(h.stream);
        file_of(cfg, k) = h.target;
        h.target = nullptr;
    }
    fp.holding = false;
    // The file names the directives give where the command line left them open; the line
    // directives that return to the files' own lines name them.
    apply_dialect_names(cfg);
    rename_directive_stream(output, cfg.files.parserfile, cfg.files.parsername);
    rename_directive_stream(output, cfg.files.headerfile, cfg.files.headername);
    size_t at[2] = {0, 0}, mark[2] = {0, 0};
    for (int slot = 0; slot < static_cast<int>(fp.slots.size()); slot++) {
        for (int k = 0; k < 2; k++) write_held(cfg, output, k, at[k], mark[k], slot);
        fill_slot(cfg, gr, output, fp.slots[slot]);
    }
    for (int k = 0; k < 2; k++) {
        write_held(cfg, output, k, at[k], mark[k], -1);
        str().swap(fp.files[k].text);
        vec<TextMark>().swap(fp.files[k].marks);
    }
    vec<Slot>().swap(fp.slots);
    vec<HeldToken>().swap(fp.tokens);
}

// The run ends while the text is held: the holding streams go and the files are the
// settings' again, to be closed with the others.
void drop_first_part(Settings& cfg, Outputs& output) {
    FirstPart& fp = output.first_part;
    if (!fp.holding) return;
    for (int k = 0; k < 2; k++) {
        HeldText& h = fp.files[k];
        FILE*& f = file_of(cfg, k);
        // A failed write may have closed the holding stream already (and dropped the file).
        bool in_use = h.stream && f == h.stream;
        if (h.stream) std::fclose(h.stream);
        if (in_use)
            f = h.target;
        else if (h.target)
            std::fclose(h.target);
        h.target = nullptr;
        str().swap(h.text);
        vec<TextMark>().swap(h.marks);
    }
    vec<Slot>().swap(fp.slots);
    vec<HeldToken>().swap(fp.tokens);
    fp.holding = false;
}

} // namespace vorg
