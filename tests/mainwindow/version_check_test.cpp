// The version check against a web site of the test's own on 127.0.0.1, the stored switch in
// chkUpgrade, the web links, and the site setting every address is built from.
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "grid/settings_file.h"
#include "mainwindow/version_check.h"
#include "platform/ini.h"
#include "platform/qt/controls.h"
#include "platform/qt/form.h"
#include "platform/qt/http.h"
#include "tests/support/local_http_server.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/temp_program_folder.h"

namespace qm {
namespace {

using test::LocalHttpServer;

// The path of the page the version check requests on the site, and the two captions the link can
// show after a check.
constexpr std::string_view kVersionPage = "/quillmoor/register/ver.html";
constexpr std::string_view kDownload = "Download latest version of Quillmoor";
constexpr std::string_view kLatest = "You have the latest version of Quillmoor";

void WriteSetting(std::string_view section, std::string_view key, std::string_view value) {
  // A failed write stops the test at once, so no case runs against a setting that was never
  // written.
  ASSERT_TRUE(WritePrivateProfileString(section, key, value, GetSettingsPath()));
}
std::string Setting(std::string_view section, std::string_view key) {
  return ReadIniString(section, key, GetSettingsPath());
}

// The About panel's controls on a window of the test's own, the site pointed at the server.
class VersionCheckTest : public ::testing::Test {
 protected:
  VersionCheckTest() {
    // The link starts hidden, so a visible link always means a check succeeded.
    lblLink3.SetVisible(false);
    // The site is pointed at the local server before any check is made.
    WriteSetting("Web", "Site", server.Url(""));
    // As the main window wires it: the box's Click runs chkUpgrade_Click.
    QObject::connect(&chkUpgrade, &CheckBox::Click, [this] {
      ++clicks;
      check.chkUpgrade_Click();
    });
  }

  void ReplyVersion(std::string body) {
    server.Reply(std::string(kVersionPage), LocalHttpServer::Response(200, body));
  }
  std::size_t Requests() const { return server.Requests().size(); }

