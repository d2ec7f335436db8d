#include "platform/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>

namespace qm {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// An unsigned decimal number at the start of a text (digits, one point, exponent): the number
// of characters it takes (0 when there is none), and its value when it fits a double; one that
// does not fit is either too large or too small for a double.
struct UnsignedNumber {
  size_t length = 0;
  bool fits = false;
  bool tooLarge = false;
  double value = 0;
};

// The power of ten of a number's first significant digit (1 for 12.5, -2 for 0.05), given its
// mantissa digits with or without a point and its exponent; exponents are held within a
// billion either way, far beyond the range of a double.
long long LeadingPowerOfTen(std::string_view mantissa, std::string_view exponent) {
  constexpr long long kFar = 1'000'000'000;
  const size_t point = std::min(mantissa.find('.'), mantissa.size());
  const size_t first = mantissa.find_first_of("123456789");
  long long power = first < point ? static_cast<long long>(point - first) - 1
                                  : -static_cast<long long>(first - point);
  const bool negative = !exponent.empty() && exponent.front() == '-';
  long long size = 0;
  for (char c : exponent)
    if (IsDigit(c)) size = std::min(size * 10 + (c - '0'), kFar);
  power += negative ? -size : size;
  return power;
}

UnsignedNumber ParseUnsigned(std::string_view text) {
  size_t i = 0;
  size_t mantissaDigits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++mantissaDigits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++mantissaDigits;
  }
  if (mantissaDigits == 0) return {};
  const size_t mantissaEnd = i;
  size_t end = i;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      end = j;
    }
  }
  // from_chars takes no leading point; give it a 0 before it.
  std::string_view number = text.substr(0, end);
  std::string withZero;
  if (number.front() == '.') number = withZero = "0" + std::string(number);
  UnsignedNumber parsed{end};
  const auto result = std::from_chars(number.data(), number.data() + number.size(), parsed.value);
  parsed.fits = result.ec == std::errc();
  if (!parsed.fits) {
    // Out of range: a number of at least one unit is too large, a smaller one too small.
    const std::string_view exponent =
        end > mantissaEnd ? text.substr(mantissaEnd + 1, end - mantissaEnd - 1) : "";
    parsed.tooLarge = LeadingPowerOfTen(text.substr(0, mantissaEnd), exponent) >= 0;
    parsed.value = 0;
  }
  return parsed;
}

}  // namespace

double ReadLeadingNumber(std::string_view text, double tooLarge) {
  if (text.find_first_of(" \t\n") == std::string_view::npos)
    return ReadNumberAfterBlanks(text, tooLarge);
  std::string packed;
  packed.reserve(text.size());
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n') packed += c;
  return ReadNumberAfterBlanks(packed, tooLarge);
}

double ReadNumberAfterBlanks(std::string_view text, double tooLarge) {
  std::string_view rest = text.substr(std::min(text.find_first_not_of(' '), text.size()));
  bool negative = false;
  if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
    negative = rest.front() == '-';
    rest.remove_prefix(1);
  }
  // Too small a value reads as 0.
  const UnsignedNumber number = ParseUnsigned(rest);
  const double value = number.tooLarge ? tooLarge : number.value;
  return negative ? -value : value;
}

namespace {

// A value other than 0 rounded to 15 significant digits: d.ddd... times 10 to the exponent,
// the digits without the point and without trailing zeros.
struct SignificantDigits {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

SignificantDigits ToSignificantDigits(double value) {
  std::array<char, 64> buffer{};
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                              std::chars_format::scientific, 14);
  std::string_view text(buffer.data(), result.ptr - buffer.data());
  SignificantDigits out;
  out.negative = text.front() == '-';
  if (out.negative) text.remove_prefix(1);
  const size_t ePos = text.find('e');
  for (char c : text.substr(0, ePos))
    if (IsDigit(c)) out.digits += c;
  while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
  std::from_chars(text.data() + ePos + 1 + (text[ePos + 1] == '+'), text.data() + text.size(),
                  out.exponent);
  return out;
}

std::string ExponentText(const SignificantDigits& value) {
  std::string out = value.negative ? "-" : "";
  out += value.digits[0];
  if (value.digits.size() > 1) out += "." + value.digits.substr(1);
  out += value.exponent < 0 ? "E-" : "E+";
  const int magnitude = std::abs(value.exponent);
  if (magnitude < 10) out += '0';
  out += std::to_string(magnitude);
  return out;
}

// Zero and the values that are no finite number have one text in every form.
bool IsPlainValue(double value) { return value == 0 || !std::isfinite(value); }

std::string PlainValueText(double value) { return value == 0 ? "0" : std::to_string(value); }

}  // namespace

