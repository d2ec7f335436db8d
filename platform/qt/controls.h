// The controls of the windows over Qt widgets: Label, TextBox, ComboBox, ListBox, CheckBox,
// CommandButton, Frame, PictureBox, Image and Shape, with their VB properties and events
// (QM_MOUSE_SIGNALS and QM_FOCUS_SIGNALS are listed in control.h).
// Values set from code behave as the user's own change: a list's ListIndex and a check box's
// Value raise Click, a text box's Text raises Change.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string>
#include <string_view>

#include "platform/qt/control.h"

namespace qm {

// A caption, word-wrapped inside the label and aligned at the top.
class Label : public ControlBase<Label, QLabel> {
  Q_OBJECT
 public:
  static constexpr bool kClickOnRelease = true;
  Label(QWidget* parent, std::string_view name);

  std::string Caption() const;
  void SetCaption(std::string_view caption);
  TextAlign Alignment() const { return alignment_; }
  void SetAlignment(TextAlign alignment);
  Border BorderStyle() const { return border_; }
  void SetBorderStyle(Border border);
  // Whether the label takes the size of its caption, unwrapped, one line for each line break,
  // whenever the caption, the font or the border changes. The label keeps its left edge, its
  // centre or its right edge, as its alignment puts the caption.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  // Everything of the design but the name and index: caption, geometry, look, visibility.
  void CopyDesignFrom(const Label& design);

 signals:
  void Click();
  QM_MOUSE_SIGNALS

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void FitCaption();

  TextAlign alignment_ = TextAlign::LeftJustify;
  Border border_ = Border::None;
  bool autoSize_ = false;
};

// The scroll bars of a multi-line text box; each shows while the text does not fit that way.
enum class ScrollBarStyle { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

// A text box, one line unless MultiLine was set. In one line, Enter raises KeyPress with 13
// and types nothing.
class TextBox : public ControlBase<TextBox, QPlainTextEdit> {
  Q_OBJECT
 public:
  static constexpr bool kClickOnRelease = true;
  // The box's own limit in one line, that of the window system's one-line text box.
  static constexpr int kOneLineLimit = 32767;
  // The longest word that a multi-line box wraps whole where it fits on a line. A text that
  // holds a longer word wraps at the box's width wherever a line is full; a word too long for
  // a line breaks there anyway.
  static constexpr int kLongestWholeWord = 1000;

  TextBox(QWidget* parent, std::string_view name);

  std::string Text() const;
  // Raises Change when the text differs from the present one. A text beyond the box's limit
  // is cut there.
  void SetText(std::string_view text);
  // The most characters the box holds; 0, as designed, is the box's own limit: 32,767 in one
  // line and none in several. A pasted text or one from code is cut at the limit, and typing
  // beyond it does nothing. Characters count as the window system counts them: one outside
  // the basic plane counts two, and is never cut in half. A new limit leaves the text as it is.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int maxLength) { maxLength_ = maxLength; }
  // Caret position and selection, in characters.
  int SelStart() const;
  void SetSelStart(int start);
  int SelLength() const;
  void SetSelLength(int length);
  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool multiLine);
  // Only a multi-line box shows them; with a horizontal one its lines no longer wrap.
  ScrollBarStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(ScrollBarStyle bars);
  bool Locked() const { return isReadOnly(); }
  void SetLocked(bool locked) { setReadOnly(locked); }
  TextAlign Alignment() const { return alignment_; }
  void SetAlignment(TextAlign alignment);
  Border BorderStyle() const { return border_; }
  void SetBorderStyle(Border border);
  void CopyDesignFrom(const TextBox& design);

 signals:
  void Change();
  void Click();
  QM_FOCUS_SIGNALS
  QM_MOUSE_SIGNALS

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  void OnTextChanged();
  void ApplyLines();
  int Limit() const;
  // The part of text that fits in place of the selection.
  QString Fitting(QString text) const;
  void KeepLayouts(int from, int added);
  void ChooseWrapping(const QString& text);

