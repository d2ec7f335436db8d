// The controls over Qt: twips geometry, colours, fonts, names, and the VB events raised by
// real clicks and keys and by values set from code.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/qt/controls.h"
#include "platform/qt/events.h"
#include "platform/qt/form.h"
#include "platform/qt/twips.h"
#include "tests/support/combo_pick.h"

namespace qm {
namespace {

// A shown window to put controls on, as the program's windows do.
class ControlsTest : public ::testing::Test {
 protected:
  ControlsTest() {
    form.SetClientSize(6000, 4500);
    form.Show();
  }
  Form form{"frmTest"};
};

TEST(ColorTest, HoldsTheStoredBbggrrValue) {
  constexpr Color selected{0x6A240A};
  EXPECT_EQ(selected.Red(), 10);
  EXPECT_EQ(selected.Green(), 36);
  EXPECT_EQ(selected.Blue(), 106);
  EXPECT_EQ(Color::FromRgb(10, 36, 106), selected);
  EXPECT_EQ(ToQColor(selected), QColor(10, 36, 106));
  EXPECT_EQ(FromQColor(QColor(255, 128, 0)), Color{0x0080FF});
  EXPECT_EQ(Color{0xFF123456}.Value(), 0x123456u) << "bits above the colour are dropped";
}

TEST_F(ControlsTest, TwipsAreTheTruthAndPixelsFollowThem) {
  ASSERT_EQ(TwipsPerPixelX(), 15.0) << "the offscreen screen has 96 logical dpi";
  struct Case {
    const char* name;
    double left, top, width, height;
    QRect pixels;
  };
  const std::vector<Case> cases = {
      {"whole pixels", 300, 600, 405, 405, QRect(20, 40, 27, 27)},
      {"a third of a pixel rounds down", 2620, 2620, 430, 100, QRect(175, 175, 28, 6)},
      {"halves go to the even pixel", 7.5, 22.5, 15, 15, QRect(0, 2, 2, 0)},
      {"edges round, so neighbours stay flush", 845, 0, 405, 30, QRect(56, 0, 27, 2)},
  };
  Label label(&form, "lblTest");
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    label.Move(row.left, row.top, row.width, row.height);
    EXPECT_EQ(label.Left(), row.left);
    EXPECT_EQ(label.Top(), row.top);
    EXPECT_EQ(label.Width(), row.width);
    EXPECT_EQ(label.Height(), row.height);
    EXPECT_EQ(label.geometry(), row.pixels);
  }
  label.SetTop(2620);
  label.SetLeft(1000.5);
  EXPECT_EQ(label.Top(), 2620);
  EXPECT_EQ(label.Left(), 1000.5);
}

TEST_F(ControlsTest, NamesColoursFontsAndTips) {
  Label label(&form, "lblRangeName");
  EXPECT_EQ(label.objectName(), "lblRangeName");
  EXPECT_EQ(label.Index(), -1);
  label.SetIndex(12);
  EXPECT_EQ(label.objectName(), "lblRangeName(12)");
  EXPECT_EQ(label.Name(), "lblRangeName");

  label.SetForeColor(0x404000);
  EXPECT_EQ(label.ForeColor(), Color{0x404000});
  EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(0, 0x40, 0x40));
  EXPECT_FALSE(label.autoFillBackground()) << "no back colour set: the container shows";
  label.SetBackColor(0xBFE3C5);
  EXPECT_TRUE(label.autoFillBackground());
  EXPECT_EQ(label.palette().color(QPalette::Window), QColor(0xC5, 0xE3, 0xBF));
  label.SetBackStyle(BackMode::Transparent);
  EXPECT_FALSE(label.autoFillBackground());
  EXPECT_EQ(label.BackColor(), Color{0xBFE3C5});

  label.SetFont({"Arial", 14.25, true, false});
  label.SetFontUnderline(true);
  EXPECT_EQ(label.FontName(), "Arial");
  EXPECT_EQ(label.FontSize(), 14.25);
  EXPECT_TRUE(label.FontBold());
  EXPECT_TRUE(label.FontUnderline());
  label.SetFontBold(false);
  EXPECT_FALSE(label.FontBold());
  EXPECT_TRUE(label.FontUnderline());

  label.SetToolTipText("Pot Size");
  EXPECT_EQ(label.ToolTipText(), "Pot Size");
  EXPECT_EQ(label.toolTip(), "Pot Size");

  label.SetCaption("Title");
  label.SetAlignment(TextAlign::Center);
  EXPECT_EQ(label.Caption(), "Title");
  EXPECT_EQ(label.alignment(), Qt::AlignHCenter | Qt::AlignTop);

  EXPECT_TRUE(label.Visible());
  label.SetVisible(false);
  EXPECT_FALSE(label.Visible());
  EXPECT_TRUE(label.isHidden());
  label.SetEnabled(false);
  EXPECT_FALSE(label.Enabled());
  EXPECT_FALSE(label.isEnabled());
}

// The pixels the caption of a label needs, one line for each line break.
QSize CaptionSize(const Label& label) {
  const QFontMetrics metrics(label.font());
  int width = 0;
  const QStringList lines = label.text().split('\n');
  for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
  return {width, static_cast<int>(lines.size()) * metrics.height()};
}

