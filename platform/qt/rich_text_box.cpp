#include "platform/qt/rich_text_box.h"

#include <QFont>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/qt/text_selection.h"
#include "platform/qt/twips.h"

namespace qm {

namespace {

// The default tab stops of the box: every half inch, so that the report's columns line up.
constexpr double kTabStopTwips = 720;

// Every line break as one "\n": CR LF, then the CRs left alone.
QString WithNewlines(std::string_view text) {
  QString value = ToQString(text);
  value.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  value.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return value;
}

}  // namespace

std::string DescribeRun(const TextRun& run) {
  QString color = QString::number(run.color.Value(), 16).toUpper();
  return run.fontName + " " + ToStdString(QString::number(run.fontSize)) + " &H" +
         ToStdString(color) + " \"" + run.text + "\"";
}

RichTextBox::RichTextBox(QWidget* parent, std::string_view name) : ControlBase(parent, name) {
  RelayMouseFrom(viewport());
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setAcceptRichText(false);
  setLineWrapMode(QTextEdit::WidgetWidth);
  setTabStopDistance(kTabStopTwips / TwipsPerPixelX());
  // Characters advance by whole pixels, as in the Windows control: Courier New 10 is then six
  // characters to a stop, so a column of text that fills its stop ends on it and the TAB after
  // it moves on to the next stop. With fractional advances such a column ends a fraction of a
  // pixel short of its stop, and its TAB gets next to no width.
  QFont whole = font();
  whole.setHintingPreference(QFont::PreferFullHinting);
  setFont(whole);
}

void RichTextBox::SetWordWrap(bool wrap) {
  setLineWrapMode(wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

void RichTextBox::ScrollToTop() {
  verticalScrollBar()->setValue(verticalScrollBar()->minimum());
  horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
}

std::string RichTextBox::Text() const {
  return ToStdString(toPlainText());
}

void RichTextBox::SetText(std::string_view text) {
  clear();
  // Qt keeps the last font at the caret; an emptied box starts again from its own font.
  setCurrentCharFormat(QTextCharFormat());
  if (!text.empty()) SetSelText(text);
}

int RichTextBox::SelStart() const {
  return SelStartOf(textCursor());
}

void RichTextBox::SetSelStart(int start) {
  setTextCursor(WithSelStart(textCursor(), start));
}

int RichTextBox::SelLength() const {
  return SelLengthOf(textCursor());
}

void RichTextBox::SetSelLength(int length) {
  setTextCursor(WithSelLength(textCursor(), length));
}

std::string RichTextBox::SelFontName() const {
  return RunOf(currentCharFormat()).fontName;
}

void RichTextBox::SetSelFontName(std::string_view name) {
  QTextCharFormat change;
  change.setFontFamilies(QStringList{ToQString(name)});
  MergeSelFormat(change);
}

double RichTextBox::SelFontSize() const {
  return RunOf(currentCharFormat()).fontSize;
}

void RichTextBox::SetSelFontSize(double points) {
  QTextCharFormat change;
  change.setFontPointSize(points);
  MergeSelFormat(change);
}

Color RichTextBox::SelColor() const {
  return RunOf(currentCharFormat()).color;
}

void RichTextBox::SetSelColor(Color color) {
  QTextCharFormat change;
  change.setForeground(ToQColor(color));
  MergeSelFormat(change);
}

void RichTextBox::MergeSelFormat(const QTextCharFormat& change) {
  // On the selection when there is one, else on the caret's format for the next insertion.
  mergeCurrentCharFormat(change);
}

void RichTextBox::SetSelText(std::string_view text) {
  QTextCursor cursor = textCursor();
  cursor.insertText(WithNewlines(text));
  setTextCursor(cursor);
}

TextRun RichTextBox::RunOf(const QTextCharFormat& format) const {
  // What the format leaves open comes from the box's own font and colour.
  const QFont own = document()->defaultFont();
  TextRun run;
  const QStringList families = format.fontFamilies().toStringList();
  run.fontName = ToStdString(families.isEmpty() ? own.family() : families.front());
  run.fontSize = format.fontPointSize() > 0 ? format.fontPointSize() : own.pointSizeF();
  run.color = format.foreground().style() == Qt::NoBrush ? ForeColor()
                                                         : FromQColor(format.foreground().color());
  return run;
}

std::vector<TextRun> RichTextBox::Runs() const {
  std::vector<TextRun> runs;
  const auto add = [&runs, this](const QString& text, const QTextCharFormat& format) {
    TextRun run = RunOf(format);
    run.text = ToStdString(text);
    if (!runs.empty() && runs.back().fontName == run.fontName &&
        runs.back().fontSize == run.fontSize && runs.back().color == run.color)
      runs.back().text += run.text;
    else
      runs.push_back(std::move(run));
  };
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (fragment.isValid()) add(fragment.text(), fragment.charFormat());
    }
    // A line break carries the font it was inserted in, which the block it opens keeps.
    if (const QTextBlock next = block.next(); next.isValid())
      add(QStringLiteral("\n"), next.charFormat());
  }
  return runs;
}

}  // namespace qm
