// SPDX-License-Identifier: MIT
// Program name, prototype path cut, ROOTDIR and the choice of the temporary directory.
#include "base/settings.h"
#include "run/run.h"
#include "records.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace vorg;

TEST(Settings, ProgramNameIsLowerCasedWithoutExtension) {
    struct {
        const char* argv0;
        const char* name;
        const char* rewritten;
    } cases[] = {
        {"BIN/VORG.EXE", "vorg", "bin/vorg"}, {"vorg", "vorg", "vorg"},
        {"C:VORG.EXE", "vorg", "c:vorg"},     {"a.b\\Tool.X", "tool", "a.b\\tool"},
        {"./vorg", "vorg", "./vorg"},
    };
    for (auto& c : cases) {
        std::string arg = c.argv0;
        EXPECT_STREQ(progname(arg.data()), c.name) << c.argv0;
        EXPECT_STREQ(arg.c_str(), c.rewritten) << c.argv0;
    }
}

TEST(Settings, PrototypeExtensionKeepsOneCharacterOfTheLastComponent) {
    struct {
        const char* path;
        const char* cut;
    } cases[] = {
        {"/etc/yyparse.cpp", "/etc/yyparse.c"},
        {"x.skel", "x.s"},
        {"x.c", "x.c"},
        {"proto", "proto"},
        {"./proto", "./proto"},
        {"dir.d/p", "dir.d/p"},
        {"dir.d/p.skel", "dir.d/p.s"},
        {"x.", "x."},
    };
    for (auto& c : cases) {
        std::string p = c.path;
        cut_extension(p.data());
        EXPECT_STREQ(p.c_str(), c.cut) << c.path;
    }
}

TEST(Settings, TemporaryDirectoryFallsBackInOrder) {
    namespace fs = std::filesystem;
    fs::path base = fs::temp_directory_path() / ("vorg-tmpdir-" + std::to_string(getpid()));
    fs::create_directories(base / "tmpdir");
    fs::create_directories(base / "root" / "tmp");
    std::string missing = (base / "missing").string();
    std::string tmpdir = (base / "tmpdir").string();

    setenv("TMPDIR", tmpdir.c_str(), 1);
    EXPECT_STREQ(temp_dir(cfg, "."), ".");
    EXPECT_STREQ(temp_dir(cfg, missing.c_str()), tmpdir.c_str());
    setenv("TMPDIR", missing.c_str(), 1);
    // ROOTDIR is looked up once per run; this process has none, so its /tmp is the system's.
    EXPECT_STREQ(temp_dir(cfg, missing.c_str()), "/tmp");
    unsetenv("TMPDIR");
    fs::remove_all(base);
}

TEST(Settings, TemporaryNamesAreFreshFilesOfTheCounter) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("vorg-names-" + std::to_string(getpid()));
    fs::create_directories(dir);
    TempFile a = {"vort", nullptr, -1, nullptr, false}, b = {"vora", nullptr, -1, nullptr, false};
    ASSERT_TRUE(tempname(cfg, a, dir.c_str()));
    std::string an = fs::path(a.name).filename();
    EXPECT_EQ(an.substr(0, 4), "vort");
    EXPECT_EQ(an.size(), 12u);
    EXPECT_EQ(an[8], '.');
    auto counter_of = [](const std::string& n) {
        return (n[9] - 'a') * 676 + (n[10] - 'a') * 26 + (n[11] - 'a');
    };
    auto letters = [](int c) {
        return std::string{char('a' + c / 676 % 26), char('a' + c / 26 % 26), char('a' + c % 26)};
    };
    // A file that already holds the next name is skipped, never reused.
    int c = counter_of(an);
    std::string taken = (dir / ("vora" + an.substr(4, 5) + letters(c + 1))).string();
    std::ofstream(taken) << "someone else's";
    ASSERT_TRUE(tempname(cfg, b, dir.c_str()));
    std::string bn = fs::path(b.name).filename();
    EXPECT_EQ(bn, "vora" + an.substr(4, 5) + letters(c + 2));
    EXPECT_EQ(fs::file_size(taken), 14u);
    EXPECT_EQ(fs::status(a.name).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    for (TempFile* t : {&a, &b}) {
        close(t->fd);
        std::free(t->name);
    }
    fs::remove_all(dir);
}