  test::TempProgramFolder folder;
  test::ScriptedDialogs dialogs;
  LocalHttpServer server;
  Form panel{"frameAboutPanel"};
  Label lblVersion{&panel, "lblVersion"};
  Label lblCurrentVersion{&panel, "lblCurrentVersion"};
  Label lblLink3{&panel, "lblLink(3)"};
  CheckBox chkUpgrade{&panel, "chkUpgrade"};
  // The check is bound to the panel's four controls and runs as version 0.9, which lblVersion then
  // shows.
  VersionCheck check{{lblVersion, lblCurrentVersion, lblLink3, chkUpgrade}, {0, 9}, 5000};
  int clicks = 0;
};

TEST_F(VersionCheckTest, ReadsTheLatestVersionAsANumberAndComparesIt) {
  struct Case {
    const char* name;
    std::string reply;
    std::string shown;
    std::string_view link;
  };
  // The reply is read as a leading number after blanks and compared with 0.9. The long case shows
  // 15 significant digits, 123456789.123457. Text with no number, or a number out of range, reads
  // as 0.
  const std::vector<Case> cases = {
      {"the running version", "0.9", "0.9", kLatest},
      {"a newer version", "0.95", "0.95", kDownload},
      {"1.0 shows as 1", "1.0", "1", kDownload},
      {"0.10 reads as 0.1, older", "0.10", "0.1", kLatest},
      {"a line break after the number", "0.95\r\n", "0.95", kDownload},
      {"blanks before the number", " \t 2.5 beta", "2.5", kDownload},
      {"an older version", "0.8", "0.8", kLatest},
      {"a page that is no number reads as 0", "<html><a href=x>Moved</a></html>", "0", kLatest},
      {"a number too large for a double reads as 0", "1e999", "0", kLatest},
  };
  // The switch is stored once for all rows, so every check asks the server.
  WriteSetting("Upgrade", "Auto", "1");
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    ReplyVersion(row.reply);
    const std::size_t before = Requests();
    check.CheckForUpgrade();
    // Each check makes exactly one new request. A repeated check does not reuse the last answer.
    EXPECT_EQ(Requests(), before + 1);
    EXPECT_EQ(lblVersion.Caption(), "0.9");
    EXPECT_EQ(lblCurrentVersion.Caption(), row.shown);
    EXPECT_TRUE(lblLink3.Visible());
    EXPECT_EQ(lblLink3.Caption(), row.link);
  }
  EXPECT_EQ(server.Requests().front(), kVersionPage);
}

TEST_F(VersionCheckTest, NoReplyIsErrorConnectingWithoutTheLink) {
  WriteSetting("Upgrade", "Auto", "1");
  ReplyVersion("0.95");
  // A good check first makes the link visible, so each failing case below must hide it again.
  check.CheckForUpgrade();
  ASSERT_TRUE(lblLink3.Visible());

  struct Case {
    const char* name;
    std::function<void()> arrange;
  };
  const std::vector<Case> cases = {
      {"an error status",
       [&] { server.Reply(std::string(kVersionPage), LocalHttpServer::Response(404, "0.95")); }},
      {"an empty page", [&] { ReplyVersion(""); }},
      {"no answer within the time-out", [&] { server.NeverAnswer(std::string(kVersionPage)); }},
      {"a page without end",
       [&] {
         // 64 KiB chunks are sent up to three times kMaxReplyBytes with no length given. A reply
         // past that limit counts as no reply.
         server.Stream(std::string(kVersionPage), LocalHttpServer::CloseDelimitedResponse(""),
                       std::string(64 * 1024, '9'), 3 * kMaxReplyBytes);
       }},
      {"nothing listening",
       [&] {
         // The site is pointed at a port where nothing listens, so the connection itself fails.
         WriteSetting("Web", "Site",
                      "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()));
       }},
  };
  // A second check with a smaller last argument than the fixture's 5000, so the no-answer case
  // gives up quickly.
  VersionCheck quick{{lblVersion, lblCurrentVersion, lblLink3, chkUpgrade}, {0, 9}, 300};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // The link is made visible before each row, so every row shows on its own that a failure hides
    // it.
    lblLink3.SetVisible(true);
    row.arrange();
    quick.CheckForUpgrade();
    EXPECT_EQ(lblCurrentVersion.Caption(), "Error Connecting");
    EXPECT_FALSE(lblLink3.Visible());
  }
}

TEST_F(VersionCheckTest, TheStoredSwitchDecidesWhetherToAsk) {
  struct Case {
    const char* name;
    std::string stored;  // "" for no key at all
    int box;
    bool asks;
  };
  // The stored text is rounded half to even, to 0, 1 or 2. Anything outside that, or anything that
  // is not a number, gives 0. Only a box value of 1 asks, and 2 shows the box greyed.
  const std::vector<Case> cases = {
      {"no key", "", 0, false},
      {"off", "0", 0, false},
      {"on", "1", 1, true},
      {"0.6 rounds to 1", "0.6", 1, true},
      {"0.5 rounds to the even 0", "0.5", 0, false},
      {"1.5 rounds to the even 2: greyed", "1.5", 2, false},
      {"2 greyed", "2", 2, false},
      {"a number the box cannot show", "7", 0, false},
      {"a negative number", "-1", 0, false},
      {"not a number", "yes", 0, false},
  };
  ReplyVersion("0.95");
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    if (row.stored.empty()) {
      // Removing the settings file also removes the site, so the site is written again without an
      // Upgrade key.
      std::filesystem::remove(GetSettingsPath());
      WriteSetting("Web", "Site", server.Url(""));
    } else {
      WriteSetting("Upgrade", "Auto", row.stored);
    }
    lblLink3.SetVisible(false);
    const std::size_t before = Requests();
    check.CheckForUpgrade();
    EXPECT_EQ(chkUpgrade.Value(), row.box);
    EXPECT_EQ(Requests(), before + (row.asks ? 1 : 0));
    EXPECT_EQ(lblCurrentVersion.Caption(), row.asks ? "0.95" : "N/A");
    EXPECT_EQ(lblLink3.Visible(), row.asks);
    // Showing the stored switch raises the box's Click but is not the user's click: nothing is
    // written back (0.6 would become "1") and no second check runs.
    EXPECT_EQ(Setting("Upgrade", "Auto"), row.stored);
  }
}

TEST_F(VersionCheckTest, ShowsCheckingWebsiteWhileTheRequestIsUnderWay) {
  WriteSetting("Upgrade", "Auto", "1");
  ReplyVersion("0.9");
  std::string during;
  // Timers run while the check waits for the reply.
  QTimer::singleShot(0, [&] { during = lblCurrentVersion.Caption(); });
  check.CheckForUpgrade();
  EXPECT_EQ(during, "Checking website...");
  EXPECT_EQ(Requests(), 1u);
}

TEST_F(VersionCheckTest, ClickingTheBoxStoresTheSwitchAndChecksAgain) {
  ReplyVersion("0.95");
  check.CheckForUpgrade();
  // With no stored switch, the box starts cleared and no request is made.
  ASSERT_EQ(chkUpgrade.Value(), 0);
  ASSERT_EQ(Requests(), 0u);

  chkUpgrade.SetValue(1);  // the user's click on
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Setting("Upgrade", "Auto"), "1");
  EXPECT_EQ(Requests(), 1u) << "turning it on checks at once, once";
  EXPECT_EQ(lblCurrentVersion.Caption(), "0.95");
  EXPECT_TRUE(lblLink3.Visible());

  // Turning the switch off makes no request. It resets the version caption to "N/A" and hides the
  // link.
  chkUpgrade.SetValue(0);  // and off
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(Setting("Upgrade", "Auto"), "0");
  EXPECT_EQ(Requests(), 1u);
  EXPECT_EQ(lblCurrentVersion.Caption(), "N/A");
  EXPECT_FALSE(lblLink3.Visible());
}

