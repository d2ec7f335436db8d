#include "platform/qt/shell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStringList>
#include <QUrl>

#include "platform/qt/control.h"
#include "platform/qt/http.h"

namespace qm {

bool OpenWebPage(std::string_view url) {
  // Only web pages: a file or another scheme would open or run something on this machine.
  if (!IsWebUrl(url)) return false;
  return QDesktopServices::openUrl(QUrl(ToQString(url)));
}

bool StartProgram(std::string_view program, const std::vector<std::string>& arguments) {
  if (program.empty()) return false;
  QStringList qtArguments;
  for (const std::string& argument : arguments) qtArguments.append(ToQString(argument));
  return QProcess::startDetached(ToQString(program), qtArguments);
}

}  // namespace qm
