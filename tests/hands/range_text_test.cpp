/*
 * Checks the text form of a range, one "NAME (weight), " entry per class in grid order, and the
 * files that store it. FormatRangeText writes that form, and GetHandWeight reads one class from
 * it. ReadHandWeights reads all classes at once and must match GetHandWeight bit for bit on any
 * text, however damaged. SaveRange, ReadRange, RangeExists and GetRangePath keep each range as
 * "<name>.txt" in the Ranges folder of a temporary program folder. ValidateRangeName's refusals
 * are caught by scripted dialogs.
 */
#include "hands/range_text.h"

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "tests/support/range_fixtures.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_program_folder.h"

namespace qm {
namespace {

using test::RangeOf;
using test::UniformRange;

// Each test gets a fresh temporary program folder; WriteRaw writes exact bytes there without going
// through SaveRange, so empty or damaged files can be planted.
class RangeFilesTest : public testing::Test {
 protected:
  test::TempProgramFolder folder;
  void WriteRaw(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(WriteWholeFile(folder.Ranges() / (name + ".txt"), bytes));
  }
};

TEST(RangeText, EmptyRangeHasAllEntriesAtZero) {
  const std::string text = UniformRange(0);
  // A pair entry "AA (0), " is 8 characters and any other entry 9, so 13 * 8 + 156 * 9 = 104 +
  // 1404 = 1508; at 0.5 each of the 169 entries is two characters longer.
  EXPECT_EQ(text.size(), 1508u);
  EXPECT_TRUE(text.starts_with("AA (0), AKs (0), "));
  EXPECT_TRUE(text.ends_with("32o (0), 22 (0), "));
  EXPECT_EQ(UniformRange(0.5).size(), 1508u + 2 * 169);
  EXPECT_EQ(RangeOf({{"AA", 1}, {"AKs", 1}, {"AQs", 0.5}, {"22", 1}}).substr(0, 34),
            "AA (1), AKs (1), AQs (0.5), AJs (0");
}

TEST(RangeText, GetHandWeightReadsTheEntryOfTheClass) {
  const std::string range = RangeOf({{"AKs", 0.5}, {"KK", 1}});
  struct Case {
    const char* name;
    std::string text;
    const char* hand;
    double weight;
  };
  // The cases fix how a weight is found. Only a class's own entry counts, never its name or digits
  // inside another weight. Blanks before the number are skipped, and the longest number that
  // follows is taken. Text that is not a number, or an entry with no ")" anywhere after it, gives
  // 0.
  const std::vector<Case> cases = {
      {"half", range, "AKs", 0.5},
      {"full", range, "KK", 1},
      {"zero", range, "AKo", 0},
      {"empty text", "", "AA", 0},
      {"class missing", "AA (1), ", "KK", 0},
      {"no closing parenthesis", "AA (1), KK (1", "KK", 0},
      {"decimal comma", "AA (0,5), ", "AA", 0},
      {"blanks before the number", "AA (  1), ", "AA", 1},
      {"no number", "AA (x), ", "AA", 0},
      {"short entry", "AA), ", "AA", 0},
      {"odd weight", "AA (0.25), ", "AA", 0.25},
      {"binary garbage", std::string("\x01\xFF(AA (\0", 9) + "1)", "AA", 0},
      // Only blanks before the number are skipped; a blank inside it ends it.
      {"a blank inside a fraction", "77 (0 .5), ", "77", 0},
      {"a blank between digits", "AA (1 5), ", "AA", 1},
      {"a blank after the number", "AA (0.5 ), ", "AA", 0.5},
      {"a blank after the sign", "AA (- 1), ", "AA", 0},
      // A class's own entry counts, never digits or names inside an earlier weight.
      {"the digits of a weight hide a pair", "AKs (0.775), AQs (1), 77 (1), ", "77", 1},
      {"0.333 hides 33", "A3s (0.333), 33 (0.5), ", "33", 0.5},
      {"a name inside parentheses", "AA (KK), KK (1), ", "KK", 1},
      {"a name inside parentheses is no weight", "AA (KK), KK (1), ", "AA", 0},
      {"only inside parentheses", "AA (0.775), ", "77", 0},
      {"an entry whose weight is not closed", "AA (1, KK (1), ", "AA", 1},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(GetHandWeight(row.text, row.hand), row.weight);
  }
}

TEST(RangeText, EveryWrittenRangeTextReadsBackItsWeights) {
  std::array<double, kNumHands> zero{}, half{}, full{}, mixed{};
  half.fill(0.5);
  full.fill(1);
  // The mixed weights cycle 1, 0.5, 0 along the grid, so every written weight appears next to each
  // of the others.
  for (int k = 0; k < kNumHands; ++k) mixed[k] = std::array{1.0, 0.5, 0.0}[k % 3];
  for (const auto& weights : {zero, half, full, mixed}) {
    const std::string text = FormatRangeText(weights);
    for (int k = 0; k < kNumHands; ++k) {
      SCOPED_TRACE(text.substr(0, 20) + " " + GetHandName(k));
      EXPECT_EQ(GetHandWeight(text, GetHandName(k)), weights[k]);
    }
  }
}

// Comparing bit patterns makes -0 differ from 0, which plain equality of doubles would let pass.
TEST(RangeText, ReadHandWeightsReadsEveryClassAsGetHandWeightDoes) {
  std::array<double, kNumHands> mixed{};
  for (int k = 0; k < kNumHands; ++k) mixed[k] = std::array{1.0, 0.5, 0.0, 0.5}[k % 4];
  const std::string written = FormatRangeText(mixed);
  std::string reversed;
  // The same classes written from 22 back to AA, which tests whether reading depends on entry
  // order.
  for (int k = kNumHands - 1; k >= 0; --k) reversed += GetHandName(k) + " (1), ";
  std::string namesOnly;
  for (int k = 0; k < kNumHands; ++k) namesOnly += GetHandName(k);
  struct Case {
    const char* name;
    std::string text;
  };
  // Each text targets one way an entry can be damaged; whatever GetHandWeight reads from it,
  // including which of two KK entries wins, ReadHandWeights must read the same.
  const std::vector<Case> cases = {
      {"written", written},
      {"half weights", UniformRange(0.5)},
      {"empty", ""},
      {"a few classes", "AA (1), KK (0.5), T9s (1), 32o (0.5), "},
      {"entries in reverse order", reversed},
      {"a class written twice", "KK (1), AA (0.5), KK (0.5), "},
      {"digits of weights", "AKs (0.775), A3s (0.333), 77 (1), 33 (0.5), 0.22 (1), "},
      {"names inside weights", "AA (KK), KK (1), QQ (AKs (1)), AKs (0.5), "},
      {"unbalanced parentheses", ") AA (1), KK ((0.5), QQ (1)), JJ (1, TT (1), "},
      {"blanks", "AA (  1), KK ( 0.5 ), QQ (\t1), JJ (1 5), TT (0 .5), 99  (1), 88(1), "},
      {"signs and exponents", "AA (-1), KK (+0.5), QQ (1e3), JJ (1e999), TT (.5), 99 (-0), "},
      {"truncated entries", "AA), KK (, QQ (1), JJ (1"},
      {"written without its last parenthesis", written.substr(0, written.size() - 3)},
      {"names run together", namesOnly + " (1)"},
      {"names within other text", "xAAx (1), KKK (0.5), AKsAKo (1), 22o (1), AA 0.775), 77 (1)"},
      {"binary garbage", std::string("\x01\xFF(AA (\0", 9) + "1), K\0K (1), QQ (1)"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const std::array<double, kNumHands> weights = ReadHandWeights(row.text);
    for (int k = 0; k < kNumHands; ++k) {
      // GetHandWeight is the reference reading for each class.
      const double expected = GetHandWeight(row.text, GetHandName(k));
      EXPECT_EQ(std::bit_cast<std::uint64_t>(weights[k]), std::bit_cast<std::uint64_t>(expected))
          << GetHandName(k) << ": " << weights[k] << " instead of " << expected;
    }
  }
}

// SaveRange adds "\r\n" after the text, and ReadRange removes it, so the text comes back
// unchanged.
TEST_F(RangeFilesTest, RangeFileRoundTripsByteForByte) {
  const std::string text = RangeOf({{"AA", 1}, {"AKs", 0.5}});
  ASSERT_TRUE(SaveRange("Tight", text));
  EXPECT_EQ(ReadWholeFile(folder.Ranges() / "Tight.txt"), text + "\r\n");
  EXPECT_EQ(GetRangePath("Tight"), folder.Ranges() / "Tight.txt");
  EXPECT_EQ(ReadRange("Tight"), text);
  EXPECT_TRUE(RangeExists("Tight"));
  // A second save replaces the first.
  ASSERT_TRUE(SaveRange("Tight", UniformRange(1)));
  EXPECT_EQ(ReadRange("Tight"), UniformRange(1));
}

// Only one final "\r\n" is removed, and a bare "\n" stays. RangeExists is true only when the text
// left after that removal is not empty.
TEST_F(RangeFilesTest, ReadRangeRemovesOneFinalLineEnd) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"two line ends", "AA (1), \r\n\r\n", "AA (1), \r\n"},
      {"no line end", "AA (1), ", "AA (1), "},
      {"only a line end", "\r\n", ""},
      {"empty", "", ""},
      {"line feed only", "AA (1), \n", "AA (1), \n"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    WriteRaw("r", row.bytes);
    EXPECT_EQ(ReadRange("r"), row.text);
    EXPECT_EQ(RangeExists("r"), !row.text.empty());
  }
  EXPECT_EQ(ReadRange("missing"), "");
  EXPECT_FALSE(RangeExists("missing"));
}

// 200000 bytes with NULs and high values come back at full length, and a weight after 20 MiB of
// other text is still found. A folder with a range file's name reads as an empty string.
TEST_F(RangeFilesTest, DamagedFilesReadAsWhatTheyHold) {
  std::string garbage(200000, '\0');
  for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>(i * 7919 % 251);
  WriteRaw("garbage", garbage);
  EXPECT_EQ(ReadRange("garbage").size(), garbage.size());
  std::string huge(20 * 1024 * 1024, 'x');
  WriteRaw("huge", huge + "KK (0.5), ");
  EXPECT_EQ(GetHandWeight(ReadRange("huge"), "KK"), 0.5);
  std::filesystem::create_directory(folder.Ranges() / "folder.txt");
  EXPECT_EQ(ReadRange("folder"), "");
}

// Empty names, "." and "..", names with a path separator and names with a NUL are refused, and
// nothing lands one level up; "..." still names a single file inside Ranges.
TEST_F(RangeFilesTest, SaveRangeWritesNothingOutsideTheRangesFolder) {
  const std::vector<std::string> names = {"", ".", "..", "../escape", "a/b",
                                          std::string("x\0y", 3)};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(SaveRange(name, "AA (1), "));
  }
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "escape.txt"));
  EXPECT_TRUE(SaveRange("...", "AA (1), "));  // an odd name, but one file inside "Ranges"
  EXPECT_EQ(ReadRange("..."), "AA (1), ");
}

