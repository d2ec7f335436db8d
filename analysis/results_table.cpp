#include "analysis/results_table.h"

#include <functional>
#include <vector>

#include "platform/number_text.h"

namespace qm {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr char kTab = '\t';

// The pieces of text between separators, the last one included (possibly empty).
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  for (size_t at; (at = text.find(separator, start)) != std::string_view::npos;) {
    pieces.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

// The lines of a table: every piece before the last CR LF.
std::vector<std::string_view> TableLines(std::string_view table) {
  std::vector<std::string_view> lines = Split(table, kLineEnd);
  lines.pop_back();
  return lines;
}

std::string_view LineHand(std::string_view line) { return line.substr(0, line.find(kTab)); }

double FieldValue(std::string_view line, int field) {
  const std::vector<std::string_view> pieces = Split(line, std::string_view(&kTab, 1));
  if (field < 0 || static_cast<size_t>(field) >= pieces.size()) return 0;
  return ReadLeadingNumber(pieces[field]);
}

// The first class whose value beats every earlier one, starting from bound.
std::string FindExtremeHand(std::string_view table, int field, double bound,
                            const std::function<bool(double, double)>& beats) {
  double extreme = bound;
  std::string hand;
  for (std::string_view line : TableLines(table)) {
    const double value = FieldValue(line, field);
    if (beats(value, extreme)) {
      extreme = value;
      hand = LineHand(line);
    }
  }
  return hand;
}

}  // namespace

std::string AddResultValue(std::string_view table, std::string_view hand, int field,
                           double value, int lastField) {
  std::string result;
  result.reserve(table.size() + 64);
  bool found = false;
  for (std::string_view line : TableLines(table)) {
    if (LineHand(line) != hand) {
      result.append(line).append(kLineEnd);
      continue;
    }
    found = true;
    const std::vector<std::string_view> pieces = Split(line, std::string_view(&kTab, 1));
    for (int j = 0; j <= lastField; ++j) {
      const std::string_view piece = static_cast<size_t>(j) < pieces.size() ? pieces[j] : "";
      if (j == field) {
        result += FormatNumber(ReadLeadingNumber(piece) + value);
      } else {
        result += piece;
      }
      result += kTab;
    }
    result += kLineEnd;
  }
  if (!found) {
    result.append(hand);
    result.append(static_cast<size_t>(std::max(field, 0)), kTab);
    result += FormatNumber(value);
    result.append(static_cast<size_t>(std::max(lastField - field, 0)), kTab);
    result += kLineEnd;
  }
  return result;
}

double GetResultValue(std::string_view table, std::string_view hand, int field) {
  for (std::string_view line : Split(table, kLineEnd)) {
    if (!line.empty() && LineHand(line) == hand) return FieldValue(line, field);
  }
  return 0;
}

std::string GetBestHand(std::string_view table, int field) {
  return FindExtremeHand(table, field, -10000, std::greater<double>());
}

std::string GetWorstHand(std::string_view table, int field) {
  return FindExtremeHand(table, field, 10000, std::less<double>());
}

std::string FormatResultLine(std::string_view hand, double ev, double equity, double fold) {
  // A new line takes the first value as written and the later two added to an empty field.
  std::string line;
  line.reserve(128);  // the class, three numbers of at most 32 characters, tabs and CR LF
  line += hand;
  for (const double value : {ev, 0 + equity, 0 + fold}) {
    line += kTab;
    line += FormatNumber(value);
  }
  line += kTab;
  line += kLineEnd;
  return line;
}

}  // namespace qm
