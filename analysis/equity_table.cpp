#include "analysis/equity_table.h"

#include "platform/number_text.h"

namespace qm {

std::array<std::string, kNumHands> EquityRows;

namespace equity_table_detail {
std::array<std::array<double, kNumHands>, kNumHands> values{};
}  // namespace equity_table_detail

namespace {

// Reads the values of a row, each ended by its blank, in column order.
void ReadRow(std::string_view row, std::array<double, kNumHands>& values) {
  for (double& value : values) {
    const size_t blank = row.find(' ');
    value = ReadLeadingNumber(row.substr(0, blank));
    row.remove_prefix(blank + 1);
  }
}

}  // namespace

void LoadEquityTable() {
  for (int k = 0; k < kNumHands; ++k) {
    EquityRows[k].assign(kEquityRowParts[k][0]);
    EquityRows[k].append(kEquityRowParts[k][1]);
    ReadRow(EquityRows[k], equity_table_detail::values[k]);
  }
}

double GetHandEquity(std::string_view rowClass, std::string_view colClass) {
  return GetHandEquity(GetHandIndex(rowClass), GetHandIndex(colClass));
}

}  // namespace qm