std::string FormatNumber(double value) {
  if (IsPlainValue(value)) return PlainValueText(value);
  const double size = std::fabs(value);
  // A whole number below 1E+15 has at most 15 digits and is written as it is.
  if (size < 1e15 && value == std::trunc(value))
    return std::to_string(static_cast<long long>(value));
  const SignificantDigits parts = ToSignificantDigits(value);
  if (size < 1e-15 || size >= 1e15) return ExponentText(parts);
  const std::string& digits = parts.digits;
  const int exponent = parts.exponent;
  const int decimals = static_cast<int>(digits.size()) - 1 - exponent;
  // Written piece by piece into one string: the results table writes three for every class.
  std::string out;
  out.reserve(32);  // a sign, "0.", 14 zeros and 15 digits at the most
  if (parts.negative) out += '-';
  if (exponent < 0) {
    out += "0.";
    out.append(static_cast<size_t>(-exponent - 1), '0');
    out += digits;
  } else if (decimals <= 0) {
    out += digits;
    out.append(static_cast<size_t>(-decimals), '0');
  } else {
    out.append(digits, 0, static_cast<size_t>(exponent + 1));
    out += '.';
    out.append(digits, static_cast<size_t>(exponent + 1));
  }
  return out;
}

std::optional<std::string> FormatFiniteNumber(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  std::string text = FormatNumber(value);
  if (!std::isfinite(ReadLeadingNumber(text, HUGE_VAL))) return std::nullopt;
  return text;
}

std::string FormatExponent(double value) {
  if (IsPlainValue(value)) return PlainValueText(value);
  return ExponentText(ToSignificantDigits(value));
}

double RoundHalfEven(double value, int digits) {
  if (digits < 0) digits = 0;
  if (digits > 15) digits = 15;
  const double scale = std::pow(10.0, digits);
  const double scaled = value * scale;
  if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0) return value;
  // The product's rounding error is itself a double: value * scale == scaled + error exactly.
  const double error = std::fma(value, scale, -scaled);
  const double below = std::floor(scaled);
  double rounded = std::nearbyint(scaled);
  if (scaled - below == 0.5) {
    if (error > 0) rounded = below + 1;
    else if (error < 0) rounded = below;
    else rounded = std::fmod(below, 2.0) == 0 ? below : below + 1;
  }
  return rounded / scale;
}

std::string UserCurrencySymbol() {
  const char* name = std::setlocale(LC_MONETARY, nullptr);
  if (name == nullptr || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0) return "$";
  const char* symbol = std::localeconv()->currency_symbol;
  return symbol != nullptr && *symbol != '\0' ? symbol : "$";
}

bool IsNumericText(std::string_view text, std::string_view currencySymbol) {
  auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  auto trim = [&] {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  };
  auto skip = [&text](std::string_view token) {
    if (token.empty() || !text.starts_with(token)) return false;
    text.remove_prefix(token.size());
    return true;
  };
  auto skipSuffix = [&text](std::string_view token) {
    if (token.empty() || !text.ends_with(token)) return false;
    text.remove_suffix(token.size());
    return true;
  };
  trim();
  // "$" may stand before or after the sign, since the amounts drop it wherever it stands; the
  // user's own symbol only after the number, where reading the number stops.
  bool currency = skip("$");
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  if (!currency) currency = skip("$");
  if (!currency && !skipSuffix(currencySymbol)) skipSuffix("$");
  trim();
  const UnsignedNumber number = ParseUnsigned(text);
  return number.length > 0 && number.length == text.size() && number.fits;
}

}  // namespace qm
