/*
 * ControlCore keeps a control's design state (geometry in twips, colours, back style, enabled and
 * visible flags) and mirrors each change onto the Qt widget it wraps, while the free functions
 * turn Qt mouse and key events into button, shift and key-code numbers. Each geometry setter
 * stores its fields and then calls ApplyGeometry, which converts twips to pixels. Each colour
 * setter stores its field and then calls ApplyColors, which rebuilds the palette from all stored
 * colour fields. Font properties have no fields of their own; they are read from and changed on
 * the widget's font. CopyCoreFrom copies another control's design state and applies it again.
 */
#include "platform/qt/control.h"

#include <QFont>
#include <QPalette>
#include <algorithm>

#include "platform/qt/twips.h"

namespace qm {

// Geometry is applied before any setter runs, so the widget starts at the pixel rectangle of the
// initial stored values.
ControlCore::ControlCore(QWidget& widget, std::string_view name) : widget_(widget), name_(name) {
  widget_.setObjectName(ToQString(name_));
  ApplyGeometry();
  // A control is visible unless its design says otherwise; its window shows it.
  widget_.setVisible(true);
}

// name_ keeps the bare name, so the object name is always the name plus one suffix: name "Cell"
// with index 3 gives "Cell(3)", and a later SetIndex(4) gives "Cell(4)", not "Cell(3)(4)".
void ControlCore::SetIndex(int index) {
  index_ = index;
  widget_.setObjectName(ToQString(name_ + "(" + std::to_string(index) + ")"));
}

void ControlCore::SetLeft(double left) {
  left_ = left;
  ApplyGeometry();
}

void ControlCore::SetTop(double top) {
  top_ = top;
  ApplyGeometry();
}

void ControlCore::SetWidth(double width) {
  width_ = width;
  ApplyGeometry();
}

void ControlCore::SetHeight(double height) {
  height_ = height;
  ApplyGeometry();
}

void ControlCore::Move(double left, double top) {
  left_ = left;
  top_ = top;
  ApplyGeometry();
}

void ControlCore::Move(double left, double top, double width, double height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  ApplyGeometry();
}

// The size comes from the difference of the converted edges rather than from converting the width,
// so two controls whose twip edges meet also meet in pixels. A negative width or height gives a
// size of 0.
void ControlCore::ApplyGeometry() {
  const int x0 = TwipsToPixelsX(left_);
  const int y0 = TwipsToPixelsY(top_);
  const int x1 = TwipsToPixelsX(left_ + width_);
  const int y1 = TwipsToPixelsY(top_ + height_);
  widget_.setGeometry(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

void ControlCore::SetVisible(bool visible) {
  visible_ = visible;
  widget_.setVisible(visible);
}

void ControlCore::SetEnabled(bool enabled) {
  enabled_ = enabled;
  widget_.setEnabled(enabled);
}

std::string ControlCore::ToolTipText() const {
  return ToStdString(widget_.toolTip());
}

void ControlCore::SetToolTipText(std::string_view text) {
  widget_.setToolTip(ToQString(text));
}

// Position 0 brings the widget to the front; any other value sends it to the back.
void ControlCore::ZOrder(int position) {
  if (position == 0)
    widget_.raise();
  else
    widget_.lower();
}

void ControlCore::SetFocus() {
  widget_.setFocus(Qt::OtherFocusReason);
}

void ControlCore::SetForeColor(Color color) {
  foreColor_ = color;
  ApplyColors();
}

// Until a back colour is set, this reports the widget's current Window colour from its palette.
Color ControlCore::BackColor() const {
  return hasBackColor_ ? backColor_ : FromQColor(widget_.palette().color(QPalette::Window));
}

void ControlCore::SetBackColor(Color color) {
  backColor_ = color;
  hasBackColor_ = true;
  ApplyColors();
}

void ControlCore::SetBackStyle(BackMode style) {
  backStyle_ = style;
  ApplyColors();
}

void ControlCore::ApplyColors() {
  QPalette palette = widget_.palette();
  // Only the active and inactive groups: a disabled control keeps the greyed text of its style.
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      palette.setColor(group, role, ToQColor(foreColor_));
  }
  // The back colour is set for every colour group, the disabled one included, unlike the fore
  // colour above.
  if (hasBackColor_) {
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
      palette.setColor(role, ToQColor(backColor_));
  }
  widget_.setPalette(palette);
  // The background is filled only for an explicitly set back colour with an opaque style;
  // otherwise the palette changes, but Qt does not paint the widget's background.
  widget_.setAutoFillBackground(hasBackColor_ && backStyle_ == BackMode::Opaque);
  widget_.update();
}

std::string ControlCore::FontName() const {
  return ToStdString(widget_.font().family());
}
double ControlCore::FontSize() const {
  return widget_.font().pointSizeF();
}
bool ControlCore::FontBold() const {
  return widget_.font().bold();
}
bool ControlCore::FontUnderline() const {
  return widget_.font().underline();
}

// The font is copied, changed and set back, so one property changes while the others stay. setFont
// also marks the widget's font as explicitly set, which CopyCoreFrom tests.
void ControlCore::ChangeFont(const auto& change) {
  QFont font = widget_.font();
  change(font);
  widget_.setFont(font);
}

void ControlCore::SetFont(const FontSpec& spec) {
  ChangeFont([&spec](QFont& font) {
    font.setFamily(ToQString(spec.name));
    font.setPointSizeF(spec.size);
    font.setBold(spec.bold);
    font.setUnderline(spec.underline);
  });
}

void ControlCore::SetFontName(std::string_view name) {
  ChangeFont([name](QFont& font) { font.setFamily(ToQString(name)); });
}

void ControlCore::SetFontSize(double points) {
  ChangeFont([points](QFont& font) { font.setPointSizeF(points); });
}

void ControlCore::SetFontBold(bool bold) {
  ChangeFont([bold](QFont& font) { font.setBold(bold); });
}

void ControlCore::SetFontUnderline(bool underline) {
  ChangeFont([underline](QFont& font) { font.setUnderline(underline); });
}

void ControlCore::CopyCoreFrom(const ControlCore& design) {
  left_ = design.left_;
  top_ = design.top_;
  width_ = design.width_;
  height_ = design.height_;
  ApplyGeometry();
  foreColor_ = design.foreColor_;
  backColor_ = design.backColor_;
  hasBackColor_ = design.hasBackColor_;
  backStyle_ = design.backStyle_;
  ApplyColors();
  // A design whose font was never set explicitly leaves this widget's font alone, so it keeps the
  // font it inherits.
  if (design.widget_.testAttribute(Qt::WA_SetFont)) widget_.setFont(design.widget_.font());
  widget_.setToolTip(design.widget_.toolTip());
  // These go through the setters so the widget follows the copied flags as well as the fields.
  SetEnabled(design.enabled_);
  SetVisible(design.visible_);
}

MouseArgs ToMouseArgs(const QMouseEvent& event, const QWidget& control) {
  int button = 0;
  // A move reports every button held down; a press or release reports only the button that
  // changed.
  const Qt::MouseButtons buttons =
      event.type() == QEvent::MouseMove ? event.buttons() : Qt::MouseButtons(event.button());
  if (buttons.testFlag(Qt::LeftButton)) button |= kLeftButton;
  if (buttons.testFlag(Qt::RightButton)) button |= kRightButton;
  if (buttons.testFlag(Qt::MiddleButton)) button |= kMiddleButton;
  // The position is mapped into the given control's own coordinates, which need not be those of
  // the widget that received the event, and is then scaled to twips.
  const QPointF inside = control.mapFromGlobal(event.globalPosition());
  return {button, ToShiftState(event.modifiers()), inside.x() * TwipsPerPixelX(),
          inside.y() * TwipsPerPixelY()};
}

int ToShiftState(Qt::KeyboardModifiers modifiers) {
  int shift = 0;
  if (modifiers.testFlag(Qt::ShiftModifier)) shift |= kShiftMask;
  if (modifiers.testFlag(Qt::ControlModifier)) shift |= kCtrlMask;
  if (modifiers.testFlag(Qt::AltModifier)) shift |= kAltMask;
  return shift;
}

// Enter and Return give 13, Backspace 8 and Escape 27; both tab keys give 0. Any other key gives
// the first UTF-16 unit of its text, or 0 when it has no text.
int ToKeyAscii(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0;
    default: break;
  }
  const QString text = event.text();
  return text.isEmpty() ? 0 : text.at(0).unicode();
}

// The codes 13, 8 and 27 map back to their keys, and a printable code takes the key of its
// upper-case character. Any other code gets Key_unknown, and the event's text is always that one
// character.
QKeyEvent WithKeyAscii(const QKeyEvent& event, int keyAscii) {
  int key = Qt::Key_unknown;
  if (keyAscii == 13) key = Qt::Key_Return;
  if (keyAscii == 8) key = Qt::Key_Backspace;
  if (keyAscii == 27) key = Qt::Key_Escape;
  const QChar typed(static_cast<char16_t>(keyAscii));
  if (key == Qt::Key_unknown && typed.isPrint()) key = QChar(typed).toUpper().unicode();
  return QKeyEvent(event.type(), key, event.modifiers(), QString(typed));
}

}  // namespace qm
