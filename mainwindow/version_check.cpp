// The version check of the About panel, the web links, and the site every address is built on.
#include "mainwindow/version_check.h"

#include <cmath>

#include "grid/settings_file.h"
#include "platform/dialogs.h"
#include "platform/ini.h"
#include "platform/number_text.h"
#include "platform/qt/http.h"
#include "platform/qt/shell.h"

namespace qm {

namespace {

constexpr std::string_view kDownloadCaption = "Download latest version of Quillmoor";
constexpr std::string_view kLatestCaption = "You have the latest version of Quillmoor";
constexpr std::string_view kTutorialsCaption = "Check out our online tutorials";

// A number read from outside text; anything that is not a finite number counts as 0.
double ReadNumber(std::string_view text) {
  const double value = ReadLeadingNumber(text);
  return std::isfinite(value) ? value : 0;
}

// Upgrade/Auto as the check box shows it: 0 cleared, 1 set, 2 greyed. A value that rounds to
// anything else is shown cleared, and the check does not run for it.
int ReadUpgradeSetting() {
  const double n = RoundHalfEven(ReadNumber(ReadIniString("Upgrade", "Auto", GetSettingsPath())), 0);
  return n == 1 || n == 2 ? static_cast<int>(n) : 0;
}

}  // namespace

std::string GetSiteAddress() {
  std::string site = ReadIniString("Web", "Site", GetSettingsPath());
  while (!site.empty() && site.back() == '/') site.pop_back();
  if (!IsWebUrl(site)) return std::string(kDefaultSite);
  return site;
}

std::string SiteUrl(std::string_view path) {
  return GetSiteAddress() + std::string(path);
}

VersionCheck::VersionCheck(const VersionCheckHost& host, ProgramVersion version, int timeoutMs)
    : host_(host), version_(version), timeoutMs_(timeoutMs) {}

void VersionCheck::CheckForUpgrade() {
  const std::string running = std::to_string(version_.Major) + "." + std::to_string(version_.Minor);
  host_.lblVersion.SetCaption(running);
  host_.lblCurrentVersion.SetCaption("N/A");

  const int n = ReadUpgradeSetting();
  // Showing the stored setting is not the user's click.
  showingSetting_ = true;
  // Only the stored setting greys the box: the user's clicks go between cleared and set.
  host_.chkUpgrade.SetValue(n);
  showingSetting_ = false;
  if (n != 1) {
    host_.lblLink3.SetVisible(false);
    return;
  }

  host_.lblCurrentVersion.SetCaption("Checking website...");
  const std::string reply = HttpGet(SiteUrl("/quillmoor/register/ver.html"), timeoutMs_);
  if (reply.empty()) {
    host_.lblLink3.SetVisible(false);
    host_.lblCurrentVersion.SetCaption("Error Connecting");
    return;
  }
  // Only the number the reply begins with is used; none of its text reaches the window.
  const double latest = ReadNumber(reply);
  host_.lblLink3.SetVisible(true);
  host_.lblCurrentVersion.SetCaption(FormatNumber(latest));
  host_.lblLink3.SetCaption(ReadNumber(running) < latest ? kDownloadCaption : kLatestCaption);
}

void VersionCheck::chkUpgrade_Click() {
  if (showingSetting_) return;
  WritePrivateProfileString("Upgrade", "Auto", std::to_string(host_.chkUpgrade.Value()),
                            GetSettingsPath());
  CheckForUpgrade();
}

void lblLink_Click(std::string_view caption, const WebOpener& openWebPage) {
  std::string url;
  if (caption == kDownloadCaption) {
    url = SiteUrl("/quillmoor/download.html");
  } else if (caption == kTutorialsCaption) {
    url = SiteUrl("/quillmoor/tutorials.html");
  } else {
    if (caption == kLatestCaption) MsgBox("You're good to go!", MsgButtons::OKOnly, MsgIcon::Information);
    return;
  }
  // The browser is the desktop's business: a page it does not open is not reported.
  if (openWebPage)
    openWebPage(url);
  else
    OpenWebPage(url);
}

}  // namespace qm