TEST_F(ControlsTest, AnAutoSizedLabelTakesTheSizeOfItsCaption) {
  struct Case {
    const char* name;
    TextAlign alignment;
    double kept;  // in twips: the left edge, the centre or the right edge
  };
  const std::vector<Case> cases = {
      {"left-aligned keeps its left edge", TextAlign::LeftJustify, 300},
      {"centred keeps its centre", TextAlign::Center, 300 + 2400 / 2},
      {"right-aligned keeps its right edge", TextAlign::RightJustify, 300 + 2400},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    Label label(&form, "lblLink");
    label.SetFont({"Tahoma", 9.75, true, true});
    label.SetAlignment(row.alignment);
    label.Move(300, 600, 2400, 285);
    label.SetAutoSize(true);
    EXPECT_TRUE(label.AutoSize());
    for (const char* caption :
         {"You have the latest version of Quillmoor", "Short", "+20224.42285714", "two\nlines"}) {
      SCOPED_TRACE(caption);
      label.SetCaption(caption);
      const QSize needed = CaptionSize(label);
      EXPECT_GE(label.contentsRect().width(), needed.width());
      EXPECT_GE(label.contentsRect().height(), needed.height());
      EXPECT_LE(label.width(), needed.width() + 3) << "no wider than the caption";
      EXPECT_EQ(label.Top(), 600);
      const double edge = row.alignment == TextAlign::LeftJustify ? label.Left()
                          : row.alignment == TextAlign::Center    ? label.Left() + label.Width() / 2
                                                                  : label.Left() + label.Width();
      EXPECT_DOUBLE_EQ(edge, row.kept);
    }
    label.SetFontSize(18);
    EXPECT_GE(label.contentsRect().width(), CaptionSize(label).width()) << "a new font refits";
  }
}

TEST_F(ControlsTest, ZOrderBringsAControlInFrontOfItsSiblings) {
  Label under(&form, "lblUnder");
  Label over(&form, "lblOver");
  under.Move(0, 0, 600, 600);
  over.Move(0, 0, 600, 600);
  EXPECT_EQ(form.childAt(5, 5), &over);
  under.ZOrder(0);
  EXPECT_EQ(form.childAt(5, 5), &under);
  under.ZOrder(1);
  EXPECT_EQ(form.childAt(5, 5), &over);
}

// The events a label raised, in order, with their codes.
struct EventLog {
  std::vector<std::string> events;
  bool shiftSeenByClick = false;
  void Watch(Label& label) {
    QObject::connect(&label, &Label::MouseDown, [this](int button, int shift, double x, double y) {
      events.push_back("down " + Codes(button, shift, x, y));
    });
    QObject::connect(&label, &Label::MouseUp, [this](int button, int shift, double x, double y) {
      events.push_back("up " + Codes(button, shift, x, y));
    });
    QObject::connect(&label, &Label::Click, [this] {
      events.push_back("click");
      shiftSeenByClick = IsShiftHeld();
    });
  }
  static std::string Codes(int button, int shift, double x, double y) {
    return std::to_string(button) + " " + std::to_string(shift) + " " +
           std::to_string(static_cast<int>(x)) + " " + std::to_string(static_cast<int>(y));
  }
};

