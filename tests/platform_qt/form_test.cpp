// The window base: caption, twips geometry, and the load cycle of Form_Load,
// Form_QueryUnload and Unload, by code and by the close box.
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/qt/controls.h"
#include "platform/qt/events.h"
#include "platform/qt/form.h"
#include "platform/qt/twips.h"

namespace qm {
namespace {

// Records its handlers and what the window looked like when Form_QueryUnload ran.
class LoggingForm : public Form {
 public:
  // The name given to the base becomes the window's objectName, as the caption test checks for a
  // plain Form.
  LoggingForm() : Form("frmManager") {}
  std::vector<std::string> log;
  // Stays at -1 unless Form_QueryUnload runs, so a test can tell whether the handler was reached
  // at all.
  double leftAtUnload = -1;
  bool visibleAtUnload = false;

 protected:
  void Form_Load() override { log.push_back("Load"); }
  void Form_QueryUnload() override {
    log.push_back("QueryUnload");
    // Read inside the handler, so the values show the window as it stood before Unload hid it.
    leftAtUnload = Left();
    visibleAtUnload = isVisible();
  }
};

TEST(FormTest, CaptionAndTwipsGeometry) {
  Form form("frmNewRange");
  EXPECT_EQ(form.objectName(), "frmNewRange");
  form.SetCaption("Create a New Range for your Opponent");
  EXPECT_EQ(form.Caption(), "Create a New Range for your Opponent");
  EXPECT_EQ(form.windowTitle(), "Create a New Range for your Opponent");

  // The client area is set in twips at 15 to a pixel: 12195 / 15 = 813 and 9105 / 15 = 607, the
  // pixel size checked below.
  form.SetClientSize(12195, 9105);
  EXPECT_EQ(form.ScaleWidth(), 12195);
  EXPECT_EQ(form.ScaleHeight(), 9105);
  EXPECT_EQ(form.size(), QSize(813, 607));
  // Move places the outer frame's corner, and a negative Top is kept as given.
  form.Move(1230, -600);
  EXPECT_EQ(form.Left(), 1230);
  EXPECT_EQ(form.Top(), -600);
  form.Show();
  // The twips become pixels once the window is shown: 1230 / 15 = 82 and -600 / 15 = -40.
  EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(82, -40));
  EXPECT_EQ(form.Left(), 1230) << "showing keeps the twips";
  // Width and Height are outer sizes that take in the frame: 15300 / 15 = 1020 and 9045 / 15 = 603
  // pixels of frame geometry.
  form.SetWidth(15300);
  form.SetHeight(9045);
  EXPECT_EQ(form.Width(), 15300);
  EXPECT_EQ(form.Height(), 9045);
  EXPECT_EQ(form.frameGeometry().size(), QSize(1020, 603)) << "with the window's frame";
  // ScaleWidth is the client area only, the widget's pixel width times 15, so it is smaller than
  // Width once a frame exists.
  EXPECT_EQ(form.ScaleWidth(), form.width() * 15.0);

