// The texts of the equity table and the source file that holds them: the upper triangle rounded
// to six decimals from the exact scores, the lower one as 1 minus the upper in double precision.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/equity_table/score_counts.h"

namespace qm {

// Columns 0..85 go into a row's first text constant, 86..168 into its second.
inline constexpr int kFirstPartColumns = 86;

// score / (2 * pairs * 1,712,304) rounded to six decimals, an exact tie to the even neighbour,
// in integer arithmetic; trailing zeros dropped ("0.878595", "0.71").
std::string UpperValueText(std::int64_t score, std::int64_t pairs);

// 1 minus the value of the upper text, in double precision, as the shortest text with at most
// 15 significant digits ("0.180539"), in exponent form when that text would need more than 15
// decimals ("6.43820000000001E-02").
std::string LowerValueText(std::string_view upperText);

// texts[a][b] for every pair of classes: the upper texts where a < b, the lower where a > b,
// "0.5" on the diagonal.
using EquityTexts = std::vector<std::vector<std::string>>;
EquityTexts MakeEquityTexts(const ScoreMatrix& scores, const ScoreMatrix& pairs);

// The generated source file: every row as two text constants, each value followed by a blank.
std::string EquityTableSource(const EquityTexts& texts);

}  // namespace qm
