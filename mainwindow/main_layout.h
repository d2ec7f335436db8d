// The main window's measures and colours that more than one of its parts uses, in twips and
// &HBBGGRR.
#pragma once

#include <string_view>

#include "platform/qt/color.h"

namespace qm {

inline constexpr int kNumPages = 7;
inline constexpr double kStripWidth = 3300;  // imgBack: every page starts at its right edge
inline constexpr double kPageWidth = 12000;
inline constexpr double kPageHeight = 8645;
inline constexpr double kWindowHeight = 9045;
inline constexpr double kBlueLeft = 420;  // the results grid's origin on its page
inline constexpr double kBlueTop = 840;
inline constexpr double kProgBarWidth = 7815;
inline constexpr double kHoverWidth = 3780;  // rectHov, and so frameHover
inline constexpr double kHoverHeight = 3315;
inline constexpr double kHoverValueLeft = 2400;

inline constexpr Color kLinkLight{0xC0FFFF};    // the result links and the strip's headings
inline constexpr Color kAccentColor{0x996633};  // titles, frames of the amount boxes

inline constexpr std::string_view kNoResultsCaption =
    "There are no results to display at this time.";
inline constexpr std::string_view kPleaseWait = "Please wait...";

}  // namespace qm
