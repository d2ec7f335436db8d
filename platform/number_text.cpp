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

// Reads an unsigned decimal number at the start of text (digits, one point, exponent) into
// value; returns the number of characters used, 0 when there is no number.
size_t ParseUnsigned(std::string_view text, double& value) {
  size_t i = 0;
  size_t mantissaDigits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++mantissaDigits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++mantissaDigits;
  }
  if (mantissaDigits == 0) return 0;
  size_t end = i;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) ++j;
      end = j;
    }
  }
  // from_chars takes neither a leading point nor a trailing one without digits; give it both.
  std::string number(text.substr(0, end));
  if (number.front() == '.') number.insert(number.begin(), '0');
  double parsed = 0;
  auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), parsed);
  // Too small a value reads as 0; too large a one is no usable amount and reads as 0 too.
  value = (ec == std::errc()) ? parsed : 0.0;
  return end;
}

}  // namespace

double ReadLeadingNumber(std::string_view text) {
  std::string packed;
  packed.reserve(text.size());
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n') packed += c;
  return ReadNumberAfterBlanks(packed);
}

double ReadNumberAfterBlanks(std::string_view text) {
  std::string_view rest = text.substr(std::min(text.find_first_not_of(' '), text.size()));
  bool negative = false;
  if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
    negative = rest.front() == '-';
    rest.remove_prefix(1);
  }
  double value = 0;
  if (ParseUnsigned(rest, value) == 0) return 0;
  return negative ? -value : value;
}

std::string FormatNumber(double value) {
  if (value == 0 || !std::isfinite(value)) return value == 0 ? "0" : std::to_string(value);
  // 15 significant digits, then the trailing zeros of the mantissa dropped.
  std::array<char, 64> buffer{};
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                              std::chars_format::scientific, 14);
  std::string_view text(buffer.data(), result.ptr - buffer.data());
  const bool negative = text.front() == '-';
  if (negative) text.remove_prefix(1);
  const size_t ePos = text.find('e');
  std::string digits;
  for (char c : text.substr(0, ePos))
    if (IsDigit(c)) digits += c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  int exponent = 0;
  std::from_chars(text.data() + ePos + 1 + (text[ePos + 1] == '+'), text.data() + text.size(),
                  exponent);

  const int decimals = static_cast<int>(digits.size()) - 1 - exponent;
  std::string out = negative ? "-" : "";
  if (decimals > 15 || exponent >= 15) {
    out += digits[0];
    if (digits.size() > 1) out += "." + digits.substr(1);
    out += exponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
  } else if (exponent < 0) {
    out += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  } else if (decimals <= 0) {
    out += digits + std::string(static_cast<size_t>(-decimals), '0');
  } else {
    out += digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
  }
  return out;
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

NumberFormat UserNumberFormat() {
  NumberFormat format;
  const char* name = std::setlocale(LC_NUMERIC, nullptr);
  if (name == nullptr || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0)
    return format;
  const std::lconv* conventions = std::localeconv();
  if (conventions->decimal_point && *conventions->decimal_point)
    format.decimalPoint = conventions->decimal_point;
  format.thousandsSeparator = conventions->thousands_sep ? conventions->thousands_sep : "";
  if (conventions->currency_symbol && *conventions->currency_symbol)
    format.currencySymbol = conventions->currency_symbol;
  return format;
}

bool IsNumericText(std::string_view text, const NumberFormat& format) {
  auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  auto skip = [&text](std::string_view token) {
    if (token.empty() || !text.starts_with(token)) return false;
    text.remove_prefix(token.size());
    return true;
  };
  auto skipSign = [&text] {
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  };
  // The currency symbol may stand before or after the sign, or after the number.
  bool currency = skip(format.currencySymbol);
  skipSign();
  if (!currency) currency = skip(format.currencySymbol);
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  if (!currency && text.ends_with(format.currencySymbol) && !format.currencySymbol.empty()) {
    text.remove_suffix(format.currencySymbol.size());
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  }

  size_t digits = 0;
  bool lastWasDigit = false;
  while (!text.empty()) {
    if (IsDigit(text.front())) {
      ++digits, lastWasDigit = true;
      text.remove_prefix(1);
    } else if (lastWasDigit && skip(format.thousandsSeparator)) {
      lastWasDigit = false;
      if (text.empty() || !IsDigit(text.front())) return false;
    } else {
      break;
    }
  }
  if (skip(format.decimalPoint))
    while (!text.empty() && IsDigit(text.front())) ++digits, text.remove_prefix(1);
  if (digits == 0) return false;
  if (!text.empty() && (text.front() == 'E' || text.front() == 'e')) {
    text.remove_prefix(1);
    skipSign();
    if (text.empty() || !IsDigit(text.front())) return false;
    while (!text.empty() && IsDigit(text.front())) text.remove_prefix(1);
  }
  return text.empty();
}

}  // namespace qm
