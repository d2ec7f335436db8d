// Quillmoor: the application object, the real dialog provider and the main window.
#include <QApplication>
#include <QWidget>

#include "platform/qt/qt_dialogs.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName("Quillmoor");
  // Every message box, input prompt and save dialog of the program goes through this one.
  qm::QtDialogProvider dialogs;
  // Until the main window is built, an empty window stands in for it.
  QWidget mainWindow;
  mainWindow.setWindowTitle(QStringLiteral("Quillmoor %1.%2")
                                .arg(QUILLMOOR_VERSION_MAJOR)
                                .arg(QUILLMOOR_VERSION_MINOR));
  mainWindow.resize(800, 603);
  mainWindow.show();
  return app.exec();
}
