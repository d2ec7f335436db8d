// The results table of a run: one line per class, "AKs", TAB, EV, TAB, equity, TAB, fold
// share, TAB, CR LF, in the order the classes were first added. Numbers are written as the
// shortest text with at most 15 significant digits.
#pragma once

#include <string>
#include <string_view>

namespace qm {

// The table with value added into field of the class's line (an empty field holds 0); a
// class without a line gets one at the end, with lastField fields.
std::string AddResultValue(std::string_view table, std::string_view hand, int field,
                           double value, int lastField);

// The value of a field of the class's line; 0 when the class has no line.
double GetResultValue(std::string_view table, std::string_view hand, int field);

// The class with the largest value in the field (the earlier line on a tie), starting from
// -10000; "" when no line beats it.
std::string GetBestHand(std::string_view table, int field);

// The class with the smallest value in the field, starting from 10000; "" when none is below.
std::string GetWorstHand(std::string_view table, int field);

// One complete line of the table, as three AddResultValue calls on a new class leave it.
std::string FormatResultLine(std::string_view hand, double ev, double equity, double fold);

}  // namespace qm
