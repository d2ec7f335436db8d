#include "platform/qt/controls.h"

#include <QAbstractTextDocumentLayout>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <limits>
#include <memory>

#include "platform/qt/text_selection.h"
#include "platform/qt/twips.h"

namespace qm {

namespace {

Qt::Alignment ToQtAlignment(TextAlign alignment) {
  switch (alignment) {
    case TextAlign::RightJustify: return Qt::AlignRight;
    case TextAlign::Center: return Qt::AlignHCenter;
    case TextAlign::LeftJustify: break;
  }
  return Qt::AlignLeft;
}

// Where a text is cut to hold at most limit characters: never between the two halves of a
// character outside the basic plane.
qsizetype CutPosition(const QString& text, qsizetype limit) {
  if (text.size() <= limit) return text.size();
  return limit > 0 && text.at(limit - 1).isHighSurrogate() ? limit - 1 : limit;
}

// Whether a key types its text, as Qt's text boxes decide it: a printable character without
// Ctrl.
bool TypesText(const QKeyEvent& event) {
  const QString text = event.text();
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
    return false;
  return !text.isEmpty() && text.at(0).isPrint();
}

// Whether a line may end after a character: after a blank, but not after a no-break space.
bool EndsWord(QChar c) {
  return c.isSpace() && c.decompositionTag() != QChar::NoBreak;
}

// Whether a text holds a word, a stretch of characters between the places where a line may
// end, longer than longest characters.
bool HoldsWordLongerThan(const QString& text, qsizetype longest) {
  qsizetype word = 0;
  for (const QChar c : text) {
    word = EndsWord(c) ? 0 : word + 1;
    if (word > longest) return true;
  }
  return false;
}

// The single border of a box, drawn inside its edge.
void DrawSingleBorder(QPainter& painter, const QRect& rect, const QColor& color) {
  if (rect.width() <= 0 || rect.height() <= 0) return;
  painter.setPen(QPen(color, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

}  // namespace

// ---- Label

Label::Label(QWidget* parent, std::string_view name) : ControlBase(parent, name) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  SetAlignment(TextAlign::LeftJustify);
}

std::string Label::Caption() const {
  return ToStdString(text());
}

void Label::SetCaption(std::string_view caption) {
  setText(ToQString(caption));
  FitCaption();
}

void Label::SetAlignment(TextAlign alignment) {
  alignment_ = alignment;
  setAlignment(ToQtAlignment(alignment) | Qt::AlignTop);
}

void Label::SetBorderStyle(Border border) {
  border_ = border;
  setFrameStyle(border == Border::FixedSingle ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
  FitCaption();
}

void Label::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  setWordWrap(!autoSize);
  FitCaption();
}

void Label::FitCaption() {
  if (!autoSize_) return;
  // One pixel more than the caption needs: the edges are rounded to pixels one by one, which
  // may take one away.
  const QSize size = sizeHint() + QSize(1, 1);
  const double width = size.width() * TwipsPerPixelX();
  double left = Left();
  if (alignment_ == TextAlign::Center) left += (Width() - width) / 2;
  if (alignment_ == TextAlign::RightJustify) left += Width() - width;
  Move(left, Top(), width, size.height() * TwipsPerPixelY());
}

void Label::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) FitCaption();
}

void Label::CopyDesignFrom(const Label& design) {
  CopyCoreFrom(design);
  SetCaption(design.Caption());
  SetAlignment(design.alignment_);
  SetBorderStyle(design.border_);
  SetAutoSize(design.autoSize_);
}

// ---- TextBox

TextBox::TextBox(QWidget* parent, std::string_view name) : ControlBase(parent, name) {
  RelayMouseFrom(viewport());
  setTabChangesFocus(true);
  document()->setDocumentMargin(2);
  SetMultiLine(false);
  SetBorderStyle(Border::FixedSingle);
  connect(this, &QPlainTextEdit::textChanged, this, &TextBox::OnTextChanged);
  // The document reports a change before it lays the changed lines out.
  connect(document(), &QTextDocument::contentsChange, this, [this](int from, int, int added) {
    // The raw text keeps its no-break spaces, which the plain text turns into blanks.
    if (!settingText_) ChooseWrapping(document()->toRawText());
    KeepLayouts(from, added);
  });
}

std::string TextBox::Text() const {
  return ToStdString(toPlainText());
}

void TextBox::SetText(std::string_view text) {
  QString value = ToQString(text);
  value.truncate(CutPosition(value, Limit()));
  if (value == toPlainText()) return;
  // Qt reports the old text's removal first, and lays the new text out before it reports it.
  // Wrapping anywhere is cheap for any text: it holds while the text is replaced when the old
  // or the new text needs it, and the new text's own wrapping follows once it is in place.
  if (HoldsWordLongerThan(value, kLongestWholeWord)) setWordWrapMode(QTextOption::WrapAnywhere);
  {
    const QScopedValueRollback settingText(settingText_, true);
    setPlainText(value);
  }
  ChooseWrapping(value);
}

int TextBox::Limit() const {
  if (maxLength_ > 0) return maxLength_;
  return multiLine_ ? std::numeric_limits<int>::max() : kOneLineLimit;
}

QString TextBox::Fitting(QString text) const {
  const QTextCursor cursor = textCursor();
  const qsizetype length = document()->characterCount() - 1;  // the last paragraph's end
  const qsizetype kept = length - (cursor.selectionEnd() - cursor.selectionStart());
  text.truncate(CutPosition(text, std::max<qsizetype>(Limit() - kept, 0)));
  return text;
}

// The caret blinks by asking the line for the caret's place and drawing it again. Qt keeps
// no analysis of a line between such uses, so every blink would analyse and shape the whole
// line afresh, which in a long text keeps the program busy while it waits. The box's lines
// keep theirs until the text changes.
void TextBox::KeepLayouts(int from, int added) {
  for (QTextBlock block = document()->findBlock(from);
       block.isValid() && block.position() <= from + added; block = block.next())
    block.layout()->setCacheEnabled(true);
}

// To wrap at a word boundary, Qt measures a word that does not fit on the line up to its end,
// and then, if the word is longer than the line, breaks it wherever the line is full. It
// measures that word afresh for every line it fills, so a word of n characters takes work of
// n squared: a paste of a million characters without a blank kept the window busy for most of
// a minute. A text that holds a word too long to be measured line by line wraps anywhere.
void TextBox::ChooseWrapping(const QString& text) {
  setWordWrapMode(HoldsWordLongerThan(text, kLongestWholeWord)
                      ? QTextOption::WrapAnywhere
                      : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void TextBox::OnTextChanged() {
  // Qt also reports changes of layout and format; only a different text is a Change.
  const QString text = toPlainText();
  if (text == lastText_) return;
  lastText_ = text;
  emit Change();
}

int TextBox::SelStart() const {
  return SelStartOf(textCursor());
}

void TextBox::SetSelStart(int start) {
  setTextCursor(WithSelStart(textCursor(), start));
}

int TextBox::SelLength() const {
  return SelLengthOf(textCursor());
}

void TextBox::SetSelLength(int length) {
  setTextCursor(WithSelLength(textCursor(), length));
}

void TextBox::SetMultiLine(bool multiLine) {
  multiLine_ = multiLine;
  ApplyLines();
}

void TextBox::SetScrollBars(ScrollBarStyle bars) {
  scrollBars_ = bars;
  ApplyLines();
}

void TextBox::ApplyLines() {
  const bool vertical = multiLine_ && (scrollBars_ == ScrollBarStyle::Vertical ||
                                       scrollBars_ == ScrollBarStyle::Both);
  const bool horizontal = multiLine_ && (scrollBars_ == ScrollBarStyle::Horizontal ||
                                         scrollBars_ == ScrollBarStyle::Both);
  setLineWrapMode(multiLine_ && !horizontal ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void TextBox::SetAlignment(TextAlign alignment) {
  alignment_ = alignment;
  QTextOption option = document()->defaultTextOption();
  option.setAlignment(ToQtAlignment(alignment));
  document()->setDefaultTextOption(option);
}

void TextBox::SetBorderStyle(Border border) {
  border_ = border;
  setFrameStyle(border == Border::FixedSingle ? QFrame::StyledPanel | QFrame::Sunken
                                              : QFrame::NoFrame);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && !multiLine_) {
    event->accept();
    return;
  }
  // A key that types a character, or a line break in several lines, where the box is full.
  const QString typed = enter ? QStringLiteral("\n") : event->text();
  if (!isReadOnly() && (enter || TypesText(*event)) && Fitting(typed).size() < typed.size()) {
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
  const QString fitting = Fitting(event->commitString());
  if (fitting.size() == event->commitString().size()) {
    QPlainTextEdit::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent cut(event->preeditString(), event->attributes());
  cut.setCommitString(fitting, event->replacementStart(), event->replacementLength());
  QPlainTextEdit::inputMethodEvent(&cut);
}

void TextBox::insertFromMimeData(const QMimeData* source) {
  if (!source->hasText()) {
    QPlainTextEdit::insertFromMimeData(source);
    return;
  }
  QString text = source->text();
  if (!multiLine_) {
    // A pasted text with line breaks stays on the one line.
    text.remove(QLatin1Char('\r'));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  }
  const QString fitting = Fitting(text);
  if (multiLine_ && fitting.size() == text.size()) {
    QPlainTextEdit::insertFromMimeData(source);
    return;
  }
  insertPlainText(fitting);
}

void TextBox::CopyDesignFrom(const TextBox& design) {
  CopyCoreFrom(design);
  SetMaxLength(design.maxLength_);
  SetMultiLine(design.multiLine_);
  SetScrollBars(design.scrollBars_);
  SetLocked(design.Locked());
  SetAlignment(design.alignment_);
  SetBorderStyle(design.border_);
  SetText(design.Text());
}

// ---- ComboBox

ComboBox::ComboBox(QWidget* parent, std::string_view name) : ControlBase(parent, name) {
  SetStyle(ComboStyle::DropdownCombo);
  // Every pick of the user is a Click, also of the entry already selected; a selection from
  // code is one when it changes (SetListIndex).
  connect(this, &QComboBox::activated, this, [this] { emit Click(); });
  connect(this, &QComboBox::editTextChanged, this, [this] {
    if (!quiet_ && style_ == ComboStyle::DropdownCombo) emit Change();
  });
}

void ComboBox::Quietly(const auto& change) {
  const bool wasQuiet = quiet_;
  quiet_ = true;
  change();
  quiet_ = wasQuiet;
}

void ComboBox::SetStyle(ComboStyle style) {
  style_ = style;
  Quietly([this] {
    const int selected = currentIndex();
    setEditable(style_ == ComboStyle::DropdownCombo);
    setInsertPolicy(QComboBox::NoInsert);
    setCurrentIndex(selected);
  });
  if (lineEdit()) RelayMouseFrom(lineEdit());
}

void ComboBox::AddItem(std::string_view item, int index) {
  Quietly([&] {
    const int selected = currentIndex();
    const int at = index < 0 || index > count() ? count() : index;
    insertItem(at, ToQString(item));
    // Qt selects the first entry of an empty list on its own; the selection stays as it was.
    setCurrentIndex(selected < 0 ? -1 : (at <= selected ? selected + 1 : selected));
  });
}

void ComboBox::RemoveItem(int index) {
  if (index < 0 || index >= count()) return;
  const int selected = currentIndex();
  Quietly([&] {
    removeItem(index);
    setCurrentIndex(index == selected ? -1 : (index < selected ? selected - 1 : selected));
  });
}

void ComboBox::Clear() {
  Quietly([this] { clear(); });
}

std::string ComboBox::List(int index) const {
  return ToStdString(itemText(index));
}

void ComboBox::SetListIndex(int index) {
  const int selected = index >= 0 && index < count() ? index : -1;
  if (selected == currentIndex()) return;
  setCurrentIndex(selected);
  emit Click();
}

std::string ComboBox::Text() const {
  return style_ == ComboStyle::DropdownCombo ? ToStdString(currentText())
                                             : (currentIndex() < 0 ? "" : List(currentIndex()));
}

void ComboBox::CopyDesignFrom(const ComboBox& design) {
  CopyCoreFrom(design);
  SetStyle(design.style_);
  Quietly([&] {
    for (int i = 0; i < design.ListCount(); ++i) AddItem(design.List(i));
  });
}

// ---- ListBox

ListBox::ListBox(QWidget* parent, std::string_view name) : ControlBase(parent, name) {
  RelayMouseFrom(viewport());
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QListWidget::itemSelectionChanged, this, &ListBox::OnSelectionChanged);
}

void ListBox::Quietly(const auto& change) {
  const bool wasQuiet = quiet_;
  quiet_ = true;
  change();
  quiet_ = wasQuiet;
  // The selection is read afresh; only a change seen outside a quiet edit raises Click.
  const QList<QListWidgetItem*> selected = selectedItems();
  listIndex_ = selected.isEmpty() ? -1 : row(selected.front());
}

void ListBox::OnSelectionChanged() {
  if (quiet_) return;
  const QList<QListWidgetItem*> selected = selectedItems();
  const int index = selected.isEmpty() ? -1 : row(selected.front());
  if (index == listIndex_) return;
  listIndex_ = index;
  emit Click();
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex& index,
                                                              const QEvent* event) const {
  // The user's input never takes the selection away, it only moves it: input on the blank
  // part below the entries, or one that would deselect or toggle, changes nothing.
  if (!index.isValid()) return QItemSelectionModel::NoUpdate;
  const QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
  if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
    return QItemSelectionModel::NoUpdate;
  return command;
}

void ListBox::AddItem(std::string_view item, int index) {
  Quietly([&] { insertItem(index < 0 || index > count() ? count() : index, ToQString(item)); });
}

void ListBox::RemoveItem(int index) {
  if (index < 0 || index >= count()) return;
  Quietly([&] { std::unique_ptr<QListWidgetItem> removed(takeItem(index)); });
}

void ListBox::Clear() {
  Quietly([this] { clear(); });
}

std::string ListBox::List(int index) const {
  const QListWidgetItem* entry = item(index);
  return entry ? ToStdString(entry->text()) : "";
}

void ListBox::SetListIndex(int index) {
  if (index >= 0 && index < count()) {
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
  } else {
    clearSelection();
  }
}

std::string ListBox::Text() const {
  return listIndex_ < 0 ? "" : List(listIndex_);
}

void ListBox::CopyDesignFrom(const ListBox& design) {
  CopyCoreFrom(design);
  for (int i = 0; i < design.ListCount(); ++i) AddItem(design.List(i));
}

// ---- CheckBox

CheckBox::CheckBox(QWidget* parent, std::string_view name) : ControlBase(parent, name) {
  connect(this, &QCheckBox::stateChanged, this, [this] { emit Click(); });
}

std::string CheckBox::Caption() const {
  return ToStdString(text());
}

void CheckBox::SetCaption(std::string_view caption) {
  setText(ToQString(caption));
}

int CheckBox::Value() const {
  switch (checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    case Qt::Unchecked: break;
  }
  return 0;
}

void CheckBox::SetValue(int value) {
  // Grayed is a state that code sets; once code sets another value the user's clicks go
  // between cleared and ticked again.
  setTristate(value == 2);
  setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox::CopyDesignFrom(const CheckBox& design) {
  CopyCoreFrom(design);
  SetCaption(design.Caption());
  const QSignalBlocker quiet(this);  // a copied design is no click
  SetValue(design.Value());
}

// ---- CommandButton

CommandButton::CommandButton(QWidget* parent, std::string_view name) : ControlBase(parent, name) {
  connect(this, &QPushButton::clicked, this, [this] { emit Click(); });
}

std::string CommandButton::Caption() const {
  return ToStdString(text());
}

void CommandButton::SetCaption(std::string_view caption) {
  setText(ToQString(caption));
}

void CommandButton::CopyDesignFrom(const CommandButton& design) {
  CopyCoreFrom(design);
  SetCaption(design.Caption());
}

// ---- Frame

Frame::Frame(QWidget* parent, std::string_view name) : ControlBase(parent, name) {}

void Frame::SetCaption(std::string_view caption) {
  caption_ = caption;
  update();
}

void Frame::SetBorderStyle(Border border) {
  border_ = border;
  update();
}

void Frame::paintEvent(QPaintEvent*) {
  if (border_ == Border::None) return;
  QPainter painter(this);
  const QFontMetrics metrics(font());
  // The border runs through the middle of the caption's line; the caption breaks it.
  const int lineY = metrics.height() / 2;
  DrawSingleBorder(painter, rect().adjusted(0, lineY, 0, 0), palette().color(QPalette::Mid));
  if (caption_.empty()) return;
  const QString caption = ToQString(caption_);
  const QRect textRect(8, 0, metrics.horizontalAdvance(caption) + 4, metrics.height());
  painter.fillRect(textRect, palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(textRect, Qt::AlignCenter, caption);
}

void Frame::CopyDesignFrom(const Frame& design) {
  CopyCoreFrom(design);
  SetCaption(design.caption_);
  SetBorderStyle(design.border_);
}

// ---- PictureBox and Image

void PictureParts::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  widget_.update();
}

void PictureParts::SetBorderStyle(Border border) {
  border_ = border;
  widget_.update();
}

void PictureParts::PaintPicture(bool stretch) {
  QPainter painter(&widget_);
  if (!picture_.isNull()) {
    if (stretch)
      painter.drawPixmap(widget_.rect(), picture_);
    else
      painter.drawPixmap(0, 0, picture_);
  }
  if (border_ == Border::FixedSingle)
    DrawSingleBorder(painter, widget_.rect(), widget_.palette().color(QPalette::Dark));
}

void PictureParts::CopyPictureFrom(const PictureParts& design) {
  SetPicture(design.picture_);
  SetBorderStyle(design.border_);
}

PictureBox::PictureBox(QWidget* parent, std::string_view name)
    : ControlBase(parent, name), PictureParts(*this, Border::FixedSingle) {}

void PictureBox::CopyDesignFrom(const PictureBox& design) {
  CopyCoreFrom(design);
  CopyPictureFrom(design);
}

Image::Image(QWidget* parent, std::string_view name)
    : ControlBase(parent, name), PictureParts(*this, Border::None) {
  SetBackStyle(BackMode::Transparent);
}

void Image::SetStretch(bool stretch) {
  stretch_ = stretch;
  update();
}

void Image::CopyDesignFrom(const Image& design) {
  CopyCoreFrom(design);
  CopyPictureFrom(design);
  SetStretch(design.stretch_);
}

// ---- Shape

Shape::Shape(QWidget* parent, std::string_view name) : ControlBase(parent, name) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  SetBackStyle(BackMode::Transparent);
}

void Shape::SetKind(ShapeKind kind) {
  kind_ = kind;
  update();
}

void Shape::SetFillStyle(FillMode style) {
  fillStyle_ = style;
  update();
}

void Shape::SetFillColor(Color color) {
  fillColor_ = color;
  update();
}

void Shape::SetBorderColor(Color color) {
  borderColor_ = color;
  update();
}

void Shape::SetBorderWidth(int width) {
  borderWidth_ = std::max(1, width);
  update();
}

void Shape::SetBorderStyle(LineStyle style) {
  borderStyle_ = style;
  update();
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, kind_ == ShapeKind::RoundedRectangle);
  // The border lies inside the control's rectangle, as wide as BorderWidth.
  const bool bordered = borderStyle_ != LineStyle::Transparent;
  const double inset = bordered ? borderWidth_ / 2.0 : 0.0;
  const QRectF outline = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
  const double radius = std::min(outline.width(), outline.height()) / 6.0;
  const auto drawOutline = [&] {
    if (kind_ == ShapeKind::RoundedRectangle)
      painter.drawRoundedRect(outline, radius, radius);
    else
      painter.drawRect(outline);
  };
  painter.setPen(Qt::NoPen);
  if (BackStyle() == BackMode::Opaque) {
    painter.setBrush(ToQColor(BackColor()));
    drawOutline();
  }
  if (fillStyle_ == FillMode::Solid) {
    painter.setBrush(ToQColor(fillColor_));
    drawOutline();
  }
  if (!bordered) return;
  static constexpr Qt::PenStyle kPenStyles[] = {Qt::NoPen,   Qt::SolidLine,   Qt::DashLine,
                                                Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
  QPen pen(ToQColor(borderColor_), borderWidth_);
  pen.setStyle(kPenStyles[static_cast<int>(borderStyle_)]);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  drawOutline();
}

void Shape::CopyDesignFrom(const Shape& design) {
  CopyCoreFrom(design);
  kind_ = design.kind_;
  fillStyle_ = design.fillStyle_;
  fillColor_ = design.fillColor_;
  borderColor_ = design.borderColor_;
  borderWidth_ = design.borderWidth_;
  borderStyle_ = design.borderStyle_;
  update();
}

}  // namespace qm
