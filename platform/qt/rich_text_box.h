// A rich text box: formatted text in runs of font name, size and colour, written from code at
// the caret with the font chosen for the selection; the user can select and copy the text
// but not edit it. The Details page holds its report in one.
#pragma once

#include <QTextEdit>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qt/control.h"

namespace qm {

// A stretch of text in one font, as the box holds it. Line breaks read as "\n".
struct TextRun {
  std::string text;
  std::string fontName;
  double fontSize = 0;  // points
  Color color;

  friend bool operator==(const TextRun&, const TextRun&) = default;
};
// For test messages: the run's font, size, colour and text.
std::string DescribeRun(const TextRun& run);

class RichTextBox : public ControlBase<RichTextBox, QTextEdit> {
  Q_OBJECT
 public:
  static constexpr bool kClickOnRelease = true;
  RichTextBox(QWidget* parent, std::string_view name);

  // The whole text, each line break as "\n". Setting it replaces everything; "" clears the
  // box, and the text inserted next takes the box's own font again.
  std::string Text() const;
  void SetText(std::string_view text);

  // Caret position and selection, in characters (a line break counts one).
  int SelStart() const;
  void SetSelStart(int start);
  int SelLength() const;
  void SetSelLength(int length);

  // The font of the selection, which at the caret is the font of the text inserted next.
  std::string SelFontName() const;
  void SetSelFontName(std::string_view name);
  double SelFontSize() const;
  void SetSelFontSize(double points);
  Color SelColor() const;
  void SetSelColor(Color color);

  // Inserts text at the caret in the selection's font, replacing the selection, and leaves
  // the caret after it. CR LF, a lone CR and a lone LF each break the line once.
  void SetSelText(std::string_view text);
  // Whether long lines wrap at the box's width (the default) or scroll sideways.
  void SetWordWrap(bool wrap);
  // Shows the text from its first line and first column; the caret and the selection stay.
  void ScrollToTop();

  // The text in stretches of one font, in order; neighbours always differ in font.
  std::vector<TextRun> Runs() const;

 signals:
  void Click();
  QM_FOCUS_SIGNALS
  QM_MOUSE_SIGNALS

 private:
  TextRun RunOf(const QTextCharFormat& format) const;
  void MergeSelFormat(const QTextCharFormat& change);
};

}  // namespace qm
