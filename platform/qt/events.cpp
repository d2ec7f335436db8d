#include "platform/qt/events.h"

#include <QApplication>
#include <QCursor>
#include <QThread>
#include <QWidget>
#include <chrono>

namespace qm {

namespace {

QWidget* handlingWidget = nullptr;

}  // namespace

void DoEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void EndProgram() {
  // With no event loop running (windows driven by code alone), exit would end the next loops
  // as soon as they start.
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

std::uint32_t GetTickCount() {
  const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count();
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms));
}

void ShowHandCursor() {
  QWidget* target = handlingWidget ? handlingWidget : QApplication::widgetAt(QCursor::pos());
  if (target) target->setCursor(Qt::PointingHandCursor);
}

bool IsShiftHeld() {
  // Qt records the modifiers of every input event as it delivers it, real or synthesised.
  return QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
}

QWidget* HandlingWidget() {
  return handlingWidget;
}

HandlingScope::HandlingScope(QWidget* widget) : previous_(handlingWidget) {
  handlingWidget = widget;
}

HandlingScope::~HandlingScope() {
  handlingWidget = previous_;
}

}  // namespace qm