TEST_F(ControlsTest, ClickRaisesMouseDownMouseUpAndClickWithButtonShiftAndTwips) {
  Label label(&form, "lblNav");
  label.Move(300, 300, 1500, 450);
  EventLog log;
  log.Watch(label);

  QTest::mouseClick(&label, Qt::LeftButton, Qt::NoModifier, QPoint(4, 6));
  EXPECT_EQ(log.events, (std::vector<std::string>{"down 1 0 60 90", "up 1 0 60 90", "click"}));
  EXPECT_FALSE(log.shiftSeenByClick);

  log.events.clear();
  QTest::mouseClick(&label, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, QPoint(1, 1));
  EXPECT_EQ(log.events, (std::vector<std::string>{"down 1 3 15 15", "up 1 3 15 15", "click"}));
  EXPECT_TRUE(log.shiftSeenByClick) << "Shift held for the click being handled";

  log.events.clear();
  QTest::mouseClick(&label, Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
  EXPECT_EQ(log.events, (std::vector<std::string>{"down 2 0 30 30", "up 2 0 30 30"}))
      << "the right button raises no Click";

  log.events.clear();
  QTest::mouseClick(&label, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
  // The second press of a double click comes as a double-click event.
  QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(2, 2), label.mapToGlobal(QPointF(2, 2)),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&label, &second);
  QTest::mouseRelease(&label, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
  EXPECT_EQ(std::count(log.events.begin(), log.events.end(), "click"), 2)
      << "a quick second click is a click too";
}

TEST_F(ControlsTest, MouseEventsStayWithTheControlAndShapesLetThemThrough) {
  Frame frame(&form, "frameContent");
  frame.Move(0, 0, 4500, 3000);
  Label label(&frame, "lblCards");
  label.Move(600, 600, 600, 600);
  Shape shape(&frame, "shapeCardBack");
  shape.Move(300, 300, 1200, 1200);
  shape.ZOrder(0);  // over the label, as a shape may lie
  int frameClicks = 0;
  int labelClicks = 0;
  QObject::connect(&frame, &Frame::Click, [&] { ++frameClicks; });
  QObject::connect(&label, &Label::Click, [&] { ++labelClicks; });

  // Through the window, so that Qt finds the widget under the pointer as for a real click.
  QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
  EXPECT_EQ(labelClicks, 1) << "the shape takes no input; the label under it gets the click";
  EXPECT_EQ(frameClicks, 0) << "a click on a control is not its container's click";
  QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
  EXPECT_EQ(frameClicks, 1);
}

TEST_F(ControlsTest, HandCursorLastsUntilTheNextMove) {
  Label link(&form, "lblLink");
  link.Move(0, 0, 1500, 300);
  bool wantHand = true;
  QObject::connect(&link, &Label::MouseMove, [&](int, int, double, double) {
    if (wantHand) ShowHandCursor();
  });
  QTest::mouseMove(&link, QPoint(5, 5));
  EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
  wantHand = false;
  QTest::mouseMove(&link, QPoint(6, 5));
  EXPECT_EQ(link.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(ControlsTest, TextBoxRaisesChangeForEveryNewTextFromCodeOrTyping) {
  TextBox box(&form, "txtNumber");
  box.Move(300, 300, 1500, 375);
  QSignalSpy changes(&box, &TextBox::Change);
  box.SetText("100");
  EXPECT_EQ(box.Text(), "100");
  EXPECT_EQ(changes.count(), 1);
  box.SetText("100");
  EXPECT_EQ(changes.count(), 1) << "the same text is no change";
  box.SetText("");
  EXPECT_EQ(changes.count(), 2);

  box.setFocus();
  QTest::keyClicks(&box, "=5");
  EXPECT_EQ(box.Text(), "=5");
  EXPECT_EQ(changes.count(), 4);
}

TEST_F(ControlsTest, TextBoxKeyPressCanSwallowOrChangeTheKey) {
  TextBox box(&form, "txtRangeName");
  box.Move(300, 300, 3000, 375);
  std::vector<int> keys;
  QObject::connect(&box, &TextBox::KeyPress, [&](int& keyAscii) {
    keys.push_back(keyAscii);
    if (keyAscii == '*') keyAscii = 0;
    if (keyAscii == 'a') keyAscii = 'A';
  });
  box.setFocus();
  QTest::keyClicks(&box, "1*a");
  QTest::keyClick(&box, Qt::Key_Return);
  QTest::keyClick(&box, Qt::Key_Backspace);
  EXPECT_EQ(keys, (std::vector<int>{'1', '*', 'a', 13, 8}));
  EXPECT_EQ(box.Text(), "1") << "* swallowed, a typed as A, Enter types nothing in one line";

  box.SetText("hello");
  box.SetSelStart(1);
  box.SetSelLength(3);
  EXPECT_EQ(box.SelStart(), 1);
  EXPECT_EQ(box.SelLength(), 3);
  box.SetSelStart(static_cast<int>(box.Text().size()));
  EXPECT_EQ(box.SelStart(), 5);
  EXPECT_EQ(box.SelLength(), 0);

  box.SetMultiLine(true);
  QTest::keyClick(&box, Qt::Key_Return);
  EXPECT_EQ(box.Text(), "hello\n");
}

// How a text reaches a box: set by code, pasted or typed, at the caret or over the selection.
enum class Entry { SetText, Paste, Type };

struct LimitCase {
  const char* name;
  bool multiLine;
  QString before;  // the text the code put there first
  int selStart;    // the caret or selection then
  int selLength;
  Entry entry;
  QString input;
  QString after;
};

void EnterText(TextBox& box, const LimitCase& row) {
  box.SetText(ToStdString(row.before));
  box.SetSelStart(row.selStart);
  box.SetSelLength(row.selLength);
  switch (row.entry) {
    case Entry::SetText: box.SetText(ToStdString(row.input)); break;
    case Entry::Paste:
      QGuiApplication::clipboard()->setText(row.input);
      QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
      break;
    case Entry::Type: QTest::keyClicks(&box, row.input); break;
  }
}

void ExpectLimitCases(Form& form, const std::vector<LimitCase>& cases,
                      const std::function<void(TextBox&)>& design = {}) {
  for (const LimitCase& row : cases) {
    SCOPED_TRACE(row.name);
    TextBox box(&form, "txtNumber");
    box.Move(300, 300, 1500, 375);
    box.SetMultiLine(row.multiLine);
    if (design) design(box);
    box.show();
    box.setFocus();
    EnterText(box, row);
    const QString text = box.toPlainText();
    EXPECT_EQ(text.size(), row.after.size());
    EXPECT_TRUE(text == row.after) << "the text differs from what the box should hold";
  }
}

// The limit of a box is counted in characters as the window system counts them: a character
// outside the basic plane counts two and is never cut in half.
TEST_F(ControlsTest, AOneLineBoxHoldsAtMost32767CharactersHoweverTheTextComes) {
  const QString full(32767, '1');
  const QString more(40000, 'x');
  const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
  const std::vector<LimitCase> cases = {
      {"code sets 40,000", false, "", 0, 0, Entry::SetText, more, QString(32767, 'x')},
      {"code sets 32,767", false, "", 0, 0, Entry::SetText, full, full},
      {"paste of 40,000 into an empty box", false, "", 0, 0, Entry::Paste, more,
       QString(32767, 'x')},
      {"paste after ten characters", false, "abcdefghij", 10, 0, Entry::Paste, more,
       "abcdefghij" + QString(32757, 'x')},
      {"paste in the middle", false, "abcdefghij", 5, 0, Entry::Paste, more,
       "abcde" + QString(32757, 'x') + "fghij"},
      {"paste over a selection of a full box", false, full, 0, 5, Entry::Paste, "23456789",
       "23456" + QString(32762, '1')},
      {"paste into a full box", false, full, 32767, 0, Entry::Paste, "5", full},
      {"line breaks of a paste become blanks before the cut", false, "", 0, 0, Entry::Paste,
       "1\r\n2" + more, "1 2" + QString(32764, 'x')},
      {"a character of two halves at the limit is left out whole", false, "", 0, 0, Entry::Paste,
       QString(32766, '1') + smile, QString(32766, '1')},
      {"typing into a full box", false, full, 32767, 0, Entry::Type, "5", full},
      {"typing at the start of a full box", false, full, 0, 0, Entry::Type, "5", full},
      {"typing over a selection of a full box", false, full, 0, 1, Entry::Type, "57",
       "5" + QString(32766, '1')},
      {"typing up to the limit", false, QString(32765, '1'), 32765, 0, Entry::Type, "2345",
       QString(32765, '1') + "23"},
      {"several lines take a longer text from code", true, "", 0, 0, Entry::SetText, more, more},
      {"several lines take a longer paste", true, "", 0, 0, Entry::Paste, more, more},
      {"several lines take typing beyond 32,767", true, full, 32767, 0, Entry::Type, "5",
       full + "5"},
  };
  ExpectLimitCases(form, cases);
}

// The caret blinks twice a second in the box that has the focus. Each blink asks the line for
// the caret's place and draws it: a line that had to be analysed and shaped afresh each time
// would keep the program busy for as long as a long text waits in the box.
TEST_F(ControlsTest, ABoxKeepsItsLinesLaidOutUntilItsTextChanges) {
  const QString full(32767, '1');
  const std::vector<LimitCase> cases = {
      {"code sets a full box", false, "", 0, 0, Entry::SetText, full, full},
      {"paste into a box", false, "", 0, 0, Entry::Paste, QString(40000, 'x'), QString(32767, 'x')},
      {"typing", false, QString(32760, '1'), 32760, 0, Entry::Type, "22",
       QString(32760, '1') + "22"},
      {"several lines", true, "", 0, 0, Entry::SetText, "a\nb\n" + full, "a\nb\n" + full},
  };
  for (const LimitCase& row : cases) {
    SCOPED_TRACE(row.name);
    TextBox box(&form, "txtNumber");
    box.Move(300, 300, 1500, 375);
    box.SetMultiLine(row.multiLine);
    box.show();
    box.setFocus();
    EnterText(box, row);
    ASSERT_TRUE(box.toPlainText() == row.after);
    box.undo();
    box.redo();
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next())
      EXPECT_TRUE(block.layout()->cacheEnabled()) << "line " << block.blockNumber();
  }
}

// The characters Qt measures to break the lines of a box's text, all of it laid out. To end a
// wrapped line at a word boundary it measures from the line's start to the end of the word
// that does not fit, and breaks a word longer than the line where the line is full; wrapping
// anywhere, or in one line, it measures the line alone. Only blanks count as word ends here
// (Qt also ends lines after a hyphen or between ideographs), so this is at most the work done.
struct LineBreaking {
  qsizetype work = 0;
  qsizetype lines = 0;
  bool linesEndAfterBlanks = true;  // every line that goes on in the next one
};

// A box of several lines shown as the feedback form has it.
void ShowAsFeedbackBox(TextBox& box) {
  box.Move(240, 240, 5000, 2160);
  box.SetMultiLine(true);
  box.SetFont({"Arial", 9});
  box.show();
}

LineBreaking LineBreakingOf(TextBox& box) {
  const bool wholeWords =
      box.document()->defaultTextOption().wrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere;
  auto endsWord = [](QChar c) { return c.isSpace() && c.decompositionTag() != QChar::NoBreak; };
  LineBreaking result;
  for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next()) {
    box.document()->documentLayout()->blockBoundingRect(block);  // lays the block out
    const QString text = block.text();
    // Where the word that goes on at each place ends, from the back.
    std::vector<qsizetype> wordEnd(text.size() + 1, text.size());
    for (qsizetype i = text.size() - 1; i >= 0; --i)
      wordEnd[i] = endsWord(text[i]) ? i : wordEnd[i + 1];
    const QTextLayout& layout = *block.layout();
    for (int i = 0; i < layout.lineCount(); ++i) {
      const QTextLine line = layout.lineAt(i);
      const qsizetype end = line.textStart() + line.textLength();
      result.work += (wholeWords ? wordEnd[end] : end) - line.textStart();
      if (end < text.size() && !endsWord(text[end - 1])) result.linesEndAfterBlanks = false;
    }
    result.lines += layout.lineCount();
  }
  return result;
}

// A paste of a million characters into a box of several lines is kept whole and laid out
// with work that grows with its length: each line measures its own characters and at most one
// word of kLongestWholeWord beyond them. A word of a million characters measured afresh for
// each of its lines took most of a minute.
TEST_F(ControlsTest, AMillionCharactersPastedAreLaidOutInWorkThatGrowsWithTheirLength) {
  constexpr qsizetype kMillion = 1 << 20;
  auto repeated = [](const QString& piece) {
    QString text;
    while (text.size() < kMillion) text += piece;
    text.truncate(kMillion);
    return text;
  };
  const QString longestWord(TextBox::kLongestWholeWord, 'x');
  struct Row {
    const char* name;
    QString text;
    bool linesEndAfterBlanks;  // the box wraps whole words
  };
  const std::vector<Row> rows = {
      {"words", repeated("lorem ipsum dolor sit amet "), true},
      {"no blank at all", QString(kMillion, 'x'), false},
      {"no-break spaces only", repeated(QString("ab") + QChar(QChar::Nbsp)), false},
      {"one word between lines", "first line\n" + QString(kMillion, 'x') + "\nlast line", false},
      {"words as long as are wrapped whole", repeated(longestWord + ' '), false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TextBox box(&form, "txtFeedback");
    ShowAsFeedbackBox(box);
    box.setFocus();
    QGuiApplication::clipboard()->setText(row.text);
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(box.toPlainText().size(), row.text.size()) << "the paste is kept whole";
    const LineBreaking breaking = LineBreakingOf(box);
    EXPECT_LE(breaking.work, row.text.size() + breaking.lines * TextBox::kLongestWholeWord)
        << breaking.lines << " lines";
    EXPECT_EQ(breaking.linesEndAfterBlanks, row.linesEndAfterBlanks);
    // Typing on lays the line out again with the same work.
    QTest::keyClick(&box, Qt::Key_A);
    EXPECT_LE(LineBreakingOf(box).work,
              row.text.size() + 1 + breaking.lines * TextBox::kLongestWholeWord);
    // Ordinary words in its place wrap whole again.
    box.SetText(ToStdString(repeated("lorem ipsum dolor sit amet ").left(2000)));
    EXPECT_TRUE(LineBreakingOf(box).linesEndAfterBlanks);
  }
}

// A text set from code is laid out by Qt before the change is reported, and the removal of the
// old text is reported first: the new text's wrapping must hold from the start, or a million
// characters without a blank set over any other text took most of a minute to lay out.
TEST_F(ControlsTest, ATextSetFromCodeIsLaidOutInTheWrappingOfTheNewText) {
  const std::string million(1 << 20, 'x');
  constexpr auto kAnywhere = QTextOption::WrapAnywhere;
  constexpr auto kWholeWords = QTextOption::WrapAtWordBoundaryOrAnywhere;
  struct Row {
    const char* name;
    std::string before;
    std::string text;
    QTextOption::WrapMode whileSetting;  // at every change reported
    QTextOption::WrapMode wrapping;      // once the text is in place
  };
  const std::vector<Row> rows = {
      {"no blank, over a line", "abc", million, kAnywhere, kAnywhere},
      {"no blank, over two lines", "abc\ndef", million, kAnywhere, kAnywhere},
      {"no blank, into an empty box", "", million, kAnywhere, kAnywhere},
      {"no blank, over no blank", std::string(2000, 'y'), million, kAnywhere, kAnywhere},
      {"words, over words", "abc def", "lorem ipsum dolor sit amet", kWholeWords, kWholeWords},
      // The million characters are never laid out again in whole words on their way out.
      {"words, over no blank", million, "lorem ipsum dolor sit amet", kAnywhere, kWholeWords},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TextBox box(&form, "txtFeedback");
    ShowAsFeedbackBox(box);
    box.SetText(row.before);
    std::vector<QTextOption::WrapMode> seen;
    QObject::connect(box.document(), &QTextDocument::contentsChange, &box,
                     [&] { seen.push_back(box.document()->defaultTextOption().wrapMode()); });
    box.SetText(row.text);
    ASSERT_EQ(box.Text(), row.text);
    ASSERT_FALSE(seen.empty());
    for (std::size_t i = 0; i < seen.size(); ++i)
      EXPECT_EQ(seen[i], row.whileSetting) << "at change " << i << " of " << seen.size();
    EXPECT_EQ(box.document()->defaultTextOption().wrapMode(), row.wrapping);
    const LineBreaking breaking = LineBreakingOf(box);
    EXPECT_LE(breaking.work, static_cast<qsizetype>(row.text.size()) +
                                 breaking.lines * TextBox::kLongestWholeWord);
  }
}

// While the program waits, a full box that has the focus changes nothing and draws nothing but
// its caret.
TEST_F(ControlsTest, AWaitingBoxDrawsOnlyItsCaret) {
  TextBox box(&form, "txtNumber");
  box.Move(300, 300, 1500, 375);
  box.SetText(std::string(32767, '1'));
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  box.setFocus();
  QTest::qWait(50);
  QSignalSpy changes(&box, &TextBox::Change);
  QSignalSpy edits(box.document(), &QTextDocument::contentsChange);
  struct PaintLog : QObject {
    std::vector<QRect> painted;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint)
        painted.push_back(static_cast<QPaintEvent*>(event)->rect());
      return false;
    }
  } log;
  box.viewport()->installEventFilter(&log);
  QTest::qWait(1100);  // two blinks at least
  box.viewport()->removeEventFilter(&log);
  EXPECT_EQ(changes.count(), 0);
  EXPECT_EQ(edits.count(), 0);
  const int caretWidth = box.cursorRect().width() + 8;  // with the direction markers around it
  for (const QRect& rect : log.painted) EXPECT_LE(rect.width(), caretWidth);
}

TEST_F(ControlsTest, MaxLengthSetsTheLimitOfOneLineOrSeveral) {
  const std::vector<LimitCase> cases = {
      {"code in one line", false, "", 0, 0, Entry::SetText, "123456789", "12345"},
      {"paste in one line", false, "12", 2, 0, Entry::Paste, "3456789", "12345"},
      {"typing in one line", false, "12", 2, 0, Entry::Type, "3456789", "12345"},
      {"code in several lines", true, "", 0, 0, Entry::SetText, "12\n3456789", "12\n34"},
      {"paste in several lines", true, "1", 1, 0, Entry::Paste, "2\n3456789", "12\n34"},
      {"a line break is a character", true, "1234", 4, 0, Entry::Type, "\r5", "1234\n"},
      {"nothing more where the line break ends the box", true, "1234\n", 5, 0, Entry::Type, "5",
       "1234\n"},
  };
  ExpectLimitCases(form, cases, [](TextBox& box) { box.SetMaxLength(5); });

  TextBox design(&form, "txtNumber");
  design.SetMaxLength(5);
  TextBox copy(&form, "txtNumber");
  copy.CopyDesignFrom(design);
  EXPECT_EQ(copy.MaxLength(), 5);
  copy.SetText("1234567");
  EXPECT_EQ(copy.Text(), "12345");
  copy.SetMaxLength(3);
  EXPECT_EQ(copy.Text(), "12345") << "a new limit leaves the text as it is";
  EXPECT_EQ(TextBox(&form, "txtNumber").MaxLength(), 0) << "as designed: the box's own limit";
}

TEST_F(ControlsTest, TypingIntoAFullBoxRaisesKeyPressButNoChange) {
  TextBox box(&form, "txtNumber");
  box.Move(300, 300, 1500, 375);
  const std::string full(32767, '1');
  box.SetText(full);
  QSignalSpy changes(&box, &TextBox::Change);
  int keys = 0;
  QObject::connect(&box, &TextBox::KeyPress, [&keys](int&) { ++keys; });
  box.setFocus();
  QTest::keyClicks(&box, "55");
  EXPECT_EQ(keys, 2);
  EXPECT_EQ(changes.count(), 0);
  EXPECT_TRUE(box.Text() == full);
  box.SetSelStart(32767);
  QTest::keyClick(&box, Qt::Key_Backspace);
  QTest::keyClicks(&box, "5");
  EXPECT_EQ(changes.count(), 2) << "a place made free takes a character again";
  EXPECT_TRUE(box.Text() == std::string(32766, '1') + "5");
}

TEST_F(ControlsTest, MultiLineTextBoxShowsItsScrollBarsWhenItsTextDoesNotFit) {
  struct Case {
    const char* name;
    ScrollBarStyle bars;
    bool multiLine;
    std::string text;
    bool vertical;
  };
  std::string longText;
  for (int line = 1; line <= 12; ++line) longText += "line " + std::to_string(line) + "\n";
  const std::vector<Case> cases = {
      {"vertical, text that fits", ScrollBarStyle::Vertical, true, "one line", false},
      {"vertical, text that does not fit", ScrollBarStyle::Vertical, true, longText, true},
      {"none", ScrollBarStyle::None, true, longText, false},
      {"a one-line box has none", ScrollBarStyle::Vertical, false, longText, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    TextBox box(&form, "txtHandInfo");
    box.Move(300, 300, 3000, 1080);
    box.SetMultiLine(row.multiLine);
    box.SetScrollBars(row.bars);
    box.SetLocked(true);
    box.SetText(row.text);
    box.show();
    QApplication::processEvents();
    EXPECT_EQ(box.ScrollBars(), row.bars);
    EXPECT_EQ(box.verticalScrollBar()->isVisible(), row.vertical);
    EXPECT_FALSE(box.horizontalScrollBar()->isVisible());
  }
}

TEST_F(ControlsTest, FocusRaisesGotFocusAndLostFocus) {
  TextBox first(&form, "txtNumber");
  TextBox second(&form, "txtFeedback");
  first.Move(0, 0, 1500, 375);
  second.Move(0, 600, 1500, 375);
  QApplication::setActiveWindow(&form);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  second.SetFocus();
  QSignalSpy got(&first, &TextBox::GotFocus);
  QSignalSpy lost(&first, &TextBox::LostFocus);
  first.SetFocus();
  EXPECT_EQ(got.count(), 1);
  second.SetFocus();
  EXPECT_EQ(lost.count(), 1);
}

// The list API is the same for drop-down lists and list boxes; so are the rules of Click.
template <class List>
void CheckListSelection(List& list) {
  QSignalSpy clicks(&list, &List::Click);
  list.AddItem("b");
  list.AddItem("c");
  list.AddItem("a", 0);
  EXPECT_EQ(list.ListCount(), 3);
  EXPECT_EQ(list.List(0), "a");
  EXPECT_EQ(list.List(2), "c");
  EXPECT_EQ(list.ListIndex(), -1) << "adding entries selects nothing";
  EXPECT_EQ(list.Text(), "");
  EXPECT_EQ(clicks.count(), 0);

  list.SetListIndex(1);
  EXPECT_EQ(list.ListIndex(), 1);
  EXPECT_EQ(list.Text(), "b");
  EXPECT_EQ(clicks.count(), 1) << "a selection from code raises Click";
  list.SetListIndex(1);
  EXPECT_EQ(clicks.count(), 1) << "the same selection again raises nothing";
  list.AddItem("first", 0);
  EXPECT_EQ(list.Text(), "b") << "the selection stays on its entry";
  EXPECT_EQ(clicks.count(), 1);

  list.Clear();
  EXPECT_EQ(list.ListCount(), 0);
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(clicks.count(), 1) << "Clear raises no Click";
  list.AddItem("x");
  list.SetListIndex(0);
  EXPECT_EQ(clicks.count(), 2) << "after Clear, selecting is always a change";
}

TEST_F(ControlsTest, ComboBoxSelectionFromCodeRaisesClick) {
  ComboBox chooser(&form, "cmboRanges");
  chooser.SetStyle(ComboStyle::DropdownList);
  chooser.Move(300, 300, 3000, 315);
  CheckListSelection(chooser);
}

TEST_F(ControlsTest, ListBoxSelectionFromCodeOrUserRaisesClick) {
  ListBox list(&form, "lstRanges");
  list.Move(300, 300, 3000, 3000);
  CheckListSelection(list);

  list.AddItem("y");
  QSignalSpy clicks(&list, &ListBox::Click);
  const QRect second = list.visualItemRect(list.item(1));
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
  EXPECT_EQ(list.ListIndex(), 1);
  EXPECT_EQ(list.Text(), "y");
  EXPECT_EQ(clicks.count(), 1);
}

TEST_F(ControlsTest, TheUserCannotEmptyAListBoxOnlyCodeCan) {
  ListBox list(&form, "lstRanges");
  list.Move(300, 300, 3000, 3000);
  for (const char* entry : {"a", "b", "c"}) list.AddItem(entry);
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  const auto clickEntry = [&list](int index, Qt::KeyboardModifiers modifiers) {
    const QPoint at = list.visualItemRect(list.item(index)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, at);
  };
  struct Case {
    const char* name;
    std::function<void()> act;
  };
  // Below the last entry the list is blank.
  const QPoint blank(list.viewport()->width() / 2, list.viewport()->height() - 5);
  ASSERT_EQ(list.itemAt(blank), nullptr);
  const auto clickBlank = [&](Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    QTest::mouseClick(list.viewport(), button, modifiers, blank);
  };
  const std::vector<Case> cases = {
      {"Ctrl+click on the selected entry", [&] { clickEntry(1, Qt::ControlModifier); }},
      {"Ctrl+Space on the selected entry",
       [&] { QTest::keyClick(&list, Qt::Key_Space, Qt::ControlModifier); }},
      {"click on the blank part", [&] { clickBlank(Qt::LeftButton, Qt::NoModifier); }},
      {"Ctrl+click on the blank part", [&] { clickBlank(Qt::LeftButton, Qt::ControlModifier); }},
      {"Shift+click on the blank part", [&] { clickBlank(Qt::LeftButton, Qt::ShiftModifier); }},
      {"right click on the blank part", [&] { clickBlank(Qt::RightButton, Qt::NoModifier); }},
      {"double-click on the blank part",
       [&] { QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, blank); }},
      {"drag from the selected entry to the blank part",
       [&] {
         const QPoint from = list.visualItemRect(list.item(1)).center();
         QTest::mousePress(list.viewport(), Qt::LeftButton, Qt::NoModifier, from);
         QMouseEvent move(QEvent::MouseMove, QPointF(blank),
                          list.viewport()->mapToGlobal(QPointF(blank)), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(list.viewport(), &move);
         QTest::mouseRelease(list.viewport(), Qt::LeftButton, Qt::NoModifier, blank);
       }},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    clickEntry(1, Qt::NoModifier);
    ASSERT_EQ(list.ListIndex(), 1);
    QSignalSpy clicks(&list, &ListBox::Click);
    row.act();
    EXPECT_EQ(list.ListIndex(), 1) << "the entry stays selected";
    EXPECT_EQ(list.Text(), "b");
    EXPECT_TRUE(list.item(1)->isSelected());
    EXPECT_EQ(clicks.count(), 0);
    // The next click selects as ever.
    clickEntry(2, Qt::NoModifier);
    EXPECT_EQ(list.ListIndex(), 2);
    EXPECT_EQ(clicks.count(), 1);
    clickEntry(0, Qt::ControlModifier);
    EXPECT_EQ(list.ListIndex(), 0) << "Ctrl+click on another entry selects it";
    EXPECT_EQ(clicks.count(), 2);
  }
  // Code can still leave the list without a selection.
  QSignalSpy clicks(&list, &ListBox::Click);
  list.SetListIndex(-1);
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_TRUE(list.selectedItems().isEmpty());
  EXPECT_EQ(clicks.count(), 1);
}

TEST_F(ControlsTest, EveryPickOfTheUserRaisesClickEvenOfTheSelectedEntry) {
  ComboBox chooser(&form, "cmbo169");
  chooser.SetStyle(ComboStyle::DropdownList);
  chooser.Move(300, 300, 3000, 315);
  for (const char* entry : {"None", "AA", "AKs"}) chooser.AddItem(entry);
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  for (const bool withMouse : {true, false}) {
    SCOPED_TRACE(withMouse ? "with the mouse" : "with Enter");
    chooser.SetListIndex(0);
    QSignalSpy clicks(&chooser, &ComboBox::Click);
    test::PickEntry(chooser, 1, withMouse);
    EXPECT_EQ(chooser.Text(), "AA");
    EXPECT_EQ(clicks.count(), 1);
    test::PickEntry(chooser, 1, withMouse);
    EXPECT_EQ(chooser.Text(), "AA");
    EXPECT_EQ(clicks.count(), 2) << "picking the selected entry again is a Click too";
    chooser.SetListIndex(1);
    EXPECT_EQ(clicks.count(), 2) << "code setting the same entry raises nothing";
    chooser.SetListIndex(2);
    EXPECT_EQ(clicks.count(), 3);
  }
}

TEST_F(ControlsTest, CheckBoxValueFromCodeOrUserRaisesClick) {
  CheckBox check(&form, "chkHalf");
  check.Move(300, 300, 3000, 300);
  check.SetCaption("Maybe");
  QSignalSpy clicks(&check, &CheckBox::Click);
  check.SetValue(1);
  EXPECT_EQ(check.Value(), 1);
  EXPECT_EQ(clicks.count(), 1);
  check.SetValue(1);
  EXPECT_EQ(clicks.count(), 1) << "the same value raises nothing";
  QTest::mouseClick(&check, Qt::LeftButton, Qt::NoModifier, QPoint(6, check.height() / 2));
  EXPECT_EQ(check.Value(), 0);
  EXPECT_EQ(clicks.count(), 2);
}

TEST_F(ControlsTest, CheckBoxGreyedOnlyUntilCodeSetsAnotherValue) {
  CheckBox check(&form, "chkUpgrade");
  check.Move(300, 300, 3000, 300);
  auto click = [&check] {
    QTest::mouseClick(&check, Qt::LeftButton, Qt::NoModifier, QPoint(6, check.height() / 2));
  };
  check.SetValue(2);
  EXPECT_EQ(check.Value(), 2);
  check.SetValue(1);
  // The user's clicks now go between cleared and ticked; greyed never comes back.
  std::vector<int> seen;
  for (int i = 0; i < 3; ++i) {
    click();
    seen.push_back(check.Value());
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 0}));
}

