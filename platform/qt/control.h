// What every control shares: its name in the windows ("lblCards(12)"), geometry in twips,
// visibility, colours, font, tool tip and z-order, and the VB events (MouseDown, MouseMove,
// MouseUp, Click, GotFocus, LostFocus, KeyPress) raised from Qt's input events.
#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QString>
#include <QWidget>
#include <string>
#include <string_view>
#include <utility>

#include "platform/qt/color.h"
#include "platform/qt/events.h"

namespace qm {

// Mouse buttons and Shift states as the mouse events pass them.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

// The signals of the mouse events, for every control that takes the mouse (Button and Shift as
// above, X and Y in twips inside the control; MouseLeave when the pointer has left the control,
// wherever it went), and of the focus and key events, for the controls that take the focus
// (KeyPress may change KeyAscii, or set it to 0 to drop the key).
#define QM_MOUSE_SIGNALS                                     \
  void MouseDown(int Button, int Shift, double X, double Y); \
  void MouseMove(int Button, int Shift, double X, double Y); \
  void MouseUp(int Button, int Shift, double X, double Y);   \
  void MouseLeave();
#define QM_FOCUS_SIGNALS \
  void GotFocus();       \
  void LostFocus();      \
  void KeyPress(int& KeyAscii);

enum class TextAlign { LeftJustify = 0, RightJustify = 1, Center = 2 };
enum class BackMode { Transparent = 0, Opaque = 1 };
enum class Border { None = 0, FixedSingle = 1 };

struct FontSpec {
  std::string name;
  double size = 8.25;  // points
  bool bold = false;
  bool underline = false;
};

inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string ToStdString(const QString& text) {
  return text.toUtf8().toStdString();
}

// The properties every control has, kept in the windows' own units. Geometry in twips is the
// truth; the pixel geometry follows it (each edge rounded to the nearest pixel, so neighbours
// stay flush).
class ControlCore {
 public:
  virtual ~ControlCore() = default;
  ControlCore(const ControlCore&) = delete;
  ControlCore& operator=(const ControlCore&) = delete;

  // The control's name, the same for every member of an array ("lblCards").
  const std::string& Name() const { return name_; }
  // The member's index in its array; -1 for a control of its own. Setting it makes the
  // objectName "name(index)".
  int Index() const { return index_; }
  void SetIndex(int index);

  double Left() const { return left_; }
  double Top() const { return top_; }
  double Width() const { return width_; }
  double Height() const { return height_; }
  void SetLeft(double left);
  void SetTop(double top);
  void SetWidth(double width);
  void SetHeight(double height);
  void Move(double left, double top);
  void Move(double left, double top, double width, double height);

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  std::string ToolTipText() const;
  void SetToolTipText(std::string_view text);
  // 0 brings the control in front of its siblings, 1 sends it behind them.
  void ZOrder(int position = 0);
  void SetFocus();

  Color ForeColor() const { return foreColor_; }
  void SetForeColor(Color color);
  // Until a back colour is set, the control shows its container's background.
  Color BackColor() const;
  void SetBackColor(Color color);
  BackMode BackStyle() const { return backStyle_; }
  void SetBackStyle(BackMode style);

  std::string FontName() const;
  double FontSize() const;
  bool FontBold() const;
  bool FontUnderline() const;
  void SetFont(const FontSpec& font);
  void SetFontName(std::string_view name);
  void SetFontSize(double points);
  void SetFontBold(bool bold);
  void SetFontUnderline(bool underline);

  QWidget& Widget() { return widget_; }
  const QWidget& Widget() const { return widget_; }

 protected:
  ControlCore(QWidget& widget, std::string_view name);
  // Copies geometry, visibility, enabled state, tool tip, colours and font.
  void CopyCoreFrom(const ControlCore& design);
  // Puts the colours on the widget; painted controls draw them themselves and only repaint.
  virtual void ApplyColors();
  bool HasBackColor() const { return hasBackColor_; }

 private:
  void ApplyGeometry();
  void ChangeFont(const auto& change);

  QWidget& widget_;
  std::string name_;
  int index_ = -1;
  double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  Color foreColor_ = kBlack;
  Color backColor_ = kWhite;
  bool hasBackColor_ = false;
  BackMode backStyle_ = BackMode::Opaque;
};

// The VB codes of a mouse event: the button (or buttons held, for a move), the Shift state,
// and the position in twips inside the control.
struct MouseArgs {
  int button = 0;
  int shift = 0;
  double x = 0;
  double y = 0;
};
MouseArgs ToMouseArgs(const QMouseEvent& event, const QWidget& control);
int ToShiftState(Qt::KeyboardModifiers modifiers);
// The character code that a key press passes to KeyPress (13 for Enter, 8 for Backspace,
// 27 for Escape); 0 for keys that raise no KeyPress (Tab, arrows, function keys).
int ToKeyAscii(const QKeyEvent& event);
// A key press that types the character keyAscii instead.
QKeyEvent WithKeyAscii(const QKeyEvent& event, int keyAscii);

// A control over the Qt widget QtWidget. Derived declares the signals it has, with the VB
// signatures (Click(), MouseDown(int Button, int Shift, double X, double Y), ...,
// KeyPress(int& KeyAscii)); this base raises those that exist. A Derived with
// kClickOnRelease raises Click when the left button is released over it; the others raise it
// from their own Qt signals (a button's click, a list's selection).
template <class Derived, class QtWidget>
class ControlBase : public QtWidget, public ControlCore {
 public:
  ControlBase(QWidget* parent, std::string_view name)
      : QtWidget(parent), ControlCore(static_cast<QWidget&>(*this), name) {
    this->setMouseTracking(true);
  }

