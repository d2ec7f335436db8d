// The built-in table of pre-flop all-in equities: for every ordered pair of the 169 hand classes,
// the share of the pot the first wins against the second. Loaded once at start-up.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "hands/hand_class.h"

namespace qm {

// Row a: the values of class a against classes 0..168, each followed by one blank. Empty until
// LoadEquityTable runs; never changed after.
extern std::array<std::string, kNumHands> EquityRows;

// Fills EquityRows from the built-in data and reads every value once into numbers for the
// lookups. Calling it again gives the same table.
void LoadEquityTable();

// The equity of the row class against the column class, exactly the number its text reads as.
// A name that is not one of the 169 class names is looked up as AA. Before LoadEquityTable
// every lookup gives 0, the number an empty row reads as.
double GetHandEquity(std::string_view rowClass, std::string_view colClass);

namespace equity_table_detail {
// The values of EquityRows, read at load.
extern std::array<std::array<double, kNumHands>, kNumHands> values;
}  // namespace equity_table_detail

// The same by hand index (each 0..168), for the analysis run's inner loop.
inline double GetHandEquity(int rowIndex, int colIndex) {
  return equity_table_detail::values[rowIndex][colIndex];
}

// The built-in data, generated into equity_table_data.cpp: row k's columns 0..85, then its
// columns 86..168, each value followed by one blank.
extern const std::string_view kEquityRowParts[kNumHands][2];

}  // namespace qm