  form.SetBorderStyle(FormBorder::FixedSingle);
  // A fixed border pins the minimum and maximum to the present size.
  EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "a fixed border cannot be resized";
  EXPECT_TRUE(form.isVisible());
}

TEST(FormTest, MovedByTheWindowSystemTheTwipsFollow) {
  Form form("frmMain");
  form.SetClientSize(3000, 3000);
  form.Move(1500, 1500);
  form.Show();
  // Qt's own move takes pixels, and Left and Top follow it: 200 * 15 = 3000 and 30 * 15 = 450.
  form.move(200, 30);  // as a drag by the user would
  EXPECT_EQ(form.Left(), 3000);
  EXPECT_EQ(form.Top(), 450);
  // A resize by the window system changes the client size the same way: 300 * 15 = 4500 and 100 *
  // 15 = 1500.
  form.resize(300, 100);
  EXPECT_EQ(form.ScaleWidth(), 4500);
  EXPECT_EQ(form.ScaleHeight(), 1500);
}

TEST(FormTest, CenterPlacesTheOuterWindowOnceItsFrameIsDrawn) {
  Form form("frmNewRange");
  form.SetClientSize(3001, 2001);
  form.Center();
  // Before Show there is no frame, so Center works on the client width of 3001 alone.
  EXPECT_EQ(form.Left(), (ScreenWidth() - 3001) / 2) << "no frame before it is shown";
  form.Show();
  EXPECT_GT(form.Width(), 3001);
  // After Show the centring is done again on the outer size, which is now wider than 3001.
  EXPECT_EQ(form.Left(), (ScreenWidth() - form.Width()) / 2);
  EXPECT_EQ(form.Top(), (ScreenHeight() - form.Height()) / 2);

  // A window moved after it was centred stays where it was moved.
  Form moved("frmManager");
  moved.SetClientSize(3001, 2001);
  moved.Center();
  // A Move after Center wins, so Show does not centre this window again.
  moved.Move(1500, 1500);
  moved.Show();
  EXPECT_EQ(moved.Left(), 1500);
  EXPECT_EQ(moved.Top(), 1500);
}

// A window sized before it is shown has no frame yet. Once the frame comes, an outer size
// (Width, Height) is the outer size still and the client area gives way; a client size stays
// the client size and the frame comes around it.
TEST(FormTest, TheOuterSizeHoldsWithTheFrameThatComesWhenShown) {
  struct Row {
    const char* name;
    FormBorder border;
    bool outer;  // Width and Height set, else the client size
    bool centred;
  };
  const std::vector<Row> rows = {
      {"outer size, fixed border", FormBorder::FixedSingle, true, false},
      {"outer size, sizable border", FormBorder::Sizable, true, false},
      {"outer size, centred", FormBorder::FixedSingle, true, true},
      {"client size", FormBorder::Sizable, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Form form("frmMain");
    form.SetBorderStyle(row.border);
    if (row.outer) {
      form.SetWidth(15300);
      form.SetHeight(9045);
    } else {
      form.SetClientSize(15300, 9045);
    }
    if (row.centred) form.Center();
    form.Show();
    // The frame's thickness in pixels: the outer size less the client size.
    const QSize frame = form.frameGeometry().size() - form.size();
    ASSERT_FALSE(frame.isEmpty()) << "the window got no frame";
    // The designed outer size in pixels, 15300 / 15 by 9045 / 15.
    const QSize designed(1020, 603);
    // With an outer size the frame keeps 1020 x 603 and the client area shrinks. With a client
    // size the client keeps 1020 x 603 and the frame grows around it.
    EXPECT_EQ(form.frameGeometry().size(), row.outer ? designed : designed + frame);
    EXPECT_EQ(form.size(), row.outer ? designed - frame : designed);
    EXPECT_EQ(form.Width(), row.outer ? 15300 : 15300 + frame.width() * 15);
    EXPECT_EQ(form.ScaleHeight(), row.outer ? 9045 - frame.height() * 15 : 9045);
    if (row.centred) {
      // The centring uses the designed outer size, not the client size.
      EXPECT_EQ(form.Left(), (ScreenWidth() - 15300) / 2);
      EXPECT_EQ(form.Top(), (ScreenHeight() - 9045) / 2);
    }
  }
}

TEST(FormTest, FramePositionIsInWholeTwipsOfThePixelWhereTheWindowStands) {
  Form form("frmMain");
  form.SetClientSize(3000, 3000);
  // Before Show the frame position is the whole pixel the twips fall in, times 15: 1237.5 falls in
  // pixel 82, giving 1230, and -841 in pixel -56, giving -840.
  form.Move(1237.5, -841);
  EXPECT_EQ(form.FrameLeft(), 1230);
  EXPECT_EQ(form.FrameTop(), -840);
  form.Show();
  // After Show the window system may move the window, so the check is against where it actually
  // stands.
  EXPECT_EQ(form.FrameLeft(), form.frameGeometry().x() * 15);
  EXPECT_EQ(form.FrameTop(), -840);
}

TEST(FormTest, ScreenSizeInTwips) {
  // The twips measures are the primary screen's pixels times 15.
  const QSize pixels = QGuiApplication::primaryScreen()->geometry().size();
  EXPECT_EQ(ScreenWidth(), pixels.width() * 15.0);
  EXPECT_EQ(ScreenHeight(), pixels.height() * 15.0);
}

TEST(FormTest, ShowLoadsOnceAndUnloadRunsQueryUnloadFirst) {
  LoggingForm form;
  EXPECT_FALSE(form.IsLoaded());
  form.Load();
  EXPECT_TRUE(form.IsLoaded());
  EXPECT_FALSE(form.isVisible()) << "loaded unseen";
  form.Show();
  // A second Show on a loaded window must not run Form_Load again.
  form.Show();
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.log, std::vector<std::string>{"Load"});

  form.Hide();
  EXPECT_FALSE(form.isVisible());
  EXPECT_TRUE(form.IsLoaded()) << "hidden, not unloaded";

  form.Show();
  form.Move(2400, 1200);
  // The spy is made before Unload so it can count the single Unloaded signal.
  QSignalSpy unloaded(&form, &Form::Unloaded);
  form.Unload();
  EXPECT_EQ(form.log, (std::vector<std::string>{"Load", "QueryUnload"}));
  // 2400 is the Move just above, seen from inside Form_QueryUnload.
  EXPECT_EQ(form.leftAtUnload, 2400) << "the window's position is there to be saved";
  EXPECT_TRUE(form.visibleAtUnload);
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(unloaded.count(), 1);

  // A second Unload on a window that is not loaded does nothing and emits no signal.
  form.Unload();
  EXPECT_EQ(unloaded.count(), 1) << "an unloaded window is not unloaded again";
}

TEST(FormTest, TheCloseBoxUnloadsLikeUnload) {
  LoggingForm form;
  // Show alone loads the window: the log below holds "Load" with no call to Load.
  form.Show();
  QSignalSpy unloaded(&form, &Form::Unloaded);
  // true means the close was accepted, and it runs the same QueryUnload and Unload path.
  EXPECT_TRUE(form.close());
  EXPECT_EQ(form.log, (std::vector<std::string>{"Load", "QueryUnload"}));
  EXPECT_FALSE(form.IsLoaded());
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(unloaded.count(), 1);
}

TEST(FormTest, ShowRestoresAMinimisedWindowAndBringsItToTheFront) {
  LoggingForm form;
  form.SetClientSize(3000, 3000);
  form.Show();
  // Taking the focus here puts the form behind, so Show must bring it to the front.
  QWidget other;  // the window the user works in, such as the main window
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  struct Case {
    const char* name;
    std::function<void()> before;
  };
  const std::vector<Case> cases = {
      {"minimised", [&form] { form.showMinimized(); }},
      {"behind another window", [] {}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    row.before();
    // Activating the other window after minimising leaves the form both minimised and inactive.
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form.Show();
    EXPECT_FALSE(form.isMinimized());
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form)) << "in front, to work in";
  }
  EXPECT_EQ(form.log, std::vector<std::string>{"Load"}) << "loaded once, never unloaded";
}