 protected:
  // A child that receives the mouse in the control's place, such as a scroll area's viewport.
  void RelayMouseFrom(QWidget* child) {
    child->setMouseTracking(true);
    child->installEventFilter(this);
  }

  bool event(QEvent* event) override {
    HandlingScope scope(this);
    if (IsMouseEvent(*event)) {
      auto& mouse = static_cast<QMouseEvent&>(*event);
      BeforeMouse(mouse, *this);
      QtWidget::event(event);
      AfterMouse(mouse, *this);
      event->accept();  // the container under the control does not see it
      return true;
    }
    switch (event->type()) {
      // A control has the focus from its GotFocus to its LostFocus: the focus moves between
      // the controls of the program. Another window coming to the front (a message box,
      // another program) leaves the focus with the control, and its return gives it back:
      // neither raises LostFocus or GotFocus. A control that the focus reached while another
      // window was in front (the next box, when leaving the last one showed a message) gets
      // its GotFocus when its window returns.
      case QEvent::FocusIn:
        // Qt may tell it twice: its window returned while the move to it was under way.
        if (std::exchange(focusIn_, true)) break;
        if (IsWindowSwitch(*event) && hasFocus_) break;
        hasFocus_ = true;
        if constexpr (requires(Derived & d) { d.GotFocus(); }) emit Self().GotFocus();
        break;
      case QEvent::FocusOut:
        focusIn_ = false;
        if (IsWindowSwitch(*event) || !std::exchange(hasFocus_, false)) break;
        if constexpr (requires(Derived & d) { d.LostFocus(); }) emit Self().LostFocus();
        break;
      case QEvent::KeyPress:
        if constexpr (requires(Derived & d, int& k) { d.KeyPress(k); }) {
          auto& key = static_cast<QKeyEvent&>(*event);
          int keyAscii = ToKeyAscii(key);
          if (keyAscii == 0) break;
          const int typed = keyAscii;
          emit Self().KeyPress(keyAscii);
          if (keyAscii == 0) return true;  // the handler swallowed the key
          if (keyAscii != typed) {
            QKeyEvent changed = WithKeyAscii(key, keyAscii);
            return QtWidget::event(&changed);
          }
        }
        break;
      case QEvent::Leave:
        if constexpr (requires(Derived & d) { d.MouseLeave(); }) emit Self().MouseLeave();
        break;
      default: break;
    }
    return QtWidget::event(event);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != this && watched->isWidgetType() && IsMouseEvent(*event)) {
      auto* child = static_cast<QWidget*>(watched);
      HandlingScope scope(child);
      auto& mouse = static_cast<QMouseEvent&>(*event);
      BeforeMouse(mouse, *child);
      // The child's own handling runs after this filter, so everything is raised now.
      AfterMouse(mouse, *child);
    }
    return QtWidget::eventFilter(watched, event);
  }

 private:
  Derived& Self() { return static_cast<Derived&>(*this); }

  // The focus is with the control, between its GotFocus and its LostFocus.
  bool hasFocus_ = false;
  // Qt's own focus is on the control: its FocusIn came and its FocusOut not yet.
  bool focusIn_ = false;

  static bool IsWindowSwitch(const QEvent& event) {
    const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
  }

  static bool IsMouseEvent(const QEvent& event) {
    switch (event.type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseMove: return true;
      default: return false;
    }
  }

  void BeforeMouse(const QMouseEvent& mouse, QWidget& target) {
    const MouseArgs args = ToMouseArgs(mouse, *this);
    switch (mouse.type()) {
      // A second press in quick succession is a press like the first: every click counts.
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        if constexpr (requires(Derived & d) { d.MouseDown(0, 0, 0.0, 0.0); })
          emit Self().MouseDown(args.button, args.shift, args.x, args.y);
        break;
      case QEvent::MouseMove:
        // The hand cursor lasts until the next move, whose handler shows it again if it wants.
        if (target.testAttribute(Qt::WA_SetCursor) &&
            target.cursor().shape() == Qt::PointingHandCursor)
          target.unsetCursor();
        if constexpr (requires(Derived & d) { d.MouseMove(0, 0, 0.0, 0.0); })
          emit Self().MouseMove(args.button, args.shift, args.x, args.y);
        break;
      default: break;
    }
  }

  void AfterMouse(const QMouseEvent& mouse, QWidget& target) {
    if (mouse.type() != QEvent::MouseButtonRelease) return;
    const MouseArgs args = ToMouseArgs(mouse, *this);
    if constexpr (requires(Derived & d) { d.MouseUp(0, 0, 0.0, 0.0); })
      emit Self().MouseUp(args.button, args.shift, args.x, args.y);
    if constexpr (requires { Derived::kClickOnRelease; }) {
      if (mouse.button() == Qt::LeftButton && target.rect().contains(mouse.position().toPoint()))
        emit Self().Click();
    }
  }
};

}  // namespace qm
