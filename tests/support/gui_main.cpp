// The main of the window tests: one QApplication for the whole run, with the design's fonts
// added as the program adds them. Offscreen unless QT_QPA_PLATFORM chooses otherwise, so a run
// can still be watched on Xvfb.
#include <QApplication>
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/qt/fonts.h"

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  qm::RegisterDesignFonts();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
