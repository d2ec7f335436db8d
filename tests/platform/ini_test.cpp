/*
 * Tests the settings-file reader and writer against real files in a temporary program folder. The
 * fixture writes a file's exact bytes, then each test reads keys or makes one write and compares
 * either the value read or the file's bytes afterwards. The tests cover case-blind lookup,
 * trimming and quotes, defaults, cutting a value to fit the buffer, the three line ends and mixes
 * of them, keeping every untouched line as it was, refusing line breaks, and failed writes that
 * leave the old file whole. Some tests fork a child under a file size limit, and some switch to an
 * ordinary user, skipping when that cannot be done.
 */
#include "platform/ini.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/temp_program_folder.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// Each test gets a fresh temporary program folder, so no file carries over between tests.
class IniTest : public testing::Test {
 protected:
  test::TempProgramFolder folder;
  // This is declared after folder, so folder is already built when this initializer calls
  // folder.Path(); swapping the two fields would break that.
  const fs::path ini = folder.Path() / "settings.ini";

  // A failed ASSERT_TRUE here only returns from this helper, so the calling test runs on after a
  // failed setup write.
  void WriteFile(std::string_view bytes) const { ASSERT_TRUE(WriteWholeFile(ini, bytes)); }
  std::string FileText() const { return ReadWholeFile(ini); }
  std::string Read(std::string_view section, std::string_view key,
                   std::string_view defaultValue = "") const {
    // 3000 leaves room for every value these tests read through this helper, except the 5000-byte
    // value, which is read directly with a larger buffer.
    return GetPrivateProfileString(section, key, defaultValue, 3000, ini);
  }
};

// A settings file as people leave them: comments, blank lines, odd spacing and case.
constexpr std::string_view kWorkedFile =
    "; Quillmoor settings\r\n"
    "[Main]\r\n"
    "Left=1230\r\n"
    "  TOP =  -600  \r\n"
    "\r\n"
    "[ values ]\r\n"
    "; amounts as typed\r\n"
    "0=$12.50\r\n"
    "1=\r\n"
    "2 = \"quoted\"\r\n"
    "3='single'\r\n"
    "4=\"unbalanced\r\n"
    "Left=in values\r\n"
    "no equals sign here\r\n"
    "[Upgrade]\r\n"
    "Auto=1\r\n"
    "Auto=2\r\n"
    "[main]\r\n"
    "Width=999\r\n";

// Lookup takes the first section of a name, so the later "[main]" is never searched and Width
// reads empty.
TEST_F(IniTest, ReadsValuesByNameWithoutRegardToCase) {
  WriteFile(kWorkedFile);
  struct Case {
    const char* name;
    std::string_view section, key, expected;
  };
  const std::vector<Case> cases = {
      {"plain key", "Main", "Left", "1230"},
      {"section and key in other case", "MAIN", "left", "1230"},
      {"blanks around name and value trimmed", "Main", "Top", "-600"},
      {"blanks around the asked names trimmed", "  Main ", " Top\t", "-600"},
      {"blanks inside the brackets", "Values", "0", "$12.50"},
      {"empty value", "Values", "1", ""},
      {"double quotes stripped", "Values", "2", "quoted"},
      {"single quotes stripped", "values", "3", "single"},
      {"unbalanced quote kept", "Values", "4", "\"unbalanced"},
      {"same key in another section", "Values", "left", "in values"},
      {"first of two equal keys", "Upgrade", "Auto", "1"},
      {"a comment is no key", "Main", "; Quillmoor settings", ""},
      {"a line without = is no key", "Values", "no equals sign here", ""},
      {"second section of the same name is not read", "Main", "Width", ""},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Read(row.section, row.key), row.expected);
  }
}

