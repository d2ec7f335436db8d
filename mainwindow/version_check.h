// The version check and the web links of the main window: the About panel shows the running
// version and, when chkUpgrade ("Automatically check for upgrades", setting Upgrade/Auto) is on,
// the latest version read from the product's web site, with lblLink(3) to the download page.
// Every address of the web site is built from one setting, Web/Site.
//
// The main window keeps one VersionCheck for its life:
//   upgrade_ = std::make_unique<VersionCheck>(
//       VersionCheckHost{lblVersion, lblCurrentVersion, lblLink(3), chkUpgrade}, version);
//   chkUpgrade.Click           -> upgrade_->chkUpgrade_Click()
//   Form_Load, once shown      -> upgrade_->CheckForUpgrade()
//   lblLink(i).Click           -> lblLink_Click(lblLink(i).Caption())
//   lblLink(i).MouseMove       -> ShowHandCursor()
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/qt/controls.h"

namespace qm {

// The site used when settings.ini has no usable Web/Site: a host of the product's own.
inline constexpr std::string_view kDefaultSite = "http://www.quillmoor.example";

// The product's web site: Web/Site of the settings file when it is an http or https URL (a
// trailing "/" dropped), kDefaultSite otherwise.
std::string GetSiteAddress();
// The site followed by path ("/quillmoor/register/ver.html").
std::string SiteUrl(std::string_view path);

struct ProgramVersion {
  int Major = 0;
  int Minor = 0;
};

struct VersionCheckHost {
  Label& lblVersion;         // "Your Version:"
  Label& lblCurrentVersion;  // "Latest Version:"
  Label& lblLink3;           // the download link, hidden at first
  CheckBox& chkUpgrade;      // "Automatically check for upgrades"
};

class VersionCheck {
 public:
  // timeoutMs: how long the version page is waited for (tests shorten it).
  VersionCheck(const VersionCheckHost& host, ProgramVersion version, int timeoutMs = 60000);

  // Shows the running version and Upgrade/Auto in chkUpgrade (without running
  // chkUpgrade_Click), and when the setting is on fetches the version page: "Checking
  // website..." while it waits, then the latest version and the link, or "Error Connecting".
  void CheckForUpgrade();
  // The user's click: writes Upgrade/Auto "1" or "0" and checks again. Does nothing while
  // CheckForUpgrade itself sets the box.
  void chkUpgrade_Click();

 private:
  VersionCheckHost host_;
  ProgramVersion version_;
  int timeoutMs_;
  bool showingSetting_ = false;
};

// Opens a web page; false when the desktop refused it.
using WebOpener = std::function<bool(std::string_view url)>;

// A click on a link label, by its caption: "Download latest version of Quillmoor" opens the
// download page, "Check out our online tutorials" the tutorials page, "You have the latest
// version of Quillmoor" says "You're good to go!"; other captions do nothing. A page that
// the desktop does not open is not reported. openWebPage: OpenWebPage when empty.
void lblLink_Click(std::string_view caption, const WebOpener& openWebPage = {});

}  // namespace qm
