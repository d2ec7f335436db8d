// The base of the program's windows: a top-level widget with a caption, geometry in twips,
// modeless Show and Hide, and the load cycle of Form_Load, Form_QueryUnload and Unload.
#pragma once

#include <QWidget>
#include <optional>
#include <string>
#include <string_view>

#include "platform/qt/color.h"
#include "platform/qt/control.h"

namespace qm {

enum class FormBorder { None = 0, FixedSingle = 1, Sizable = 2 };

// A window's controls are created by its constructor; Load runs Form_Load once, Show loads
// when needed. Unload, and closing by the close box, run Form_QueryUnload, hide the window and
// leave it unloaded; whoever keeps the window then drops it (Unloaded), and a later load makes
// a new one.
class Form : public QWidget {
  Q_OBJECT
 public:
  explicit Form(std::string_view name);
  ~Form() override;

  const std::string& Name() const { return name_; }
  std::string Caption() const;
  void SetCaption(std::string_view caption);

  // The outer window in twips: position on the screen and size with its frame. The window
  // system draws the frame only once the window is shown (on a desktop with a window manager, a
  // moment later): a width or height set before then is first the client area's, and becomes
  // the outer size again when the frame comes, until the client size is set or the user
  // resizes the window.
  double Left() const { return left_; }
  double Top() const { return top_; }
  double Width() const;
  double Height() const;
  void SetLeft(double left);
  void SetTop(double top);
  void SetWidth(double width);
  void SetHeight(double height);
  void Move(double left, double top);
  // Left = (screen width - Width) / 2 and Top likewise, the frame included, not cut to whole
  // twips. Until the frame comes the client area alone is centred, and the window is centred
  // again when its frame comes, unless it was moved meanwhile.
  void Center();
  // Where the window stands on the screen: the top left pixel of its frame, in whole twips.
  int FrameLeft() const;
  int FrameTop() const;
  // The client area in twips, inside the frame.
  double ScaleWidth() const { return clientWidth_; }
  double ScaleHeight() const { return clientHeight_; }
  void SetClientSize(double width, double height);

  FormBorder BorderStyle() const { return border_; }
  void SetBorderStyle(FormBorder border);
  void SetMaxButton(bool shown);
  Color BackColor() const { return backColor_; }
  void SetBackColor(Color color);
  void SetFont(const FontSpec& font);

  bool IsLoaded() const { return loaded_; }
  // Runs Form_Load unless the window is loaded already.
  void Load();
  // Loads when needed and shows the window, modeless, in front and active; a minimised window
  // is restored.
  void Show();
  void Hide();
  // Form_QueryUnload, then the window is hidden and unloaded.
  void Unload();

 signals:
  // The window has been unloaded: its keeper drops it and makes a new one for the next load.
  void Unloaded();

 protected:
  virtual void Form_Load() {}
  virtual void Form_QueryUnload() {}

  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void FinishUnload();
  void ApplyPosition();
  void ApplySize();
  QSize FrameExtra() const;
  // The client area that gives the outer size set by SetWidth and SetHeight with the frame the
  // window has now.
  void ApplyOuterSize();
  // When the frame has changed since the window was sized or centred: the outer size and the
  // centred place again with the new frame.
  void FollowFrame();

  std::string name_;
  double left_ = 0, top_ = 0;
  double clientWidth_ = 0, clientHeight_ = 0;
  // Set by SetWidth and SetHeight; the frame that the client area was sized with.
  std::optional<double> outerWidth_, outerHeight_;
  QSize sizedFrame_;
  FormBorder border_ = FormBorder::Sizable;
  bool maxButton_ = true;
  Color backColor_ = kWhite;
  bool loaded_ = false;
  bool applying_ = false;
  // Placed by Center and not moved since; the frame it was centred with.
  bool centred_ = false;
  QSize centredFrame_;
};

}  // namespace qm
