// Quillmoor: the application object, the real dialog provider, the main window and the range
// windows beside it.
#include <QApplication>

#include "grid/window_registry.h"
#include "mainwindow/frm_main.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qt_dialogs.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName("Quillmoor");
  // The windows are designed in Tahoma and MS Sans Serif; without their faces the nearest the
  // desktop has draws in their place.
  qm::RegisterDesignFonts();
  // The main window ends the program itself, whatever other windows are open.
  app.setQuitOnLastWindowClosed(false);
  // Every message box, input prompt and save dialog of the program goes through this one.
  qm::QtDialogProvider dialogs;
  qm::FrmMain frmMain;
  qm::WindowRegistry windows(frmMain);
  frmMain.SetWindows(windows);
  frmMain.Load();
  return app.exec();
}
