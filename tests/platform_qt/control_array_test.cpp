// Control arrays: members loaded at run time as copies of member 0's design, named by index,
// and handlers that receive the index of the member that raised the event.
#include <QSignalSpy>
#include <QTest>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "platform/qt/control_array.h"
#include "platform/qt/controls.h"
#include "platform/qt/form.h"

namespace qm {
namespace {

// Every test starts with a shown 9000 by 6000 form. It also starts with an lblNav array that has
// no members until Design is called on it.
class ControlArrayTest : public ::testing::Test {
 protected:
  ControlArrayTest() {
    form.SetClientSize(9000, 6000);
    form.Show();
  }
  // form is declared before lblNav, so it is built first and destroyed after the array.
  Form form{"frmTest"};
  ControlArray<Label> lblNav{"lblNav"};
};

TEST_F(ControlArrayTest, LoadCopiesTheDesignOfMemberZero) {
  Label& design = lblNav.Design(&form);
  design.Move(120, 2160, 2775, 300);
  design.SetCaption("Preflop Call");
  design.SetFont({"Arial", 12, true, true});
  design.SetForeColor(0xC0FFFF);
  design.SetBackColor(0xBFE3C5);
  design.SetBackStyle(BackMode::Transparent);
  design.SetAlignment(TextAlign::Center);
  design.SetToolTipText("Pot Size");
  design.SetVisible(false);

  // Load copies member 0 into a new member on the same parent. Both are then named with their
  // index in brackets.
  Label& loaded = lblNav.Load(3);
  EXPECT_EQ(loaded.objectName(), "lblNav(3)");
  EXPECT_EQ(design.objectName(), "lblNav(0)");
  EXPECT_EQ(loaded.Index(), 3);
  EXPECT_EQ(loaded.parentWidget(), &form);
  EXPECT_EQ(loaded.Left(), 120);
  EXPECT_EQ(loaded.Top(), 2160);
  EXPECT_EQ(loaded.Width(), 2775);
  EXPECT_EQ(loaded.Height(), 300);
  EXPECT_EQ(loaded.geometry(), design.geometry());
  EXPECT_EQ(loaded.Caption(), "Preflop Call");
  EXPECT_EQ(loaded.FontName(), "Arial");
  EXPECT_EQ(loaded.FontSize(), 12);
  EXPECT_TRUE(loaded.FontBold());
  EXPECT_TRUE(loaded.FontUnderline());
  EXPECT_EQ(loaded.ForeColor(), Color{0xC0FFFF});
  EXPECT_EQ(loaded.BackColor(), Color{0xBFE3C5});
  EXPECT_EQ(loaded.BackStyle(), BackMode::Transparent);
  // The back colour is copied, but a transparent back style still leaves the background unfilled.
  EXPECT_FALSE(loaded.autoFillBackground());
  EXPECT_EQ(loaded.Alignment(), TextAlign::Center);
  EXPECT_EQ(loaded.ToolTipText(), "Pot Size");
  EXPECT_FALSE(loaded.Visible());

  // A member is its own control once loaded.
  loaded.SetCaption("ALL IN Grid");
  // A loaded member is a separate control, so setting its caption leaves member 0 as it was.
  EXPECT_EQ(design.Caption(), "Preflop Call");
}

TEST_F(ControlArrayTest, ShapeMembersCopyTheirLook) {
  ControlArray<Shape> shapeCardBack{"shapeCardBack"};
  Shape& design = shapeCardBack.Design(&form);
  design.SetKind(ShapeKind::RoundedRectangle);
  design.SetBackStyle(BackMode::Opaque);
  design.SetBackColor(0xC0C0FF);
  design.SetBorderColor(0x404040);
  design.SetBorderWidth(2);
  design.SetBorderStyle(LineStyle::Dot);
  design.SetFillStyle(FillMode::Solid);
  design.SetFillColor(0x123456);
  // The shape's kind, border and fill settings all come over to the loaded member, as well as its
  // colours.
  const Shape& loaded = shapeCardBack.Load(1);
  EXPECT_EQ(loaded.Kind(), ShapeKind::RoundedRectangle);
  EXPECT_EQ(loaded.BackStyle(), BackMode::Opaque);
  EXPECT_EQ(loaded.BackColor(), Color{0xC0C0FF});
  EXPECT_EQ(loaded.BorderColor(), Color{0x404040});
  EXPECT_EQ(loaded.BorderWidth(), 2);
  EXPECT_EQ(loaded.BorderStyle(), LineStyle::Dot);
  EXPECT_EQ(loaded.FillStyle(), FillMode::Solid);
  EXPECT_EQ(loaded.FillColor(), Color{0x123456});
}

TEST_F(ControlArrayTest, HandlersReceiveTheIndexOfPresentAndLaterMembers) {
  lblNav.Design(&form).Move(0, 0, 1500, 300);
  lblNav.Load(1).SetTop(600);
  std::vector<int> clicked;
  std::vector<std::pair<int, int>> moved;
  // The handler gets the member's index first. Connecting once covers members 0 and 1, which exist
  // now, and member 4, which is loaded after.
  lblNav.Connect(&Label::Click, [&](int index) { clicked.push_back(index); });
  lblNav.Connect(&Label::MouseMove, [&](int index, int button, int, double, double) {
    moved.push_back({index, button});
  });
  lblNav.Load(4).SetTop(1200);

  // Members are reached both with operator() and with operator[].
  QTest::mouseClick(&lblNav(4), Qt::LeftButton);
  QTest::mouseClick(&lblNav(0), Qt::LeftButton);
  QTest::mouseClick(&lblNav[1], Qt::LeftButton);
  EXPECT_EQ(clicked, (std::vector<int>{4, 0, 1}));
  QTest::mouseMove(&lblNav(4), QPoint(3, 3));
  ASSERT_FALSE(moved.empty());
  // The mouse moves with no button held, so the button code passed to the handler is 0.
  EXPECT_EQ(moved.back(), std::make_pair(4, 0));
}

// A window whose handler is a member function taking the index, as the windows write them.
class NavWindow : public Form {
 public:
  NavWindow() : Form("frmNav") {
    lblNav.Design(this).Move(0, 0, 1500, 300);
    // This form of Connect takes the window and a member function that has one int parameter for
    // the index.
    lblNav.Connect(&Label::Click, this, &NavWindow::lblNav_Click);
  }
  void lblNav_Click(int Index) { clicks.push_back(Index); }
  ControlArray<Label> lblNav{"lblNav"};
  std::vector<int> clicks;
};

TEST_F(ControlArrayTest, HandlersCanBeMemberFunctionsOfTheWindow) {
  NavWindow window;
  window.lblNav.Load(2);
  QTest::mouseClick(&window.lblNav(2), Qt::LeftButton);
  EXPECT_EQ(window.clicks, std::vector<int>{2});
}

// Indices can leave gaps. After loading 168, UBound is 168 but Count is 2. An index that was never
// loaded throws out_of_range, and loading an index twice throws logic_error.
TEST_F(ControlArrayTest, BoundsAndMissingMembers) {
  EXPECT_EQ(lblNav.Count(), 0);
  EXPECT_THROW(lblNav.Load(1), std::logic_error) << "nothing to copy";
  lblNav.Design(&form);
  lblNav.Load(168);
  EXPECT_EQ(lblNav.LBound(), 0);
  EXPECT_EQ(lblNav.UBound(), 168);
  EXPECT_EQ(lblNav.Count(), 2);
  EXPECT_TRUE(lblNav.Contains(168));
  EXPECT_FALSE(lblNav.Contains(5));
  EXPECT_THROW(lblNav(5), std::out_of_range);
  EXPECT_THROW(lblNav.Load(168), std::logic_error) << "a member is loaded once";

  lblNav.Unload(168);
  EXPECT_FALSE(lblNav.Contains(168));
  // Unloading the top member brings UBound back down to the highest index still loaded, and the
  // index can be loaded again.
  EXPECT_EQ(lblNav.UBound(), 0);
  lblNav.Load(168);
  EXPECT_TRUE(lblNav.Contains(168));
}

TEST_F(ControlArrayTest, ListAndCheckMembersCopyTheirEntriesAndValue) {
  ControlArray<ComboBox> cmboRanges{"cmboRanges"};
  ComboBox& design = cmboRanges.Design(&form);
  design.SetStyle(ComboStyle::DropdownList);
  design.AddItem("");
  design.AddItem("Tight");
  ComboBox& loaded = cmboRanges.Load(1);
  EXPECT_EQ(loaded.Style(), ComboStyle::DropdownList);
  EXPECT_EQ(loaded.ListCount(), 2);
  EXPECT_EQ(loaded.List(1), "Tight");
  // The list entries and style are copied. No entry was selected on member 0, and the loaded
  // member has none selected either.
  EXPECT_EQ(loaded.ListIndex(), -1);

  ControlArray<CheckBox> chkBox{"chkBox"};
  CheckBox& ticked = chkBox.Design(&form);
  ticked.SetValue(1);
  ticked.SetCaption("Save this range for future use");
  CheckBox& copy = chkBox.Load(1);
  QSignalSpy clicks(&copy, &CheckBox::Click);
  // The ticked value and the caption both come over from member 0.
  EXPECT_EQ(copy.Value(), 1);
  EXPECT_EQ(copy.Caption(), "Save this range for future use");
}

}  // namespace
}  // namespace qm
