// The report of the Details page: the last run written out as "Plain Text" (two fonts and a
// calculation table of all 169 classes) or as "2+2" (bulletin-board markup), and the extra
// line of "Add Specific Hand:". Every line goes through AddRtfLine into a ReportSink: the rich
// text box rtfSummary on the page (RichTextSink), or a recorder in tests.
//
// Wiring in frmMain:
//   RichTextSink sink(rtfSummary);
//   cmboOutputType_Click: lblSpecificHand and cmbo169 visible = ShowsSpecificHand(type);
//                         WriteReport(sink, LastCalc, type, SiteUrl(kProductPagePath))
//                         with type = cmboOutputType.Text()
//   cmbo169_Click:        AddSpecificHand(sink, LastCalc, cmbo169.Text())
//   set-up:               cmboOutputType gets kOutputTypes, "Plain Text" selected
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "analysis/analysis_run.h"

namespace qm {

// Where the report is written: the operations of a rich text box, whose caret and selection
// the sink keeps.
class ReportSink {
 public:
  virtual ~ReportSink() = default;
  // Empties the box; the caret returns to the box's own font.
  virtual void Clear() = 0;
  // The font of the selection, which at the caret is the font of the text inserted next.
  virtual void SetSelFontName(std::string_view name) = 0;
  virtual void SetSelFontSize(double points) = 0;
  virtual void SetSelColor(std::uint32_t bbggrr) = 0;
  // Inserts text at the caret (CR, LF and CR LF each break the line), replacing the
  // selection, and leaves the caret after it.
  virtual void SetSelText(std::string_view text) = 0;
};

// The report types, in the order of cmboOutputType.
inline constexpr std::string_view kPlainText = "Plain Text";
inline constexpr std::string_view kTwoPlusTwo = "2+2";
inline constexpr std::string_view kOutputTypes[] = {kPlainText, kTwoPlusTwo};

// The path of the product's page on the web site; the "2+2" heading links to it.
inline constexpr std::string_view kProductPagePath = "/quillmoor";

// Font kinds of SetRtfFont.
inline constexpr std::int32_t kFontArial = 1;
inline constexpr std::int32_t kFontVerdana = 2;
inline constexpr std::int32_t kFontCourierNew = 3;

// Sets the font of the text inserted next: kind 1 "Arial", 2 "Verdana", 3 "Courier New" (any
// other kind keeps the font name), then size in points, then colour &HBBGGRR.
void SetRtfFont(ReportSink& box, std::int32_t kind, int size, std::uint32_t colour);

// Writes text and CR at the caret. With a width other than -1, a text holding ":" is split
// after its first colon: the label up to it is padded with blanks to width characters (a
// longer one stays whole), then TAB, then the rest.
void AddRtfLine(ReportSink& box, std::string_view text, int width);

// value with two decimals, no digit before the point when its whole part is 0 (".50",
// "-.46", ".00"), right-aligned with blanks in a column of width characters; a longer text
// gets no blanks.
std::string PadNumber(double value, int width);

// Whether "Add Specific Hand:" (lblSpecificHand and cmbo169) shows with this report type.
bool ShowsSpecificHand(std::string_view outputType);

// Rebuilds the report: clears the box, then writes the report of LastCalc.Mode in the type
// ("Plain Text" or "2+2"; any other type writes nothing). Nothing is written before a run has
// completed (mode 0 or an empty results table). productPage is the address the "2+2"
// heading links to.
void WriteReport(ReportSink& rtfSummary, const CalcInfo& LastCalc, std::string_view outputType,
                 std::string_view productPage);

// "Add Specific Hand:": for a class name (cmbo169's text), sets the body font (Courier New 10,
// black) and inserts at the caret one line with the class's calculation in LastCalc.Mode.
// "None" (or no choice) does nothing at all.
void AddSpecificHand(ReportSink& rtfSummary, const CalcInfo& LastCalc, std::string_view hand);

}  // namespace qm