// A write fails, and SaveRange returns false, both when the Ranges folder is gone and when a
// folder stands at the file's path.
TEST_F(RangeFilesTest, SaveRangeReportsAFailedWrite) {
  std::filesystem::remove_all(folder.Ranges());
  EXPECT_FALSE(SaveRange("Tight", UniformRange(1)));
  std::filesystem::create_directory(folder.Ranges());
  std::filesystem::create_directory(folder.Ranges() / "Blocked.txt");
  EXPECT_FALSE(SaveRange("Blocked", UniformRange(1)));
}

// "Temp Range1" and its lowercase form pass although the first was just saved, and "Empty" passes
// because its file is empty, which matches RangeExists. A trailing blank is allowed.
TEST_F(RangeFilesTest, ValidateRangeNameShowsOneBoxPerRefusal) {
  ASSERT_TRUE(SaveRange("Tight", UniformRange(1)));
  ASSERT_TRUE(SaveRange("Temp Range1", UniformRange(1)));
  WriteRaw("Empty", "");
  const std::string badCharacters =
      "The following characters are not allowed in the range name: \r\n\r\n/\\:*?\"<>|";
  struct Case {
    std::string name;
    bool valid;
    std::string text;  // the box's text, when one is shown
    std::string title;
  };
  const std::vector<Case> cases = {
      {"", false, "You must choose a name for this range.", "Error"},
      {"a:b|c", false, badCharacters, "Quillmoor"},
      {"a|", false, badCharacters, "Quillmoor"},
      {"a/b", false, badCharacters, "Quillmoor"},
      {"Tight", false,
       "A range with the name \"Tight\" already exists.\r\n\r\nPlease choose another name.",
       "Error"},
      {"Temp Range1", true, "", ""},
      {"temp range1", true, "", ""},  // case matters on this file system
      {"Empty", true, "", ""},        // an empty file holds no range and will be replaced
      {"Loose ", true, "", ""},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    test::ScriptedDialogs dialogs;
    // One OK answer is queued only for names that should be refused; a valid name must show no box
    // at all.
    if (!row.valid) dialogs.AnswerMessage(MsgResult::OK);
    EXPECT_EQ(ValidateRangeName(row.name), row.valid);
    if (row.valid) {
      EXPECT_TRUE(dialogs.Shown().empty());
      continue;
    }
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    const test::ShownBox& box = dialogs.Shown()[0];
    EXPECT_EQ(box.text, row.text);
    EXPECT_EQ(box.title, row.title);
    // Every refusal uses a critical icon and only an OK button, whatever its title.
    EXPECT_EQ(box.icon, MsgIcon::Critical);
    EXPECT_EQ(box.buttons, MsgButtons::OKOnly);
  }
}

}  // namespace
}  // namespace qm
