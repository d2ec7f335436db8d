// The rich text box: text written at the caret in the selection's font, line breaks in every
// form, the runs of one font, and a box the user can select in but not edit.
#include <QApplication>
#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/qt/form.h"
#include "platform/qt/rich_text_box.h"

namespace qm {

// Lets gtest print a TextRun in failure messages through DescribeRun.
void PrintTo(const TextRun& run, std::ostream* out) {
  *out << DescribeRun(run);
}

namespace {

class RichTextBoxTest : public ::testing::Test {
 protected:
  RichTextBoxTest() {
    form.SetClientSize(6000, 4500);
    box.Move(120, 120, 5000, 4000);
    // The box's own font, which text takes after the box is cleared.
    box.SetFont(FontSpec{"Verdana", 9.75});
    form.Show();
  }
  Form form{"frmTest"};
  RichTextBox box{&form, "rtfSummary"};
};

TEST_F(RichTextBoxTest, IsNamedAndPlacedInTwips) {
  EXPECT_EQ(box.objectName(), "rtfSummary");
  EXPECT_EQ(box.Left(), 120);
  EXPECT_EQ(box.Width(), 5000);
  EXPECT_TRUE(box.isReadOnly());
  EXPECT_TRUE(box.textInteractionFlags() & Qt::TextSelectableByMouse);
  // 48 pixels is 720 twips, half an inch at 96 dots per inch.
  EXPECT_DOUBLE_EQ(box.tabStopDistance(), 48) << "tab stops every half inch at 96 dpi";
}

TEST_F(RichTextBoxTest, LineBreaksInEveryFormBreakOnce) {
  struct Case {
    const char* name;
    std::string written;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"a lone CR", "Situation\r", "Situation\n"},
      {"CR LF then CR", "\r\n\r\nRange\r", "\n\nRange\n"},
      {"a lone LF", "a\nb", "a\nb"},
      {"LF CR is two breaks", "a\n\rb", "a\n\nb"},
      {"tabs stay", "Type:\t Preflop\r", "Type:\t Preflop\n"},
      {"UTF-8 passes through", "KQs (\xC2\xBD'd)", "KQs (\xC2\xBD'd)"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // Cleared before each case, so the caret starts at 0.
    box.SetText("");
    box.SetSelText(row.written);
    EXPECT_EQ(box.Text(), row.text);
    // SelStart counts UTF-16 units of the text, so the two-byte UTF-8 character in the last case
    // counts as one position.
    EXPECT_EQ(box.SelStart(), static_cast<int>(QString::fromStdString(row.text).size()))
        << "the caret stays after the inserted text";
  }
}

TEST_F(RichTextBoxTest, EachStretchKeepsTheFontSetBeforeIt) {
  box.SetSelFontName("Arial");
  box.SetSelFontSize(14);
  box.SetSelColor(kBlack);
  box.SetSelText("Situation\r");
  box.SetSelFontName("Courier New");
  box.SetSelFontSize(10);
  box.SetSelText("Type:\t x\r");
  box.SetSelFontName("Arial");
  box.SetSelFontSize(14);
  box.SetSelColor(0x996633);
  box.SetSelText("\r\n\r\nRange\r");
  // The last settings stay in force at the caret after the insert.
  EXPECT_EQ(box.SelFontName(), "Arial");
  EXPECT_EQ(box.SelFontSize(), 14);
  EXPECT_EQ(box.SelColor(), Color{0x996633});
  const std::vector<TextRun> expected = {
      {"Situation\n", "Arial", 14, kBlack},
      {"Type:\t x\n", "Courier New", 10, kBlack},
      {"\n\nRange\n", "Arial", 14, Color{0x996633}},
  };
  // Text written in one font stays in one run, so "\n\nRange\n" is a single run.
  EXPECT_EQ(box.Runs(), expected);
}

TEST_F(RichTextBoxTest, ClearingGivesTheNextTextTheBoxsOwnFont) {
  box.SetSelFontName("Courier New");
  box.SetSelFontSize(10);
  box.SetSelColor(0x0000FF);
  box.SetSelText("old report\r");
  // Clearing also drops the selection's font, so the next text returns to Verdana 9.75 in black.
  box.SetText("");
  EXPECT_EQ(box.Text(), "");
  EXPECT_TRUE(box.Runs().empty());
  box.SetSelText("[b]Situation:[/b]\r");
  const std::vector<TextRun> expected = {{"[b]Situation:[/b]\n", "Verdana", 9.75, kBlack}};
  EXPECT_EQ(box.Runs(), expected);
}

TEST_F(RichTextBoxTest, InsertingReplacesTheSelectionAtItsPlace) {
  // "first\n" fills positions 0 to 5, so the selection that follows, 6 for 6, covers "second".
  box.SetSelText("first\rsecond\r");
  box.SetSelStart(6);
  box.SetSelLength(6);
  EXPECT_EQ(box.SelLength(), 6);
  box.SetSelFontName("Courier New");  // on the selection, and on what replaces it
  box.SetSelText("added\r");
  EXPECT_EQ(box.Text(), "first\nadded\n\n");
  // 6 + 6: the caret is left after the inserted "added\n", and nothing is selected.
  EXPECT_EQ(box.SelStart(), 12);
  EXPECT_EQ(box.SelLength(), 0);
  // The runs are "first\n", "added\n" in Courier New, and the leftover "\n".
  ASSERT_EQ(box.Runs().size(), 3u);
  EXPECT_EQ(box.Runs()[1].text, "added\n");
  EXPECT_EQ(box.Runs()[1].fontName, "Courier New");
}

// The left edge, in pixels, of character position at of the box's first line.
double XOf(const RichTextBox& box, int at) {
  const QTextBlock block = box.document()->firstBlock();
  // Asking for the block's rectangle makes the layout run, so layout() has lines to query.
  box.document()->documentLayout()->blockBoundingRect(block);  // lays the block out
  return block.layout()->lineForTextPosition(at).cursorToX(at);
}

TEST_F(RichTextBoxTest, ATabAlwaysMovesToTheNextStop) {
  struct Case {
    const char* name;
    std::string text;  // a TAB after the text, then "X"
    int stops;         // where "X" begins
  };
  // Courier New 10 is six characters to a stop.
  const std::vector<Case> cases = {
      {"short text", "Hand", 1},
      {"text that ends on the first stop", "Equity", 2},
      {"text that ends on the second stop", "Equity      ", 3},
      {"text one character past a stop", "Equity ", 2},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    box.SetText("");
    box.SetSelFontName("Courier New");
    box.SetSelFontSize(10);
    box.SetSelText(row.text + "\tX");
    // "X" stands after the text and the tab, at index size + 1.
    const int x = static_cast<int>(row.text.size()) + 1;
    // With six characters to a stop, 6 characters ending exactly on a stop still advance a whole
    // stop, and 7 characters reach the second stop.
    EXPECT_DOUBLE_EQ(XOf(box, x) - XOf(box, 0), row.stops * box.tabStopDistance());
  }
}

TEST_F(RichTextBoxTest, UserCanSelectAndCopyButNotType) {
  box.SetSelText("Hand\tCombs\r");
  box.setFocus();
  // The box is read-only, so the keys change nothing.
  QTest::keyClicks(&box, "xyz");
  EXPECT_EQ(box.Text(), "Hand\tCombs\n") << "typing changes nothing";
  box.SetSelStart(0);
  box.SetSelLength(4);
  // Copy still works on a selection set in code.
  box.copy();
  EXPECT_EQ(QApplication::clipboard()->text(), "Hand");
}

}  // namespace
}  // namespace qm