  QString lastText_;
  bool settingText_ = false;  // SetText has chosen the wrapping of the text it sets
  int maxLength_ = 0;
  bool multiLine_ = false;
  ScrollBarStyle scrollBars_ = ScrollBarStyle::None;
  TextAlign alignment_ = TextAlign::LeftJustify;
  Border border_ = Border::FixedSingle;
};

enum class ComboStyle { DropdownCombo = 0, DropdownList = 2 };

// A drop-down list (no typing) or, as DropdownCombo, a box to type in with a list below.
class ComboBox : public ControlBase<ComboBox, QComboBox> {
  Q_OBJECT
 public:
  ComboBox(QWidget* parent, std::string_view name);

  ComboStyle Style() const { return style_; }
  void SetStyle(ComboStyle style);
  // Adds an entry at the end, or before index. The selection does not move.
  void AddItem(std::string_view item, int index = -1);
  void RemoveItem(int index);
  void Clear();
  int ListCount() const { return count(); }
  std::string List(int index) const;
  // The selected entry, -1 for none. Setting another one raises Click; the user's pick raises
  // it even when it picks the selected entry.
  int ListIndex() const { return currentIndex(); }
  void SetListIndex(int index);
  // The selected entry's text ("" for none); in a DropdownCombo, the typed text.
  std::string Text() const;
  void CopyDesignFrom(const ComboBox& design);

 signals:
  void Click();
  void Change();  // typing in a DropdownCombo
  QM_FOCUS_SIGNALS
  QM_MOUSE_SIGNALS

 private:
  // Changes the entries without the text changes that Qt makes on its own raising Change.
  void Quietly(const auto& change);

  ComboStyle style_ = ComboStyle::DropdownCombo;
  bool quiet_ = false;
};

// A plain list with at most one selected entry. Once an entry is selected the user can select
// another but never none (a Ctrl+click or Ctrl+Space on the selected entry keeps it); code can.
class ListBox : public ControlBase<ListBox, QListWidget> {
  Q_OBJECT
 public:
  ListBox(QWidget* parent, std::string_view name);

  void AddItem(std::string_view item, int index = -1);
  void RemoveItem(int index);
  void Clear();
  int ListCount() const { return count(); }
  std::string List(int index) const;
  // The selected entry, -1 for none. Setting another one raises Click.
  int ListIndex() const { return listIndex_; }
  void SetListIndex(int index);
  std::string Text() const;
  void CopyDesignFrom(const ListBox& design);

 signals:
  void Click();
  QM_FOCUS_SIGNALS
  QM_MOUSE_SIGNALS

 protected:
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override;

 private:
  void OnSelectionChanged();
  void Quietly(const auto& change);

  int listIndex_ = -1;
  bool quiet_ = false;
};

// A check box whose Value is 0 (clear), 1 (ticked) or 2 (greyed). A change of Value, by the
// user or from code, raises Click.
class CheckBox : public ControlBase<CheckBox, QCheckBox> {
  Q_OBJECT
 public:
  CheckBox(QWidget* parent, std::string_view name);

  std::string Caption() const;
  void SetCaption(std::string_view caption);
  int Value() const;
  void SetValue(int value);
  void CopyDesignFrom(const CheckBox& design);

 signals:
  void Click();
  QM_FOCUS_SIGNALS
  QM_MOUSE_SIGNALS
};

class CommandButton : public ControlBase<CommandButton, QPushButton> {
  Q_OBJECT
 public:
  CommandButton(QWidget* parent, std::string_view name);

  std::string Caption() const;
  void SetCaption(std::string_view caption);
  void CopyDesignFrom(const CommandButton& design);

 signals:
  void Click();
  QM_FOCUS_SIGNALS
  QM_MOUSE_SIGNALS
};

// A container of other controls; with a border it shows its caption at the top left.
class Frame : public ControlBase<Frame, QFrame> {
  Q_OBJECT
 public:
  static constexpr bool kClickOnRelease = true;
  Frame(QWidget* parent, std::string_view name);