// Two boxes on the window, which is the active one.
class FocusTest : public ControlsTest {
 protected:
  void SetUp() override {
    first.Move(300, 300, 1500, 300);
    second.Move(300, 900, 1500, 300);
    ActivateForm();
  }
  void ActivateForm() {
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  // Another window comes to the front, then the form is given back.
  void AnotherWindowInFrontAndBack() {
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ActivateForm();
  }
  TextBox first{&form, "txtNumber(2)"};
  TextBox second{&form, "txtNumber(3)"};
};

TEST_F(FocusTest, FocusEventsFollowControlsNotWindows) {
  first.SetFocus();
  QSignalSpy lost(&first, &TextBox::LostFocus);
  QSignalSpy got(&first, &TextBox::GotFocus);
  // Another window in front and back again: the focus stays with the box, unannounced.
  AnotherWindowInFrontAndBack();
  EXPECT_TRUE(first.hasFocus());
  EXPECT_EQ(lost.count(), 0);
  EXPECT_EQ(got.count(), 0);
  // Another control of the window taking it is a real move.
  second.SetFocus();
  EXPECT_EQ(lost.count(), 1);
  first.SetFocus();
  EXPECT_EQ(got.count(), 1);
}

TEST_F(FocusTest, TheFocusReachingAControlWhileAnotherWindowIsInFrontRaisesGotFocusOnReturn) {
  first.SetFocus();
  // Leaving the first box brings a message box to the front while the focus is on its way to
  // the second; the box goes, and the window system gives the window back afterwards.
  QWidget box;
  QObject::connect(&first, &TextBox::LostFocus, [&box] {
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    box.hide();
  });
  QSignalSpy got(&second, &TextBox::GotFocus);
  QSignalSpy lost(&second, &TextBox::LostFocus);
  QTest::keyClick(&first, Qt::Key_Tab);
  ActivateForm();
  EXPECT_TRUE(second.hasFocus());
  EXPECT_EQ(got.count(), 1) << "the box that has the focus has had its GotFocus";
  // From there on it is a control that has the focus like any other.
  AnotherWindowInFrontAndBack();
  EXPECT_EQ(got.count(), 1);
  first.SetFocus();
  EXPECT_EQ(lost.count(), 1);
}

TEST_F(ControlsTest, CommandButtonRaisesClick) {
  CommandButton ok(&form, "cmdOK");
  ok.Move(300, 300, 1200, 450);
  ok.SetCaption("OK");
  EXPECT_EQ(ok.Caption(), "OK");
  QSignalSpy clicks(&ok, &CommandButton::Click);
  QTest::mouseClick(&ok, Qt::LeftButton);
  EXPECT_EQ(clicks.count(), 1);
}

// The colour of one pixel of a control as drawn.
QColor PixelOf(QWidget& widget, QPoint at) {
  return widget.grab().toImage().pixelColor(at);
}

TEST_F(ControlsTest, ShapeDrawsBackFillAndBorder) {
  Shape shape(&form, "shapeRangeManager");
  shape.Move(300, 300, 600, 600);  // 40 x 40 pixels
  shape.SetBackStyle(BackMode::Opaque);
  shape.SetBackColor(0xC0C0C0);
  shape.SetBorderColor(0x404040);
  EXPECT_EQ(PixelOf(shape, {20, 20}), QColor(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(PixelOf(shape, {0, 20}), QColor(0x40, 0x40, 0x40));

  shape.SetFillStyle(FillMode::Solid);
  shape.SetFillColor(0x0000FF);
  EXPECT_EQ(PixelOf(shape, {20, 20}), QColor(255, 0, 0)) << "a solid fill lies over the back";

  shape.SetBorderWidth(3);
  EXPECT_EQ(PixelOf(shape, {2, 20}), QColor(0x40, 0x40, 0x40));
  shape.SetBorderWidth(1);
  shape.SetBorderStyle(LineStyle::Dot);
  int borderPixels = 0;
  for (int y = 0; y < 40; ++y) borderPixels += PixelOf(shape, {0, y}) == QColor(0x40, 0x40, 0x40);
  EXPECT_GT(borderPixels, 5);
  EXPECT_LT(borderPixels, 35) << "a dotted border leaves gaps";

  shape.SetBackStyle(BackMode::Transparent);
  shape.SetFillStyle(FillMode::Transparent);
  shape.SetBorderStyle(LineStyle::Transparent);
  EXPECT_EQ(PixelOf(shape, {20, 20}), form.palette().color(QPalette::Window))
      << "a transparent shape shows its window";
}

TEST_F(ControlsTest, ImageDrawsItsPictureStretchedOrNot) {
  QPixmap picture(2, 2);
  picture.fill(QColor(0, 128, 0));
  Image image(&form, "imgSave");
  image.Move(0, 0, 480, 480);
  image.SetPicture(picture);
  EXPECT_EQ(PixelOf(image, {1, 1}), QColor(0, 128, 0));
  EXPECT_NE(PixelOf(image, {20, 20}), QColor(0, 128, 0));
  image.SetStretch(true);
  EXPECT_EQ(PixelOf(image, {20, 20}), QColor(0, 128, 0));
}

TEST_F(ControlsTest, PictureBoxHoldsControlsOverItsBackColour) {
  PictureBox bar(&form, "picProgBar");
  bar.Move(300, 300, 1500, 495);
  bar.SetBorderStyle(Border::None);
  bar.SetBackColor(0xBA561B);
  EXPECT_EQ(PixelOf(bar, {10, 10}), QColor(27, 86, 186));
  Label inside(&bar, "lblInside");
  inside.Move(150, 0, 300, 300);
  EXPECT_EQ(inside.geometry().topLeft(), QPoint(10, 0)) << "twips inside the container";
}

}  // namespace
}  // namespace qm
