/*
 * Checks the two colour scales of 21 steps that GetEVColor and GetEquityColor put a fraction on:
 * green or red by the sign string for EV, and white darkening to blue for equity. The tests pin
 * each step's colour at a fraction inside it, the colours at step edges and at levels that land
 * halfway, and how NaN, negative, infinite and above-one fractions are held to the ends of each
 * scale. RGB's own clamping of its channels is checked as well.
 */
#include "analysis/result_colors.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(ResultColors, EveryStepOfBothScales) {
  struct Step {
    std::int32_t evPlus;
    std::int32_t evMinus;
    std::int32_t equity;
  };
  // The colours of steps 0 to 20, as &HBBGGRR.
  const std::vector<Step> steps = {
      {0xC8FFC8, 0xC8C8FF, 0xFFFFFF}, {0xB7FFB7, 0xB7B7FF, 0xFFF3E6},
      {0xA7FFA7, 0xA7A7FF, 0xFFE6CC}, {0x96FF96, 0x9696FF, 0xFFDAB4},
      {0x85FF85, 0x8585FF, 0xFFCD9A}, {0x74FF74, 0x7474FF, 0xFFC080},
      {0x63FF63, 0x6363FF, 0xFFB366}, {0x53FF53, 0x5353FF, 0xFFA74E},
      {0x42FF42, 0x4242FF, 0xFF9A34}, {0x31FF31, 0x3131FF, 0xFF8D1A},
      {0x21FF21, 0x2121FF, 0xFF8000}, {0x10FF10, 0x1010FF, 0xE77400},
      {0x00FE00, 0x0000FE, 0xCD6700}, {0x00ED00, 0x0000ED, 0xB35A00},
      {0x00DC00, 0x0000DC, 0x994D00}, {0x00CC00, 0x0000CC, 0x814100},
      {0x00BB00, 0x0000BB, 0x814100}, {0x00AA00, 0x0000AA, 0x814100},
      {0x009A00, 0x00009A, 0x814100}, {0x008900, 0x000089, 0x814100},
      {0x007800, 0x000078, 0x814100},
  };
  // Step n starts at n * 0.05, so step 3 is tested at 0.17 and step 19 at 0.97; only step 20 is
  // reached by 1 itself.
  for (size_t n = 0; n < steps.size(); ++n) {
    // A fraction well inside the step, and 1 itself for the last.
    const double fraction = n == 20 ? 1.0 : n * 0.05 + 0.02;
    SCOPED_TRACE(testing::Message() << "step " << n << ", fraction " << fraction);
    EXPECT_EQ(GetEVColor(fraction, "+"), steps[n].evPlus);
    EXPECT_EQ(GetEVColor(fraction, "-"), steps[n].evMinus);
    EXPECT_EQ(GetEquityColor(fraction), steps[n].equity);
  }
}

TEST(ResultColors, StepEdgesAndSigns) {
  // Step 0 runs up to just under 0.05, so 0 and 0.04 give the same lightest green.
  EXPECT_EQ(GetEVColor(0, "+"), 0xC8FFC8);
  EXPECT_EQ(GetEVColor(0.04, "+"), 0xC8FFC8);
  EXPECT_EQ(GetEVColor(0, "-"), 0xC8C8FF);
  EXPECT_EQ(GetEVColor(0.5, ""), 0x2121FF);  // any sign but "+" is red
  // 0.62 lies in step 12, the first step whose main channel drops below 0xFF, to 0xFE.
  EXPECT_EQ(GetEVColor(0.62, "+"), 0x00FE00);
  // The double nearest 0.15 divides by 0.05 to just below 3.
  EXPECT_EQ(GetEVColor(0.15, "+"), 0xA7FFA7);
  EXPECT_EQ(GetEquityColor(0.15), 0xFFE6CC);
  // Levels that come out exactly halfway round to even: 354.5 to 354, 153.5 to 154.
  EXPECT_EQ(GetEVColor(0.30000000000000004, "+"), RGB(99, 255, 99));
  EXPECT_EQ(GetEVColor(0.9, "+"), RGB(0, 154, 0));
  EXPECT_EQ(GetEquityColor(0), 0xFFFFFF);
  EXPECT_EQ(GetEquityColor(0.049), 0xFFFFFF);
  EXPECT_EQ(GetEquityColor(0.5), 0xFF8000);
  // From step 15 (0.75) upward the equity scale stays at one dark blue, as the table's last six
  // rows show.
  EXPECT_EQ(GetEquityColor(0.75), 0x814100);
  EXPECT_EQ(GetEquityColor(1), 0x814100);
}

TEST(ResultColors, FractionsOutsideTheScaleTakeItsEnds) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // NaN gives the lightest colour, the same as a fraction of 0.
  EXPECT_EQ(GetEVColor(nan, "+"), 0xC8FFC8);
  EXPECT_EQ(GetEVColor(-0.5, "-"), 0xC8C8FF);
  // Infinity and 3 both give step 20's colour, the same as a fraction of 1.
  EXPECT_EQ(GetEVColor(inf, "+"), 0x007800);
  EXPECT_EQ(GetEVColor(3, "-"), 0x000078);
  EXPECT_EQ(GetEquityColor(nan), 0xFFFFFF);
  EXPECT_EQ(GetEquityColor(-inf), 0xFFFFFF);
  EXPECT_EQ(GetEquityColor(7), 0x814100);
  // Each channel is held to 0..255: red 256 and green 300 become 0xFF, blue -4 becomes 0, giving
  // 0x00FFFF in &HBBGGRR.
  EXPECT_EQ(RGB(256, 300, -4), 0x00FFFF);
}

}  // namespace
}  // namespace qm
