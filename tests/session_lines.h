#pragma once
// The example session of tests/sessions/ as lines, for tests that alter it.
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/errors.h"
#include "model/reader.h"
#include "model/viewer.h"

const std::string ExampleFile = std::string(RZT_TEST_DATA_DIR) + "/sessions/example.txt";

// The example session as lines, to alter before writing it out again.
// Its deal records follow one pattern: "Deal nn" on line 1, a column-header
// line on line 22 (except deal 5, whose play rows start on line 22), play rows
// up to an empty line, then the deal score line, one more line and the
// running score line. Deal 12 is dealt by West, a "No Hearts" deal whose
// North holds AK5 / - / QJ32 / T98765; deal 20 has no plays; deals 7, 14,
// 21 and 28 are Dominoes deals with passes.
struct SessionLines {
    std::vector<std::string> lines;

    static SessionLines Example()
    {
        std::ifstream in(ExampleFile, std::ios::binary);
        SessionLines s;
        for (std::string line; std::getline(in, line);) s.lines.push_back(line);
        return s;
    }

    // Index of line n of deal d's record.
    size_t Index(int d, int n) const
    {
        const std::string first = (d < 10 ? "Deal  " : "Deal ") + std::to_string(d);
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == first) return i + static_cast<size_t>(n - 1);
        throw std::logic_error("no " + first);
    }
    std::string& At(int d, int n) { return lines.at(Index(d, n)); }
    std::string& Header(int n) { return lines.at(static_cast<size_t>(n - 1)); }
    // The 1-based file line number of line n of deal d.
    int FileLine(int d, int n) const { return static_cast<int>(Index(d, n)) + 1; }

    // Line number within the deal of its first play row.
    static int FirstRowLine(int d) { return d == 5 ? 22 : 23; }

    // Replaces deal d's play rows by rows.
    void SetPlayRows(int d, const std::vector<std::string>& rows)
    {
        auto first = lines.begin() + static_cast<long>(Index(d, FirstRowLine(d)));
        auto end = std::find(first, lines.end(), "");
        lines.insert(lines.erase(first, end), rows.begin(), rows.end());
    }

    // Index of deal d's deal score line: the line after the empty one that
    // ends its plays. The running score line is two lines further.
    size_t ScoreIndex(int d) const
    {
        auto first = lines.begin() + static_cast<long>(Index(d, FirstRowLine(d)));
        return static_cast<size_t>(std::find(first, lines.end(), "") - lines.begin()) + 1;
    }
    std::string& DealScoreLine(int d) { return lines.at(ScoreIndex(d)); }
    std::string& RunningScoreLine(int d) { return lines.at(ScoreIndex(d) + 2); }

    // Everything from line n of deal d on is cut off.
    void CutFrom(int d, int n) { lines.resize(Index(d, n)); }

    std::string Text(const std::string& eol = "\n") const
    {
        std::string text;
        for (const std::string& line : lines) text += line + eol;
        return text;
    }
};

// A viewer and a temporary folder to write session files into.
class SessionFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/rzt_sessions_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string Write(const std::string& text, const std::string& name = "session.txt")
    {
        const std::string path = (dir / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    void Load(const SessionLines& s) { LoadSession(v, Write(s.Text())); }

    // The load's failure message, or "loaded".
    std::string FailureOf(const std::string& path)
    {
        try {
            LoadSession(v, path);
        } catch (const RztError& e) {
            return e.what();
        }
        return "loaded";
    }
    std::string FailureOf(const SessionLines& s) { return FailureOf(Write(s.Text())); }

    std::filesystem::path dir;
    Viewer v;
};
