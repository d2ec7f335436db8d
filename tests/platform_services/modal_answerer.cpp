#include "tests/platform_services/modal_answerer.h"

#include <QApplication>
#include <QDialog>

#include <gtest/gtest.h>

namespace qm::test {

namespace {

void CloseDialog(QWidget* dialog) {
  if (auto* box = qobject_cast<QDialog*>(dialog))
    box->reject();
  else
    dialog->close();
}

}  // namespace

ModalAnswerer::ModalAnswerer() {
  timer_.setInterval(5);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
  timer_.start();
}

ModalAnswerer::~ModalAnswerer() {
  if (!handlers_.empty()) ADD_FAILURE() << handlers_.size() << " expected dialog(s) never shown";
}

ModalAnswerer& ModalAnswerer::Then(Handler handler) {
  handlers_.push_back(std::move(handler));
  return *this;
}

void ModalAnswerer::Look() {
  QWidget* dialog = QApplication::activeModalWidget();
  if (dialog == nullptr || !dialog->isVisible()) return;
  if (dialog == answered_) {
    if (answering_) return;
    ADD_FAILURE() << "the dialog \"" << dialog->windowTitle().toStdString()
                  << "\" stayed open after its answer";
    CloseDialog(dialog);
    return;
  }
  answered_ = dialog;
  if (handlers_.empty()) {
    ADD_FAILURE() << "unexpected dialog \"" << dialog->windowTitle().toStdString() << "\"";
    CloseDialog(dialog);
    return;
  }
  // The handler runs from a timer of its own: Qt does not fire a timer again while its own
  // callback runs, and a dialog that the answer opens in turn must still be seen here.
  answering_ = true;
  QTimer::singleShot(0, dialog, [this, dialog, handler = std::move(handlers_.front())] {
    handler(dialog);
    answering_ = false;
  });
  handlers_.pop_front();
}

}  // namespace qm::test
