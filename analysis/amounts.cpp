/*
 * Turns amount-box text into money values: GetAmount drops every "$" before reading the leading
 * number, and IsNumeric passes the whole-text test to IsNumericText.
 */
#include "analysis/amounts.h"

#include <limits>
#include <string>

#include "platform/number_text.h"

namespace qm {

double GetAmount(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (char c : text)
    if (c != '$') plain += c;
  return ReadLeadingNumber(plain, std::numeric_limits<double>::quiet_NaN());
}

bool IsNumeric(std::string_view text, std::string_view currencySymbol) {
  return IsNumericText(text, currencySymbol);
}

}  // namespace qm
