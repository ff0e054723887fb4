// Files named on a command line (the host's modules and scripts, vlt-art's picture text) pass
// one regular-file check: a FIFO, a device or a folder is refused at once with its real cause,
// never waited on; and a script is split into lines in one pass, whatever its length.
#include "host/ScriptLines.h"
#include "support/HostRun.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace {

using vlt::host::ScriptLines;
using vlt::test::CommandResult;
using vlt::test::HostRun;
using vlt::test::runCommand;

std::vector<std::string> allLines(ScriptLines& lines) {
    std::vector<std::string> taken;
    while (auto line = lines.nextLine()) taken.push_back(*line);
    return taken;
}

struct LinesCase {
    const char* name;
    std::string text;
    std::vector<std::string> lines;
};

std::vector<LinesCase> linesCases() {
    std::string many;
    std::vector<std::string> manyLines;
    for (int i = 0; i < 30000; ++i) {
        manyLines.push_back("tap " + std::to_string(i));
        many += manyLines.back() + "\n";
    }
    return {
        {"empty", "", {}},
        {"no final line feed", "tap 1 2\nquit", {"tap 1 2", "quit"}},
        {"blank lines kept", "\n\nquit\n", {"", "", "quit"}},
        {"carriage returns dropped", "tap 1 2\r\nquit\r\n", {"tap 1 2", "quit"}},
        {"many lines in order", many, manyLines},
    };
}

class ScriptFile : public ::testing::Test {
protected:
    std::string write(const std::string& text) {
        const std::string path = scratch.path("lines.script");
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    HostRun scratch;  // for its fresh folder
};

TEST_F(ScriptFile, ReadWholeGivesEveryLineOnce) {
    for (const LinesCase& c : linesCases()) {
        SCOPED_TRACE(c.name);
        ScriptLines lines;
        std::string error;
        ASSERT_TRUE(lines.openFile(write(c.text), error)) << error;
        EXPECT_EQ(allLines(lines), c.lines);
        EXPECT_TRUE(lines.finished());
    }
}

// Standard input arrives in pieces that may end inside a line; the lines taken between pieces
// come out whole and in order.
TEST_F(ScriptFile, ReadAsAStreamInPiecesGivesTheSameLines) {
    for (const LinesCase& c : linesCases()) {
        SCOPED_TRACE(c.name);
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        ScriptLines lines;
        lines.openStream(pipeEnds[0]);
        std::vector<std::string> taken;
        for (size_t at = 0; at < c.text.size(); at += 777) {
            const std::string piece = c.text.substr(at, 777);
            ASSERT_EQ(::write(pipeEnds[1], piece.data(), piece.size()), ssize_t(piece.size()));
            lines.readAvailable();
            for (const std::string& line : allLines(lines)) taken.push_back(line);
        }
        close(pipeEnds[1]);
        lines.readAvailable();
        for (const std::string& line : allLines(lines)) taken.push_back(line);
        close(pipeEnds[0]);
        EXPECT_EQ(taken, c.lines);
        EXPECT_TRUE(lines.finished());
    }
}

// What a person may name instead of a module or a script. The names are bare, so a module is
// looked for in the current folder and nowhere else.
struct OddFile {
    const char* name;
    std::function<std::string(HostRun&)> make;  // the name to give
    const char* cause;
};

const OddFile kOddFiles[] = {
    {"FIFO", [](HostRun& h) { return ::mkfifo(h.path("odd.vlt").c_str(), 0600) == 0 ? "odd.vlt" : ""; },
     "a pipe, not a regular file"},
    {"device", [](HostRun&) { return "/dev/zero"; }, "a device, not a regular file"},
    {"folder", [](HostRun& h) { return std::filesystem::create_directory(h.path("odd.vlt")) ? "odd.vlt" : ""; },
     "Is a directory"},
    {"missing", [](HostRun&) { return "odd.vlt"; }, "No such file or directory"},
};

size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Each is refused at once with one message that names it and its cause; the host runs on with
// its other modules. A module loaded before must not lend its own loader error to the message.
TEST(GivenModule, AnOddFileIsRefusedAtOnceWithItsRealCause) {
    for (const OddFile& odd : kOddFiles) {
        SCOPED_TRACE(odd.name);
        HostRun host;
        const std::string given = odd.make(host);
        ASSERT_FALSE(given.empty());
        CommandResult r = runCommand("timeout 10 '" + vlt::test::hostBinary() + "' --headless --root root --registry r.reg --plugin '" +
                                         vlt::test::probeModule() + "' --plugin " + given + " --script - </dev/null",
                                     host.folder());
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(count(r.err, "veltrand-host: refused plugin " + given + ": " + odd.cause + "\n"), 1u) << r.err;
        EXPECT_EQ(count(r.err, "refused"), 1u) << r.err;
    }
}

TEST(GivenScript, AnOddFileIsRefusedAtOnceWithItsRealCause) {
    for (const OddFile& odd : kOddFiles) {
        SCOPED_TRACE(odd.name);
        HostRun host;
        const std::string given = odd.make(host);
        ASSERT_FALSE(given.empty());
        CommandResult r = runCommand("timeout 10 '" + vlt::test::hostBinary() + "' --headless --root root --registry r.reg --script " +
                                         given + " </dev/null",
                                     host.folder());
        EXPECT_EQ(r.exitCode, 2) << r.err;
        EXPECT_EQ(r.err, "veltrand-host: " + given + ": cannot read the script: " + odd.cause + "\n");
    }
}

TEST(GivenArt, AnOddFileIsRefusedAtOnceWithItsRealCause) {
    for (const OddFile& odd : kOddFiles) {
        SCOPED_TRACE(odd.name);
        HostRun scratch;  // for its fresh folder
        const std::string given = odd.make(scratch);
        ASSERT_FALSE(given.empty());
        CommandResult r = runCommand("timeout 10 '" VLT_BIN_DIR "/vlt-art' " + given + " out.bmp", scratch.folder());
        EXPECT_EQ(r.exitCode, 1) << r.err;
        EXPECT_EQ(r.err, "vlt-art: cannot read " + given + ": " + odd.cause + "\n");
        EXPECT_FALSE(std::filesystem::exists(scratch.path("out.bmp")));
    }
}

}  // namespace
