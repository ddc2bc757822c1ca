#include "cli/text_lines.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kal::cli {
namespace {

TEST(OutputColumns, WindowThenColumnsThenEighty) {
  const struct {
    bool terminal;
    int window;
    const char* columns;
    std::size_t expected;
  } cases[] = {
      {true, 100, "60", 100},   // the window wins over COLUMNS
      {true, 0, "60", 60},      // a terminal that does not know its size
      {true, 0, nullptr, 80},   // ... nor COLUMNS
      {true, 0, "abc", 80},     // COLUMNS that is no number counts as unset
      {true, 0, "0", 80},       //
      {true, 0, "-5", 80},      //
      {true, 0, "123456", 80},  // nor an absurd one
      {false, 100, "70", 70},   // a pipe has no window; COLUMNS decides
      {false, 0, nullptr, 0},   // a pipe without COLUMNS: no limit
      {false, 0, "", 0},        //
      {false, 0, "40x", 0},     //
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OutputColumns(c.terminal, c.window, c.columns), c.expected)
        << c.terminal << " " << c.window << " " << (c.columns ? c.columns : "(unset)");
  }
}

TEST(WrappedTo, BreaksAtBlanksWithHangingIndent) {
  const struct {
    std::string text;
    std::size_t columns;
    std::size_t indent;
    std::string expected;
  } cases[] = {
      {"03.10.2027  Tag der Deutschen Einheit  gesetzl.\n", 0, 12,
       "03.10.2027  Tag der Deutschen Einheit  gesetzl.\n"},
      {"03.10.2027  Tag der Deutschen Einheit  gesetzl.\n", 30, 12,
       "03.10.2027  Tag der Deutschen\n            Einheit  gesetzl.\n"},
      // Umlauts count once; the line fits exactly.
      {"Kalender 2027, Thüringen (D-TH)", 31, 2, "Kalender 2027, Thüringen (D-TH)"},
      {"Kalender 2027, Thüringen (D-TH)", 30, 2, "Kalender 2027, Thüringen\n  (D-TH)"},
      // A word longer than the line stays whole; each line of the text is broken alone.
      {"ab Donaudampfschifffahrt cd\nef gh\n", 8, 1, "ab\n Donaudampfschifffahrt\n cd\nef gh\n"},
      // Colour sequences take no columns.
      {"\x1b[1;95m* Feiertag\x1b[0m, + Sonntag", 22, 0, "\x1b[1;95m* Feiertag\x1b[0m, + Sonntag"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WrappedTo(c.text, c.columns, c.indent), c.expected) << c.text << " " << c.columns;
  }
}

TEST(BlocksSideBySide, AsManyAsFitWithTheirGaps) {
  // Five blocks of four columns; the second line of a block is shorter.
  std::vector<std::vector<std::string>> blocks;
  for (const char* name : {"aaaa", "bbbb", "cccc", "dddd", "eeee"}) {
    blocks.push_back({name, std::string(name).substr(0, 2)});
  }
  const struct {
    std::size_t columns;
    std::string expected;
  } cases[] = {
      {0, "\naaaa   bbbb   cccc\naa     bb     cc\n\ndddd   eeee\ndd     ee\n"},
      {18, "\naaaa   bbbb   cccc\naa     bb     cc\n\ndddd   eeee\ndd     ee\n"},
      // Three with two blanks apart rather than two with three.
      {16, "\naaaa  bbbb  cccc\naa    bb    cc\n\ndddd  eeee\ndd    ee\n"},
      {15, "\naaaa   bbbb\naa     bb\n\ncccc   dddd\ncc     dd\n\neeee\nee\n"},
      {7, "\naaaa\naa\n\nbbbb\nbb\n\ncccc\ncc\n\ndddd\ndd\n\neeee\nee\n"},
      // Narrower than a block: still one a row.
      {2, "\naaaa\naa\n\nbbbb\nbb\n\ncccc\ncc\n\ndddd\ndd\n\neeee\nee\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BlocksSideBySide(blocks, 4, 3, c.columns), c.expected) << c.columns;
  }
}

}  // namespace
}  // namespace kal::cli