TEST_F(VersionCheckTest, TheUserClicksBetweenClearedAndSetEvenAfterAGreyedBox) {
  WriteSetting("Upgrade", "Auto", "1.5");
  ReplyVersion("0.95");
  check.CheckForUpgrade();
  ASSERT_EQ(chkUpgrade.Value(), 2);
  // Showing the stored 1.5 may already have raised Click, so only the clicks after this point are
  // counted.
  const int shown = clicks;
  struct Step {
    int box;
    std::string stored;
    std::string latest;
  };
  // The stored 1.5 greys the box; clicks of the user then turn it on, off and on again.
  const std::vector<Step> steps = {{1, "1", "0.95"}, {0, "0", "N/A"}, {1, "1", "0.95"}};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE("click " + std::to_string(i + 1));
    // A real click, not SetValue. From the greyed state it goes to set, and after that only
    // between cleared and set.
    chkUpgrade.click();
    EXPECT_EQ(chkUpgrade.Value(), steps[i].box);
    EXPECT_EQ(Setting("Upgrade", "Auto"), steps[i].stored);
    EXPECT_EQ(lblCurrentVersion.Caption(), steps[i].latest);
  }
  EXPECT_EQ(clicks - shown, 3);
}

TEST_F(VersionCheckTest, TheSiteIsASettingWithADefault) {
  struct Case {
    const char* name;
    std::string stored;
    std::string site;
  };
  const std::vector<Case> cases = {
      {"missing", "", std::string(kDefaultSite)},
      {"a site of its own", "http://mirror.example:8080", "http://mirror.example:8080"},
      {"a trailing slash is dropped", "https://mirror.example/", "https://mirror.example"},
      {"a file URL is not a site", "file:///etc", std::string(kDefaultSite)},
      {"nor a script", "javascript:alert(1)", std::string(kDefaultSite)},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    WriteSetting("Web", "Site", row.stored);
    // The stored site loses a trailing slash. A file or script address falls back to kDefaultSite,
    // as does a missing one.
    EXPECT_EQ(GetSiteAddress(), row.site);
    // SiteUrl appends the given path to the same site that GetSiteAddress returns.
    EXPECT_EQ(SiteUrl("/quillmoor/download.html"), row.site + "/quillmoor/download.html");
  }
  EXPECT_TRUE(kDefaultSite.starts_with("http://"));
}

TEST_F(VersionCheckTest, LinksActByTheirCaption) {
  struct Case {
    const char* name;
    std::string_view caption;
    std::string opened;  // "" when nothing is opened
  };
  const std::vector<Case> cases = {
      {"download", kDownload, server.Url("/quillmoor/download.html")},
      {"tutorials", "Check out our online tutorials", server.Url("/quillmoor/tutorials.html")},
      {"any other caption", "Details", ""},
      {"an empty caption", "", ""},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    std::vector<std::string> opened;
    // The opener records each address it is given and reports success.
    lblLink_Click(row.caption, [&](std::string_view url) {
      opened.emplace_back(url);
      return true;
    });
    // Only the download and tutorials captions open a page, built on the site, which is the local
    // server here. Any other caption opens nothing.
    EXPECT_EQ(opened, row.opened.empty() ? std::vector<std::string>{}
                                         : std::vector<std::string>{row.opened});
  }
  EXPECT_TRUE(dialogs.Shown().empty());
}

TEST_F(VersionCheckTest, TheLatestVersionLinkSaysGoodToGo) {
  dialogs.AnswerMessage(MsgResult::OK);
  // The opener must not be called for this caption. It answers with an information box instead.
  lblLink_Click(kLatest, [](std::string_view) -> bool {
    ADD_FAILURE() << "nothing is opened";
    return true;
  });
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].text, "You're good to go!");
  EXPECT_EQ(dialogs.Shown()[0].title, "Quillmoor");
  EXPECT_EQ(dialogs.Shown()[0].buttons, MsgButtons::OKOnly);
  EXPECT_EQ(dialogs.Shown()[0].icon, MsgIcon::Information);
}

TEST_F(VersionCheckTest, APageThatCannotBeOpenedIsNotReported) {
  struct Case {
    const char* name;
    std::string_view caption;
  };
  const std::vector<Case> cases = {{"download", kDownload},
                                   {"tutorials", "Check out our online tutorials"}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    int attempts = 0;
    // The opener reports failure. It is called exactly once, with no retry, and no message box is
    // shown.
    lblLink_Click(row.caption, [&](std::string_view) {
      ++attempts;
      return false;
    });
    EXPECT_EQ(attempts, 1);
  }
  EXPECT_TRUE(dialogs.Shown().empty()) << "the click shows no box";
}

}  // namespace
}  // namespace qm
