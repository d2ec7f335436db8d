// Answers the modal dialogs that code under test opens, as a user would: each dialog goes to
// the next queued handler. A dialog nobody expected fails the test and is closed, and so is
// one its handler left open, so that a test never hangs on a box.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

namespace qm::test {

class ModalAnswerer {
 public:
  using Handler = std::function<void(QWidget* dialog)>;

  ModalAnswerer();
  ~ModalAnswerer();  // fails the test when a queued handler found no dialog
  ModalAnswerer(const ModalAnswerer&) = delete;
  ModalAnswerer& operator=(const ModalAnswerer&) = delete;

  ModalAnswerer& Then(Handler handler);

 private:
  void Look();

  QTimer timer_;
  std::deque<Handler> handlers_;
  QPointer<QWidget> answered_;
  bool answering_ = false;  // a handler is at work on answered_
};

}  // namespace qm::test
