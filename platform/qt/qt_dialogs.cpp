#include "platform/qt/qt_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

#include "platform/qt/control.h"

namespace qm {

namespace {

// Texts are written with CR LF line breaks; Qt's labels break at a line feed alone.
QString DisplayText(std::string_view text) {
  QString display = ToQString(text);
  display.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  display.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return display;
}

// Boxes are modal over the window the user works in, and centred on it.
QWidget* DialogParent() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

QMessageBox::Icon QtIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::None: return QMessageBox::NoIcon;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons QtButtons(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::OKOnly: return QMessageBox::Ok;
    case MsgButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

// The answer of a box closed without one of its buttons: OK alone, No when there is no
// Cancel, else Cancel (Qt gives the escape key to the same buttons).
MsgResult ClosedAnswer(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::OKOnly: return MsgResult::OK;
    case MsgButtons::YesNo: return MsgResult::No;
    case MsgButtons::YesNoCancel: return MsgResult::Cancel;
  }
  return MsgResult::Cancel;
}

MsgResult ToMsgResult(int button, MsgButtons buttons) {
  switch (button) {
    case QMessageBox::Ok: return MsgResult::OK;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    default: return ClosedAnswer(buttons);
  }
}

}  // namespace

QtDialogProvider::QtDialogProvider(bool nativeFileDialog)
    : previous_(InstallDialogProvider(this)), nativeFileDialog_(nativeFileDialog) {}

QtDialogProvider::~QtDialogProvider() {
  InstallDialogProvider(previous_);
}

MsgResult QtDialogProvider::ShowMessage(std::string_view text, MsgButtons buttons, MsgIcon icon,
                                        std::string_view title) {
  QMessageBox box(QtIcon(icon), ToQString(title), DisplayText(text), QtButtons(buttons),
                  DialogParent());
  // Messages are plain text: a "<" in a range name must not turn the box into markup.
  box.setTextFormat(Qt::PlainText);
  // The first button is the default one: OK or Yes.
  box.setDefaultButton(buttons == MsgButtons::OKOnly ? QMessageBox::Ok : QMessageBox::Yes);
  return ToMsgResult(box.exec(), buttons);
}

std::string QtDialogProvider::ShowInput(std::string_view prompt, std::string_view title,
                                        std::string_view defaultText) {
  QInputDialog dialog(DialogParent());
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowTitle(ToQString(title));
  dialog.setLabelText(DisplayText(prompt));
  dialog.setTextValue(ToQString(defaultText));
  if (dialog.exec() != QDialog::Accepted) return "";
  return ToStdString(dialog.textValue());
}

std::string QtDialogProvider::ShowSaveFile(const SaveFileRequest& request) {
  QFileDialog dialog(DialogParent(), ToQString(request.title), ToQString(request.initialFolder));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  const QStringList filters = QtNameFilters(request.filter);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  // The caller replaces an existing file without a question and adds no extension of its own.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setOption(QFileDialog::DontUseNativeDialog, !nativeFileDialog_);
  if (dialog.exec() != QDialog::Accepted) return "";
  const QStringList chosen = dialog.selectedFiles();
  return chosen.isEmpty() ? std::string() : ToStdString(chosen.front());
}

QStringList QtNameFilters(std::string_view filter) {
  const QStringList parts = ToQString(filter).split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString description = parts[i].trimmed();
    const QString patterns =
        QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')).simplified();
    if (patterns.isEmpty()) continue;
    const QString detail = QLatin1Char('(') + patterns + QLatin1Char(')');
    // Qt takes the patterns from the parenthesised end of a filter; many descriptions already
    // carry them there ("Bitmap Files (*.bmp)").
    if (description.isEmpty())
      filters.append(patterns);
    else if (description.endsWith(detail))
      filters.append(description);
    else
      filters.append(description + QLatin1Char(' ') + detail);
  }
  return filters;
}

}  // namespace qm
