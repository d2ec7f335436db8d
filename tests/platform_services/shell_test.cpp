#include "platform/qt/shell.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "tests/support/temp_program_folder.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// Stands in for the desktop: takes the URLs that would go to the browser.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  std::vector<std::string> opened;

 public slots:
  void Open(const QUrl& url) { opened.push_back(url.toString().toStdString()); }
};

class OpenWebPageTest : public testing::Test {
 protected:
  UrlCatcher catcher;
  const std::vector<QString> schemes = {"http", "https", "file", "ftp", "javascript", "mailto"};

  void SetUp() override {
    for (const QString& scheme : schemes) QDesktopServices::setUrlHandler(scheme, &catcher, "Open");
  }
  void TearDown() override {
    for (const QString& scheme : schemes) QDesktopServices::unsetUrlHandler(scheme);
  }
};

TEST_F(OpenWebPageTest, WebPagesGoToTheBrowser) {
  EXPECT_TRUE(OpenWebPage("http://www.example.com/quillmoor/download.html"));
  EXPECT_TRUE(OpenWebPage("https://www.example.com/quillmoor/tutorials.html?a=1"));
  EXPECT_EQ(catcher.opened,
            (std::vector<std::string>{"http://www.example.com/quillmoor/download.html",
                                      "https://www.example.com/quillmoor/tutorials.html?a=1"}));
}

TEST_F(OpenWebPageTest, AnythingElseIsRefused) {
  for (const char* url :
       {"file:///etc/passwd", "ftp://www.example.com/x", "javascript:alert(1)",
        "mailto:someone@example.com", "download.html", "http:///download.html", ""}) {
    SCOPED_TRACE(url);
    EXPECT_FALSE(OpenWebPage(url));
  }
  EXPECT_TRUE(catcher.opened.empty());
}

// Waits, a bounded while, for a condition that another process brings about.
template <typename Condition>
bool Eventually(Condition condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

TEST(StartProgramTest, StartsWithEachArgumentAsItIsAndDoesNotWait) {
  test::TempProgramFolder folder;
  // The program copies a pipe to a file. It cannot finish before this test writes into the
  // pipe, so StartProgram returning at all shows that it does not wait.
  const fs::path pipe = folder.Path() / "in pipe";
  const fs::path out = folder.Path() / "out $(date) 'quoted' \"x\"; *.bmp";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  ASSERT_TRUE(StartProgram("dd", {"if=" + pipe.string(), "of=" + out.string(), "status=none"}));

  int fd = -1;
  ASSERT_TRUE(Eventually([&] {
    fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);  // fails until the program reads
    return fd >= 0;
  }));
  ASSERT_EQ(::write(fd, "BMhello", 7), 7);
  ::close(fd);
  EXPECT_TRUE(Eventually([&] { return ReadWholeFile(out) == "BMhello"; }));
}

TEST(StartProgramTest, ProgramThatCannotBeStartedGivesFalse) {
  test::TempProgramFolder folder;
  EXPECT_FALSE(StartProgram((folder.Path() / "no such program").string(), {"x"}));
  EXPECT_FALSE(StartProgram("", {}));
}

}  // namespace
}  // namespace qm

#include "shell_test.moc"