// A missing section or key gives the default with its trailing blanks dropped: " x  " becomes "
// x".
TEST_F(IniTest, MissingFileSectionOrKeyReadsAsTheDefault) {
  struct Case {
    const char* name;
    bool fileExists;
    std::string_view section, key, defaultValue, expected;
  };
  const std::vector<Case> cases = {
      {"missing file", false, "Main", "Left", "", ""},
      {"missing file with default", false, "Main", "Left", "7", "7"},
      {"missing section", true, "Manager", "Left", "", ""},
      {"missing key", true, "Main", "Height", "", ""},
      {"missing key, default loses trailing blanks", true, "Main", "Height", " x  ", " x"},
      {"key of another section", true, "Upgrade", "Left", "", ""},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // The file is removed before every row, so the rows without a file really have none, whatever
    // the row before wrote.
    fs::remove(ini);
    if (row.fileExists) WriteFile(kWorkedFile);
    EXPECT_EQ(Read(row.section, row.key, row.defaultValue), row.expected);
  }
  fs::remove(ini);
  // A folder at the file's path reads like a missing file and gives the empty default.
  fs::create_directory(ini);  // a folder where the file should be
  EXPECT_EQ(Read("Main", "Left"), "");
}

// The buffer size counts the terminating NUL, so at most size minus one characters come back: 7
// gives "abcdef" and 6 gives "abcde". The default is cut the same way, so "default" with 3 gives
// "de". The three two-byte é characters with 3 give two characters, which is four bytes, so the
// count is in characters, not bytes.
TEST_F(IniTest, ReadGivesAtMostOneCharacterLessThanTheBuffer) {
  WriteFile("[S]\nkey=abcdef\nwide=\xC3\xA9\xC3\xA9\xC3\xA9\n");
  struct Case {
    const char* name;
    std::string_view key;
    std::size_t bufferSize;
    std::string_view expected;
  };
  const std::vector<Case> cases = {
      {"fits", "key", 7, "abcdef"},
      {"one short", "key", 6, "abcde"},
      {"room for the NUL only", "key", 1, ""},
      {"no buffer", "key", 0, ""},
      {"default cut too", "none", 3, "de"},
      {"characters, not bytes", "wide", 3, "\xC3\xA9\xC3\xA9"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(GetPrivateProfileString("S", row.key, "default", row.bufferSize, ini), row.expected);
  }
}

TEST_F(IniTest, FirstWriteCreatesTheFileWithWindowsLineEnds) {
  ASSERT_FALSE(fs::exists(ini));
  EXPECT_TRUE(WritePrivateProfileString("Main", "Left", "1230", ini));
  EXPECT_TRUE(WritePrivateProfileString("Main", "Top", "-600", ini));
  EXPECT_TRUE(WritePrivateProfileString("Values", "0", "", ini));
  // This matches Main/Left, whatever the case, and replaces that value in place. The file keeps
  // the spelling "Main" and "Left" from the first write, as the expected text shows.
  EXPECT_TRUE(WritePrivateProfileString("main", "LEFT", "15", ini));
  EXPECT_EQ(FileText(), "[Main]\r\nLeft=15\r\nTop=-600\r\n[Values]\r\n0=\r\n");
  EXPECT_EQ(Read("Main", "Left"), "15");
  EXPECT_EQ(Read("Values", "0"), "");
}

// Each row compares the whole file byte for byte, so comments, blank lines, BOMs and each line's
// own end must come out unchanged.
TEST_F(IniTest, WriteChangesOneLineAndKeepsEveryOtherAsItWas) {
  struct Case {
    const char* name;
    std::string_view before, section, key, value, after;
  };
  const std::vector<Case> cases = {
      {"replaces a value, keeping the key's spelling and its line end",
       "; top\r\n[Main]\r\n  LEFT = 1 \r\nTop=2\r\n\r\n; next\r\n[New]\r\nLeft=3", "main", "left",
       "99", "; top\r\n[Main]\r\nLEFT=99\r\nTop=2\r\n\r\n; next\r\n[New]\r\nLeft=3"},
      {"adds a key after the section's last line, before the blank line",
       "[Main]\nLeft=1\n; about Top\n\n[New]\nLeft=3\n", "Main", "Top", "2",
       "[Main]\nLeft=1\n; about Top\nTop=2\n\n[New]\nLeft=3\n"},
      {"adds a key to the last section of a file without a final line end", "[Main]\nLeft=1",
       "Main", "Top", "2", "[Main]\nLeft=1\nTop=2\n"},
      {"adds a section at the end in the file's line ends", "[Main]\nLeft=1\n", "Upgrade", "Auto",
       "1", "[Main]\nLeft=1\n[Upgrade]\nAuto=1\n"},
      {"changes only the first of two equal keys", "[U]\r\nAuto=1\r\nAuto=2\r\n", "U", "auto", "0",
       "[U]\r\nAuto=0\r\nAuto=2\r\n"},
      {"changes only the first of two equal sections", "[M]\nA=1\n[m]\nA=2\n", "M", "B", "3",
       "[M]\nA=1\nB=3\n[m]\nA=2\n"},
      {"a comment that looks like the key stays", "[M]\n;Left=old\n", "M", "Left", "5",
       "[M]\n;Left=old\nLeft=5\n"},
      {"drops blanks before the value, keeps those after", "[M]\r\n", "M", "K", "  v  ",
       "[M]\r\nK=v  \r\n"},
      {"keeps a byte order mark", "\xEF\xBB\xBF[M]\nK=1\n", "M", "K", "2",
       "\xEF\xBB\xBF[M]\nK=2\n"},
      {"replaces a value in a file of lone CRs", "[Main]\rLeft=1\rTop=2\r", "Main", "Left", "9",
       "[Main]\rLeft=9\rTop=2\r"},
      {"adds a section to a file of lone CRs in its line ends", "[Main]\rLeft=1", "Upgrade", "Auto",
       "1", "[Main]\rLeft=1\r[Upgrade]\rAuto=1\r"},
      {"keeps mixed line ends as they were", "[A]\r\nK=1\r[B]\nK=2\n\r[C]\rK=3", "B", "K", "7",
       "[A]\r\nK=1\r[B]\nK=7\n\r[C]\rK=3"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    WriteFile(row.before);
    EXPECT_TRUE(WritePrivateProfileString(row.section, row.key, row.value, ini));
    EXPECT_EQ(FileText(), row.after);
  }
}

// The lines of a text as a reader sees them, without their ends: CR LF, LF and a lone CR each
// end one.
std::vector<std::string> LinesOf(std::string_view text) {
  // The list starts with one empty line so that the first characters have a line to go into.
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') {
      lines.back() += text[i];
      continue;
    }
    // CR LF is one line end, so the LF is skipped here. A CR or LF standing alone ends a line by
    // itself.
    if (text.substr(i, 2) == "\r\n") ++i;
    lines.emplace_back();
  }
  // This drops only the empty line that a final line end opens. "a\r\nb\n" gives "a", "b", "" and
  // then "a", "b". "\n\n" keeps two empty lines, and the empty text gives no lines.
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

// A new line takes the file's first line end, unless that would run into the line after it: a
// lone CR before an empty line ended by LF would read as one CR LF, and the empty line would be
// gone. Every other line reads as it did, blank lines included, and so does every other key.
TEST_F(IniTest, ANewLineLeavesEveryOtherLineReadingAsItDid) {
  struct Case {
    const char* name;
    std::string_view before, section, key, after;
  };
  // In the first row the file's first line end is a lone CR. Ending "1=5" with CR right before the
  // "\n" of the empty line would make "\r\n", one line end, and the empty line would be lost. So
  // CR LF is written instead.
  const std::vector<Case> cases = {
      {"a new key before an empty line ended by LF, in a file of lone CRs",
       "[Values]\r0=77\n\n[Main]\rLeft=1\rTop=2\r", "Values", "1",
       "[Values]\r0=77\n1=5\r\n\n[Main]\rLeft=1\rTop=2\r"},
      {"before an empty line ended by LF and one ended by a lone CR",
       "[Values]\r0=77\r\n\n\r[Main]\rLeft=1\r", "Values", "1",
       "[Values]\r0=77\r\n1=5\r\n\n\r[Main]\rLeft=1\r"},
      {"before empty lines ended by LF at the end of the file", "[Main]\rLeft=1\n\n\n", "Main",
       "Top", "[Main]\rLeft=1\nTop=5\r\n\n\n"},
      {"before an empty line ended by CR LF, the lone CR stays",
       "[Values]\r0=77\r\r\n[Main]\rLeft=1\r", "Values", "1",
       "[Values]\r0=77\r1=5\r\r\n[Main]\rLeft=1\r"},
      {"a new section after a last line without an end", "[Values]\r0=77\n\n[Main]\rLeft=1",
       "Upgrade", "Auto", "[Values]\r0=77\n\n[Main]\rLeft=1\r[Upgrade]\rAuto=5\r"},
      {"a file of CR LF before an empty line ended by LF", "[Values]\r\n0=77\r\n\n[Main]\nLeft=1",
       "Values", "1", "[Values]\r\n0=77\r\n1=5\r\n\n[Main]\nLeft=1"},
      {"a file of LF before an empty line ended by a lone CR", "[Values]\n0=77\r\r[Main]\nLeft=1\n",
       "Values", "1", "[Values]\n0=77\r1=5\n\r[Main]\nLeft=1\n"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    WriteFile(row.before);
    ASSERT_TRUE(WritePrivateProfileString(row.section, row.key, "5", ini));
    EXPECT_EQ(FileText(), row.after);

    // The lines of before, blank ones included, are still there in their order, with the new
    // key's line and any new section's header among them and nothing else.
    const std::vector<std::string> oldLines = LinesOf(row.before);
    std::vector<std::string> newLines = LinesOf(FileText());
    const std::string header = "[" + std::string(row.section) + "]";
    // The header only counts as new when before has no line with exactly this text, so an existing
    // section's header is not erased from the new lines.
    const bool newSection = std::ranges::find(oldLines, header) == oldLines.end();
    // Removing every "key=5" line and any new header must leave exactly the old lines, blank ones
    // included, in their order.
    std::erase(newLines, std::string(row.key) + "=5");
    if (newSection) std::erase(newLines, header);
    EXPECT_EQ(newLines, oldLines);

    // And every key of before reads as it did.
    std::string section;
    for (const std::string& line : oldLines) {
      // This takes a section name from a line starting with "[" by dropping its first and last
      // characters, which holds because every header in these rows ends with "]".
      if (line.starts_with("[")) section = line.substr(1, line.size() - 2);
      const size_t equals = line.find('=');
      if (equals == std::string::npos) continue;
      SCOPED_TRACE(line);
      // The keys and values in these rows have no blanks or quotes, so the raw text on either side
      // of "=" is what a read should give.
      EXPECT_EQ(Read(section, line.substr(0, equals)), line.substr(equals + 1));
    }
    EXPECT_EQ(Read(row.section, row.key), "5");
  }
}

TEST_F(IniTest, CrLfLfAndALoneCrAllEndALine) {
  struct Case {
    const char* name;
    std::string_view lineEnd;
  };
  const std::vector<Case> cases = {
      {"CR LF", "\r\n"}, {"LF", "\n"}, {"lone CR", "\r"}, {"LF CR", "\n\r"}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    std::string text;
    for (const std::string_view line :
         {"; settings", "[Main]", "Left=1230", "Top=600", "", "[Values]", "0=$12.50"})
      text += std::string(line) + std::string(row.lineEnd);
    WriteFile(text);
    EXPECT_EQ(Read("Main", "Left"), "1230");
    EXPECT_EQ(Read("Main", "Top"), "600");
    EXPECT_EQ(Read("Values", "0"), "$12.50");
    EXPECT_EQ(Read("Main", "0", "none"), "none") << "each key is in its own section";
  }
}

TEST_F(IniTest, WrittenValuesReadBackAsWritten) {
  WriteFile(kWorkedFile);
  const std::vector<std::string> values = {"",
                                           "0",
                                           "-1230",
                                           "12.5 + 3",
                                           "$ 1,000",
                                           "a=b",
                                           "[x]",
                                           "; not a comment",
                                           std::string(5000, 'v')};
  for (const std::string& value : values) {
    SCOPED_TRACE(value.substr(0, 20));
    ASSERT_TRUE(WritePrivateProfileString("Values", "2", value, ini));
    // This read uses a 6000 buffer, because the 5000-byte value would be cut by Read's 3000.
    EXPECT_EQ(GetPrivateProfileString("Values", "2", "default", 6000, ini), value);
    // The neighbouring keys check that values holding "=", brackets or ";" did not spill into
    // other lines or sections.
    EXPECT_EQ(Read("Main", "Left"), "1230");
    EXPECT_EQ(Read("Values", "3"), "single");
  }
}

TEST_F(IniTest, LineBreakInAWriteIsRefusedAndTheFileKept) {
  WriteFile(kWorkedFile);
  // A value with line breaks could add a "[Evil]" section, so line breaks in the value, key or
  // section are all refused, and the file below must be byte-identical.
  EXPECT_FALSE(WritePrivateProfileString("Main", "Left", "1\r\n[Evil]\r\nx=1", ini));
  EXPECT_FALSE(WritePrivateProfileString("Main", "Le\nft", "1", ini));
  EXPECT_FALSE(WritePrivateProfileString("Ma\rin", "Left", "1", ini));
  EXPECT_EQ(FileText(), kWorkedFile);
}

TEST_F(IniTest, FailedWriteLeavesTheOldFileWhole) {
  WriteFile(kWorkedFile);
  // A folder that does not exist: nothing is created.
  EXPECT_FALSE(WritePrivateProfileString("Main", "Left", "1", folder.Path() / "none" / "x.ini"));
  // A failed write to a missing folder must not create that folder.
  EXPECT_FALSE(fs::exists(folder.Path() / "none"));

  if (::geteuid() != 0) {  // root writes into any folder
    // Without write permission on the folder, no new file can be made beside the settings file, so
    // the write fails. The permission is put back before the file is read.
    fs::permissions(folder.Path(), fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_FALSE(WritePrivateProfileString("Main", "Left", "1", ini));
    fs::permissions(folder.Path(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(FileText(), kWorkedFile);
  }

  // A write that breaks off half way (the file size limit is reached while the new content is
  // written) must not touch the old file. Run in a child, as the limit holds for the process.
  const std::string longValue(256 * 1024, 'x');
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{64 * 1024, 64 * 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::_exit(WritePrivateProfileString("Main", "Left", longValue, ini) ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // WIFEXITED also catches a child killed by a signal, which would mean the limit was not handled
  // as above.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the cut-off write reported success";
  EXPECT_EQ(FileText(), kWorkedFile);
  // No temporary file is left beside it.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder.Path()))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  // The folder must list exactly these two entries, so any temporary file left by the cut-off
  // write fails the test.
  EXPECT_EQ(names, (std::vector<std::string>{"Ranges", "settings.ini"}));
}

// A write keeps the file's permissions: one that only its owner may read stays so, and one
// that the user may not write is not written at all, and says so only by its result.
TEST_F(IniTest, AWriteKeepsThePermissionsOfTheFile) {
  // This gives 0 when the file cannot be stat'ed, so a vanished file fails the mode checks instead
  // of passing them.
  const auto mode = [&] {
    struct stat info {};
    return ::stat(ini.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
  };
  WriteFile(kWorkedFile);
  ASSERT_EQ(::chmod(ini.c_str(), 0600), 0);
  // A file only its owner may read stays 0600 after a rewrite, so the new content is not made
  // readable to others.
  EXPECT_TRUE(WritePrivateProfileString("Main", "Left", "15", ini));
  EXPECT_EQ(Read("Main", "Left"), "15");
  EXPECT_EQ(mode(), 0600u) << "still private to its owner";

  const std::string before = FileText();
  test::GiveToOrdinaryUser(folder.Path());
  test::GiveToOrdinaryUser(ini);
  // The file now belongs to the ordinary user but is read-only, so that user's write must fail and
  // leave the bytes and the 0444 mode as they were.
  ASSERT_EQ(::chmod(ini.c_str(), 0444), 0);
  // This starts true so that only a real refusal from the write can make the expectation below
  // pass.
  bool written = true;
  {
    test::AsOrdinaryUser user(folder.Path());
    if (!user.Active()) GTEST_SKIP() << "the tests cannot run as an ordinary user";
    written = WritePrivateProfileString("Main", "Left", "30", "settings.ini");
  }
  EXPECT_FALSE(written) << "a read-only settings file was written";
  EXPECT_EQ(FileText(), before);
  EXPECT_EQ(mode(), 0444u);
}

}  // namespace
}  // namespace qm
