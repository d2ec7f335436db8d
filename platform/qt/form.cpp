#include "platform/qt/form.h"

#include <QCloseEvent>
#include <QPalette>
#include <cmath>

#include "platform/qt/twips.h"

namespace qm {

Form::Form(std::string_view name) : QWidget(nullptr), name_(name) {
  setObjectName(ToQString(name_));
  SetBorderStyle(FormBorder::Sizable);
  SetBackColor(kWhite);
}

Form::~Form() = default;

std::string Form::Caption() const {
  return ToStdString(windowTitle());
}

void Form::SetCaption(std::string_view caption) {
  setWindowTitle(ToQString(caption));
}

// The frame that the window system draws around the client area; none before it is shown.
QSize Form::FrameExtra() const {
  return frameGeometry().size() - geometry().size();
}

double Form::Width() const {
  return clientWidth_ + FrameExtra().width() * TwipsPerPixelX();
}

double Form::Height() const {
  return clientHeight_ + FrameExtra().height() * TwipsPerPixelY();
}

void Form::SetLeft(double left) {
  Move(left, top_);
}

void Form::SetTop(double top) {
  Move(left_, top);
}

void Form::Move(double left, double top) {
  centred_ = false;
  left_ = left;
  top_ = top;
  ApplyPosition();
}

void Form::Center() {
  Move((ScreenWidth() - Width()) / 2, (ScreenHeight() - Height()) / 2);
  centred_ = true;
  centredFrame_ = FrameExtra();
}

void Form::FollowFrame() {
  if (FrameExtra() != sizedFrame_ && (outerWidth_ || outerHeight_)) ApplyOuterSize();
  if (centred_ && FrameExtra() != centredFrame_) Center();
}

int Form::FrameLeft() const {
  return static_cast<int>(std::lround(pos().x() * TwipsPerPixelX()));
}

int Form::FrameTop() const {
  return static_cast<int>(std::lround(pos().y() * TwipsPerPixelY()));
}

void Form::SetWidth(double width) {
  outerWidth_ = width;
  ApplyOuterSize();
}

void Form::SetHeight(double height) {
  outerHeight_ = height;
  ApplyOuterSize();
}

void Form::ApplyOuterSize() {
  sizedFrame_ = FrameExtra();
  if (outerWidth_) clientWidth_ = *outerWidth_ - sizedFrame_.width() * TwipsPerPixelX();
  if (outerHeight_) clientHeight_ = *outerHeight_ - sizedFrame_.height() * TwipsPerPixelY();
  ApplySize();
}

void Form::SetClientSize(double width, double height) {
  outerWidth_.reset();
  outerHeight_.reset();
  clientWidth_ = width;
  clientHeight_ = height;
  ApplySize();
}

void Form::ApplyPosition() {
  applying_ = true;
  // For a window, the position is that of its frame.
  move(TwipsToPixelsX(left_), TwipsToPixelsY(top_));
  applying_ = false;
}

void Form::ApplySize() {
  applying_ = true;
  const QSize size(TwipsToPixelsX(clientWidth_), TwipsToPixelsY(clientHeight_));
  if (border_ == FormBorder::Sizable) {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(size);
  } else {
    setFixedSize(size);
  }
  applying_ = false;
}

void Form::SetBorderStyle(FormBorder border) {
  border_ = border;
  Qt::WindowFlags flags = Qt::Window;
  if (border == FormBorder::None) {
    flags |= Qt::FramelessWindowHint;
  } else {
    flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
             Qt::WindowCloseButtonHint;
    if (maxButton_ && border == FormBorder::Sizable) flags |= Qt::WindowMaximizeButtonHint;
  }
  const bool shown = isVisible();
  setWindowFlags(flags);
  ApplySize();
  if (shown) show();
}

void Form::SetMaxButton(bool shown) {
  maxButton_ = shown;
  SetBorderStyle(border_);
}

void Form::SetBackColor(Color color) {
  backColor_ = color;
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ToQColor(color));
  setPalette(palette);
  setAutoFillBackground(true);
}

void Form::SetFont(const FontSpec& spec) {
  QFont font = this->font();
  font.setFamily(ToQString(spec.name));
  font.setPointSizeF(spec.size);
  font.setBold(spec.bold);
  font.setUnderline(spec.underline);
  setFont(font);
}

void Form::Load() {
  if (loaded_) return;
  loaded_ = true;
  Form_Load();
}

void Form::Show() {
  Load();
  if (!loaded_) return;  // Form_Load unloaded it again
  // A window that is open already, minimised or behind others, is restored and comes to the
  // front, to be worked in.
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void Form::Hide() {
  hide();
}

void Form::Unload() {
  if (!loaded_) return;
  Form_QueryUnload();
  FinishUnload();
}

void Form::FinishUnload() {
  loaded_ = false;
  hide();
  emit Unloaded();
}

void Form::closeEvent(QCloseEvent* event) {
  // The close box: the same questions and saving as Unload; the window always closes.
  if (loaded_) {
    Form_QueryUnload();
    loaded_ = false;
    emit Unloaded();
  }
  event->accept();
}

void Form::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // Moved by the user or the window system: the twips follow the new pixel position. While
  // the window is being shown, its frame is not placed yet.
  if (applying_ || !isVisible()) return;
  const QPoint at = frameGeometry().topLeft();
  const QPoint placed(TwipsToPixelsX(left_), TwipsToPixelsY(top_));
  if (at != placed) centred_ = false;
  if (at.x() != placed.x()) left_ = at.x() * TwipsPerPixelX();
  if (at.y() != placed.y()) top_ = at.y() * TwipsPerPixelY();
  FollowFrame();
}

void Form::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (applying_ || !isVisible()) return;
  // Resized by the user: that size stays, whatever frame the window gets.
  if (width() != TwipsToPixelsX(clientWidth_)) {
    clientWidth_ = width() * TwipsPerPixelX();
    outerWidth_.reset();
  }
  if (height() != TwipsToPixelsY(clientHeight_)) {
    clientHeight_ = height() * TwipsPerPixelY();
    outerHeight_.reset();
  }
  FollowFrame();
}

void Form::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The window system may have placed the window on its own; it goes where the twips say.
  ApplyPosition();
  FollowFrame();
}

}  // namespace qm