  std::string Caption() const { return caption_; }
  void SetCaption(std::string_view caption);
  Border BorderStyle() const { return border_; }
  void SetBorderStyle(Border border);
  void CopyDesignFrom(const Frame& design);

 signals:
  void Click();
  QM_MOUSE_SIGNALS

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::string caption_;
  Border border_ = Border::FixedSingle;
};

// The picture and the single border that PictureBox and Image draw.
class PictureParts {
 public:
  const QPixmap& Picture() const { return picture_; }
  void SetPicture(const QPixmap& picture);
  Border BorderStyle() const { return border_; }
  void SetBorderStyle(Border border);

 protected:
  PictureParts(QWidget& widget, Border border) : widget_(widget), border_(border) {}
  // The picture at the top left, or stretched over the control, then the border.
  void PaintPicture(bool stretch);
  void CopyPictureFrom(const PictureParts& design);

 private:
  QWidget& widget_;
  QPixmap picture_;
  Border border_;
};

// A container with a back colour and a picture drawn at its top left, unscaled.
class PictureBox : public ControlBase<PictureBox, QFrame>, public PictureParts {
  Q_OBJECT
 public:
  static constexpr bool kClickOnRelease = true;
  PictureBox(QWidget* parent, std::string_view name);
  void CopyDesignFrom(const PictureBox& design);

 signals:
  void Click();
  QM_MOUSE_SIGNALS

 protected:
  void paintEvent(QPaintEvent*) override { PaintPicture(false); }
};

// A picture, at its own size or stretched over the control.
class Image : public ControlBase<Image, QWidget>, public PictureParts {
  Q_OBJECT
 public:
  static constexpr bool kClickOnRelease = true;
  Image(QWidget* parent, std::string_view name);

  bool Stretch() const { return stretch_; }
  void SetStretch(bool stretch);
  void CopyDesignFrom(const Image& design);

 signals:
  void Click();
  QM_MOUSE_SIGNALS

 protected:
  void paintEvent(QPaintEvent*) override { PaintPicture(stretch_); }

 private:
  bool stretch_ = false;
};

enum class ShapeKind { Rectangle = 0, RoundedRectangle = 4 };
enum class LineStyle { Transparent = 0, Solid = 1, Dash = 2, Dot = 3, DashDot = 4, DashDotDot = 5 };
enum class FillMode { Solid = 0, Transparent = 1 };

// A drawn rectangle: its back colour when opaque, its fill colour when FillStyle is solid, then
// its border. A shape takes no mouse input; the pointer reaches what lies under it.
class Shape : public ControlBase<Shape, QWidget> {
  Q_OBJECT
 public:
  Shape(QWidget* parent, std::string_view name);

  ShapeKind Kind() const { return kind_; }
  void SetKind(ShapeKind kind);
  FillMode FillStyle() const { return fillStyle_; }
  void SetFillStyle(FillMode style);
  Color FillColor() const { return fillColor_; }
  void SetFillColor(Color color);
  Color BorderColor() const { return borderColor_; }
  void SetBorderColor(Color color);
  // In pixels, as the border is drawn.
  int BorderWidth() const { return borderWidth_; }
  void SetBorderWidth(int width);
  LineStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(LineStyle style);
  void CopyDesignFrom(const Shape& design);

 protected:
  void ApplyColors() override { update(); }
  void paintEvent(QPaintEvent* event) override;

 private:
  ShapeKind kind_ = ShapeKind::Rectangle;
  FillMode fillStyle_ = FillMode::Transparent;
  Color fillColor_ = kBlack;
  Color borderColor_ = kBlack;
  int borderWidth_ = 1;
  LineStyle borderStyle_ = LineStyle::Solid;
};

}  // namespace qm