TEST(FormTest, ControlsInheritTheWindowsFontUnlessTheirOwnIsSet) {
  Form form("frmManager");
  form.SetFont({"Arial", 9});
  // No font of its own, so it reports the form's Arial 9.
  Label plain(&form, "lblPlain");
  Label own(&form, "lblOwn");
  own.SetFont({"Tahoma", 8.25});
  EXPECT_EQ(plain.FontName(), "Arial");
  EXPECT_EQ(plain.FontSize(), 9);
  EXPECT_EQ(own.FontName(), "Tahoma");
  // A form starts white.
  EXPECT_EQ(form.BackColor(), kWhite);
  form.SetBackColor(0xFAFAFA);
  EXPECT_EQ(form.palette().color(QPalette::Window), QColor(0xFA, 0xFA, 0xFA));
}

TEST(EventsTest, DoEventsRunsPendingEvents) {
  bool ran = false;
  // A queued call waits in the event loop and runs only when events are processed.
  QMetaObject::invokeMethod(
      qApp, [&ran] { ran = true; }, Qt::QueuedConnection);
  EXPECT_FALSE(ran);
  DoEvents();
  EXPECT_TRUE(ran);
}

TEST(EventsTest, TickCountNeverRunsBackwardsBetweenReads) {
  const std::uint32_t first = GetTickCount();
  const std::uint32_t second = GetTickCount();
  // The subtraction is unsigned, so a tick count that ran backwards would wrap to a huge value and
  // fail the check. A wrap of the counter itself still gives a small difference.
  EXPECT_LT(static_cast<std::uint32_t>(second - first), 1000u * 60);
}

}  // namespace
}  // namespace qm
