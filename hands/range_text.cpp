#include "hands/range_text.h"

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/number_text.h"

namespace qm {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The characters a range name may not hold, in the order the message lists them.
constexpr std::string_view kForbiddenNameChars = "/\\:*?\"<>|";

// A name that stands for exactly one file inside "Ranges".
bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

// A weight runs from its "(" to the next ")": a name or digits inside it never stand for a
// class, so the digits of a weight such as 0.775 never begin the entry of 77.
void StepParentheses(char c, bool& inWeight) {
  if (c == '(') inWeight = true;
  if (c == ')') inWeight = false;
}

// The first place where the class name stands outside parentheses, that is where its own
// entry begins.
size_t FindEntry(std::string_view text, std::string_view hand) {
  bool inWeight = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!inWeight && text.substr(i).starts_with(hand)) return i;
    StepParentheses(text[i], inWeight);
  }
  return std::string_view::npos;
}

// The weight of the entry of a name of nameSize characters at the place at, whose weight ends
// at close, the first ")" from there on (npos when there is none): the number after the name
// and the two characters " (", after leading blanks only; 0 without a ")" or for a short entry.
double EntryWeight(std::string_view text, size_t at, size_t nameSize, size_t close) {
  if (close == std::string_view::npos) return 0;
  const size_t start = at + nameSize + 2;
  if (start > close) return 0;
  return ReadNumberAfterBlanks(text.substr(start, close - start));
}

// The class whose name begins the text and the length of that name; hand -1 when none does.
// A pair's name is its rank twice, any other name two different ranks and "s" or "o", so at
// most one name fits.
struct ClassName {
  int hand = -1;
  size_t size = 0;
};

ClassName ClassNameAtStart(std::string_view text) {
  if (text.size() < 2) return {};
  const size_t size = text[0] == text[1] ? 2 : 3;
  if (text.size() < size) return {};
  const std::string_view name = text.substr(0, size);
  // Any text that names no class has the index of "AA".
  const int hand = GetHandIndex(name);
  if (hand == 0 && name != "AA") return {};
  return {hand, size};
}

std::string_view WeightText(double weight) {
  if (weight == 1) return "1";
  if (weight == 0.5) return "0.5";
  return "0";
}

}  // namespace

std::string ReadTextFile(const std::filesystem::path& path) { return ReadWholeFile(path); }

bool WriteTextFile(std::string_view text, const std::filesystem::path& path) {
  std::string content(text);
  content += kLineEnd;
  return WriteWholeFile(path, content);
}

std::filesystem::path GetRangePath(std::string_view name) {
  return ProgramFolder() / "Ranges" / FileNameFromText(std::string(name) + ".txt");
}

std::string ReadRange(std::string_view name) {
  std::string text = ReadTextFile(GetRangePath(name));
  if (text.ends_with(kLineEnd)) text.resize(text.size() - kLineEnd.size());
  return text;
}

bool RangeExists(std::string_view name) { return !ReadRange(name).empty(); }

bool SaveRange(std::string_view name, std::string_view text) {
  if (!IsPlainFileName(name)) return false;
  return WriteTextFile(text, GetRangePath(name));
}

double GetHandWeight(std::string_view text, std::string_view hand) {
  if (hand.empty()) return 0;
  const size_t at = FindEntry(text, hand);
  if (at == std::string_view::npos) return 0;
  return EntryWeight(text, at, hand.size(), text.find(')', at));
}

std::array<double, kNumHands> ReadHandWeights(std::string_view text) {
  std::array<double, kNumHands> weights{};
  std::array<bool, kNumHands> found{};
  int left = kNumHands;
  bool inWeight = false;
  // The first ")" at or after the entry in hand; entries only move forward through the text.
  size_t close = text.find(')');
  for (size_t i = 0; i < text.size() && left > 0; ++i) {
    const ClassName name = inWeight ? ClassName{} : ClassNameAtStart(text.substr(i));
    if (name.hand >= 0 && !found[name.hand]) {
      found[name.hand] = true;
      --left;
      if (close < i) close = text.find(')', i);
      weights[name.hand] = EntryWeight(text, i, name.size, close);
    }
    StepParentheses(text[i], inWeight);
  }
  return weights;
}

std::string FormatRangeText(const std::array<double, kNumHands>& weights) {
  std::string text;
  text.reserve(1846);
  for (int k = 0; k < kNumHands; ++k) {
    text += GetHandName(k);
    text += " (";
    text += WeightText(weights[k]);
    text += "), ";
  }
  return text;
}

bool ValidateRangeName(std::string_view name) {
  if (name.empty()) {
    MsgBox("You must choose a name for this range.", MsgButtons::OKOnly, MsgIcon::Critical,
           "Error");
    return false;
  }
  if (name.find_first_of(kForbiddenNameChars) != std::string_view::npos) {
    MsgBox("The following characters are not allowed in the range name: \r\n\r\n" +
               std::string(kForbiddenNameChars),
           MsgButtons::OKOnly, MsgIcon::Critical);
    return false;
  }
  if (name != "Temp Range1" && RangeExists(name)) {
    MsgBox("A range with the name \"" + std::string(name) +
               "\" already exists.\r\n\r\nPlease choose another name.",
           MsgButtons::OKOnly, MsgIcon::Critical, "Error");
    return false;
  }
  return true;
}

}  // namespace qm
