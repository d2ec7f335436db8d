#include "platform/ini.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/files.h"

namespace qm {

namespace {

// The profile functions treat these as blanks around names and values.
constexpr std::string_view kBlanks = " \t\r\n\v\f";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// A file that does not exist yet is written with the line end of the Windows profile functions.
constexpr std::string_view kNewFileLineEnd = "\r\n";

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string_view TrimLeft(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Section and key names match without regard to case.
bool SameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// One line of the file: its text, and the line end it had ("" for a last line without one).
struct Line {
  std::string text;
  std::string end;
};

// CR LF, LF and a lone CR each end a line.
std::vector<Line> SplitLines(std::string_view content) {
  std::vector<Line> lines;
  while (!content.empty()) {
    const size_t textEnd = content.find_first_of("\r\n");
    if (textEnd == std::string_view::npos) {
      lines.push_back({std::string(content), ""});
      break;
    }
    const size_t endLength = content.substr(textEnd, 2) == "\r\n" ? 2 : 1;
    lines.push_back(
        {std::string(content.substr(0, textEnd)), std::string(content.substr(textEnd, endLength))});
    content.remove_prefix(textEnd + endLength);
  }
  return lines;
}

// What a line is to the profile functions. Blank lines, comments (";") and lines without "="
// are neither; they are kept as they are and never match.
struct Entry {
  enum class Kind { Other, Section, Key } kind = Kind::Other;
  std::string_view name;
  std::string_view value;
};

Entry ParseLine(std::string_view text) {
  const std::string_view line = Trim(text);
  if (line.empty() || line.front() == ';') return {};
  if (line.front() == '[') {
    const size_t close = line.rfind(']');
    if (close != std::string_view::npos)
      return {Entry::Kind::Section, Trim(line.substr(1, close - 1)), {}};
  }
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) return {};
  return {Entry::Kind::Key, Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

// The lines of one section: from the first line after its header up to the next header. The
// lines before the first header form the section with the empty name.
struct SectionSpan {
  size_t begin = 0;
  size_t end = 0;
};

// The first section of the name; a later section of the same name is never looked at.
std::optional<SectionSpan> FindSection(const std::vector<Line>& lines, std::string_view name) {
  std::optional<SectionSpan> span;
  if (name.empty()) span = SectionSpan{};
  for (size_t i = 0; i < lines.size(); ++i) {
    const Entry entry = ParseLine(lines[i].text);
    if (entry.kind != Entry::Kind::Section) continue;
    if (span) {
      span->end = i;
      return span;
    }
    if (SameName(entry.name, name)) span = SectionSpan{i + 1, i + 1};
  }
  if (span) span->end = lines.size();
  return span;
}

std::optional<size_t> FindKey(const std::vector<Line>& lines, SectionSpan span,
                              std::string_view key) {
  for (size_t i = span.begin; i < span.end; ++i) {
    const Entry entry = ParseLine(lines[i].text);
    if (entry.kind == Entry::Kind::Key && SameName(entry.name, key)) return i;
  }
  return std::nullopt;
}

// The file's content without a leading UTF-8 byte order mark, which is kept apart.
struct Content {
  std::string byteOrderMark;
  std::vector<Line> lines;
};

Content ReadContent(const std::filesystem::path& path) {
  std::string bytes = ReadWholeFile(path);
  Content content;
  std::string_view text = bytes;
  if (text.starts_with(kByteOrderMark)) {
    content.byteOrderMark = kByteOrderMark;
    text.remove_prefix(kByteOrderMark.size());
  }
  content.lines = SplitLines(text);
  return content;
}

// A value in matching single or double quotes comes back without them.
std::string_view StripQuotes(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

// What fits a caller's buffer of bufferSize characters, one of them kept for the final NUL.
// A character is counted whole, so a multi-byte UTF-8 character is never cut in two.
std::string FitBuffer(std::string_view text, std::size_t bufferSize) {
  if (bufferSize == 0) return {};
  const std::size_t room = bufferSize - 1;
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
    if (continuation) continue;
    if (count == room) return std::string(text.substr(0, i));
    ++count;
  }
  return std::string(text);
}

// The line end the file already uses; a file without one gets that of the Windows functions.
std::string LineEndOf(const std::vector<Line>& lines) {
  for (const Line& line : lines)
    if (!line.end.empty()) return line.end;
  return std::string(kNewFileLineEnd);
}

// Adds a line after index position - 1, giving the line before it a line end if it had none.
// The new line ends as the file's lines do, unless that end would run into the line after it:
// a lone CR before an empty line ended by LF would read back as one CR LF, and the empty line
// would be gone. That line gets CR LF, which keeps the CR and reads as one line end on its own.
void InsertLine(std::vector<Line>& lines, size_t position, std::string text,
                const std::string& lineEnd) {
  if (position > 0 && lines[position - 1].end.empty()) lines[position - 1].end = lineEnd;
  const bool nextBeginsWithLineFeed = position < lines.size() && lines[position].text.empty() &&
                                      lines[position].end.starts_with('\n');
  const bool wouldJoin = lineEnd == "\r" && nextBeginsWithLineFeed;
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(position),
               Line{std::move(text), wouldJoin ? std::string(kNewFileLineEnd) : lineEnd});
}

bool HasLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != text.npos;
}

}  // namespace

std::string GetPrivateProfileString(std::string_view section, std::string_view key,
                                    std::string_view defaultValue, std::size_t bufferSize,
                                    const std::filesystem::path& path) {
  const Content content = ReadContent(path);
  if (const auto span = FindSection(content.lines, Trim(section))) {
    if (const auto index = FindKey(content.lines, *span, Trim(key)))
      return FitBuffer(StripQuotes(ParseLine(content.lines[*index].text).value), bufferSize);
  }
  // Like the Windows function, the default loses its trailing blanks.
  const size_t last = defaultValue.find_last_not_of(' ');
  return FitBuffer(defaultValue.substr(0, last == std::string_view::npos ? 0 : last + 1),
                   bufferSize);
}

bool WritePrivateProfileString(std::string_view section, std::string_view key,
                               std::string_view value, const std::filesystem::path& path) {
  // A line break would write lines of its own into the file: keys or sections nobody asked for.
  if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value)) return false;
  section = Trim(section);
  key = Trim(key);
  // Blanks before the value are dropped; those after it are written and trimmed when read.
  const std::string newValue(TrimLeft(value));

  Content content = ReadContent(path);
  std::vector<Line>& lines = content.lines;
  const std::string lineEnd = LineEndOf(lines);
  if (const auto span = FindSection(lines, section)) {
    if (const auto index = FindKey(lines, *span, key)) {
      // The key keeps the spelling the file gives it; only its value changes.
      lines[*index].text = std::string(ParseLine(lines[*index].text).name) + "=" + newValue;
    } else {
      // A new key goes after the section's last line that is not blank, so that a blank line
      // that parts it from the next section stays where it was.
      size_t position = span->end;
      while (position > span->begin && Trim(lines[position - 1].text).empty()) --position;
      InsertLine(lines, position, std::string(key) + "=" + newValue, lineEnd);
    }
  } else {
    InsertLine(lines, lines.size(), "[" + std::string(section) + "]", lineEnd);
    InsertLine(lines, lines.size(), std::string(key) + "=" + newValue, lineEnd);
  }

  std::string bytes = content.byteOrderMark;
  for (const Line& line : lines) bytes += line.text + line.end;
  return WriteWholeFile(path, bytes);
}

}  // namespace qm
