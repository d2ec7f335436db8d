// frmMain, the program's start-up window: the navigation strip on the left, one of seven pages
// on the right, the analysis run behind the Calculate buttons and the results it shows.
//
//   frameContent(0..6)  the pages, by their captions (the page keys): 0 "Preflop Call",
//                       1 "ALL IN Grid", 2 "Details", 3 "Progress", 4 "Preflop Raise",
//                       5 "About", 6 "Equity Only"; ShowFrame(key) shows one;
//                       frameContent_MouseMove hides the hover box
//   imgBack, picLogo    the strip and its logo; picLogo_Click shows "About"
//   lblNav(0..4)        the links: three input pages, then the result links "ALL IN Grid" and
//                       "Details" (ShowResultLinks); lblNav_Click(i) moves the highlight
//                       shapeBack and sets SelectedNav; lblNav_MouseMove(i) the hover colours
//   lblNoResults        in place of the result links; leads to "Progress" during a run
//   lblRangeManager     on shapeRangeManager: opens frmManager
//   txtNumber(0..4)     the amounts: 0, 1 on "Preflop Call", 2, 3, 4 on "Preflop Raise";
//                       ShapeBorder(i) is the focus frame, "=" expressions (EvalTextBox),
//                       txtNumber_Change hides the result links and sets lblHisOdds/lblHisBEP
//   lblWhatsThis(0..7)  the help texts, keyed by the tool tip
//   cmboRanges(0..3)    the range choosers, with lblOr(i), lblEditRange(i), lblNewRange(i);
//                       lblLastEdit (hidden) keeps the chooser of the last "Create a New Range..."
//   cmdPreflopEV(0..2)  Calculate: modes 1, 2, 3; cmdPreflopEV_Click runs the analysis with the
//                       Progress page (lblProgressMsg, picProgBar, lblProgressPerc,
//                       lblStopCalc "< Back") and colours the results grid
//   results page        shapeCardBack(k), lblCards(k) (lblCards_MouseMove fills frameHover,
//                       lblCards_MouseLeave hides it),
//                       lblGridTitle, lblResults, txtHandInfo, frameLegend (ShowSummary),
//                       imgSave, imgSaveAsRange, lblLink(0)
//   Details page        rtfSummary, cmboOutputType, lblSpecificHand, cmbo169
//   About page          frameAboutPanel: lblNumRanges, lblVersion, lblCurrentVersion,
//                       lblLink(3), chkUpgrade, txtFeedback, cmdSendFeedback
// Form_Load starts the program (folders, About page, saved amounts and position, lists, grid,
// version check, equity table); Form_QueryUnload saves the position and amounts and ends it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "analysis/analysis_run.h"
#include "grid/hand_grid.h"
#include "grid/main_window_link.h"
#include "platform/qt/control_array.h"
#include "platform/qt/controls.h"
#include "platform/qt/form.h"
#include "platform/qt/rich_text_box.h"

namespace qm {

class VersionCheck;
class WindowRegistry;

class FrmMain : public Form, public MainWindowLink {
 public:
  FrmMain();
  ~FrmMain() override;

  // The range windows, owned by the application beside this window; handed over after both
  // exist and before the window loads.
  void SetWindows(WindowRegistry& windows) { windows_ = &windows; }

  // MainWindowLink
  ComboBox& cmboRanges(int index) override { return cmboRangesArray(index); }
  std::string LastEditCaption() const override { return lblLastEdit.Caption(); }
  void ResetMousePointer() override;

  // Pages and navigation.
  int ShowFrame(std::string_view PageKey);
  void ResetLinkColors();
  void ResetLinkForecolors(int Index);
  void InitAboutView();

  // Amount boxes.
  void EvalTextBox(int Index);
  // The value of an "=" expression as text, or why it has none: "Only addition (+) and
  // subtract (-) are supported", or "The result is too large." when a number or the total is
  // beyond a double, or the total's text would read back beyond one.
  static std::string EvalExpression(std::string_view Text);
  static std::string GetNumber(std::string_view Text);

  // Results.
  void ShowSummary(const std::string& Results, const CalcInfo& Calc);
  void ShowResultLinks(bool Show);
  // The results grid's cells from LastCalc.Results: EV colours, or equity colours in
  // "Equity Only".
  void ColorResultsGrid();

  // Handlers, named after their control and event.
  void lblNav_Click(int Index);
  void lblNav_MouseMove(int Index, int Button, int Shift, double X, double Y);
  void imgBack_MouseMove(int Button, int Shift, double X, double Y);
  void picLogo_Click();
  void cmboRanges_Click(int Index);
  void lblEditRange_Click(int Index);
  void lblNewRange_Click(int Index);
  void lblNoResults_Click();
  void lblNoResults_MouseMove(int Button, int Shift, double X, double Y);
  void lblRangeManager_Click();
  void lblRangeManager_MouseDown(int Button, int Shift, double X, double Y);
  void lblRangeManager_MouseUp(int Button, int Shift, double X, double Y);
  void frameContent_MouseMove(int Index, int Button, int Shift, double X, double Y);
  void cmdPreflopEV_Click(int Index);
  void lblStopCalc_Click();
  void txtNumber_Change(int Index);
  void txtNumber_GotFocus(int Index);
  void txtNumber_LostFocus(int Index);
  void txtNumber_KeyPress(int Index, int& KeyAscii);
  void lblWhatsThis_Click(int Index);
  void lblCards_MouseMove(int Index, int Button, int Shift, double X, double Y);
  void lblCards_MouseLeave(int Index);
  void cmboOutputType_Click();
  void cmbo169_Click();
  void chkUpgrade_Click();
  void lblLink_Click(int Index);
  void imgSave_Click();
  void imgSaveAsRange_Click();
  void cmdSendFeedback_Click();

  // The window's state.
  int SelectedNav = -1;
  CalcInfo LastCalc;
  bool Calculating = false;

  // Control arrays, their members designed with the pages.
  ControlArray<Frame> frameContent{"frameContent"};
  ControlArray<Label> lblNav{"lblNav"};
  ControlArray<TextBox> txtNumber{"txtNumber"};
  ControlArray<Shape> ShapeBorder{"ShapeBorder"};
  ControlArray<Label> lblWhatsThis{"lblWhatsThis"};
  ControlArray<ComboBox> cmboRangesArray{"cmboRanges"};
  ControlArray<Label> lblNewRange{"lblNewRange"};
  ControlArray<Label> lblOr{"lblOr"};
  ControlArray<Label> lblEditRange{"lblEditRange"};
  ControlArray<PictureBox> cmdPreflopEV{"cmdPreflopEV"};
  ControlArray<Label> lblLink{"lblLink"};
  ControlArray<Shape> shapeCardBack{"shapeCardBack"};
  ControlArray<Label> lblCards{"lblCards"};

  // The navigation strip.
  Image& imgBack;
  Shape& shapeBack;
  PictureBox& picLogo;
  Label& lblNoResults;
  Shape& shapeRangeManager;
  Label& lblRangeManager;
  Label& lblLastEdit;

  // "Progress".
  Label& lblProgressMsg;
  Shape& Shape2;
  PictureBox& picProgBar;
  Label& lblProgressPerc;
  Shape& Shape3;
  Label& lblStopCalc;

  // "Preflop Raise": the opponent's perspective.
  Label& lblHisOdds;
  Label& lblHisBEP;

  // "ALL IN Grid".
  Shape& GridContainer;
  Label& lblGridTitle;
  Shape& shapeBlue;
  TextBox& txtHandInfo;
  Label& lblResults;
  Frame& frameLegend;
  Image& imgSave;
  Image& imgSaveAsRange;
  Frame& frameHover;
  Image& imgHover;
  Label& lblHov_Cards;
  Label& lblHovDesc_Eq;
  Label& lblHov_Eq;
  Label& lblHovDesc_EV;
  Label& lblHov_EV;
  Label& lblHovDesc_ROI;
  Label& lblHov_ROI;
  Label& lblHovDesc_FoldPerc;
  Label& lblHov_FoldPerc;
  Label& lblHov_Advice;
  Shape& rectHov;
  // The hover box's backgrounds, on a hidden frame.
  Frame& frameControls;
  PictureBox& backGreen;
  PictureBox& backRed;
  PictureBox& backBlue;

  // "Details".
  RichTextBox& rtfSummary;
  ComboBox& cmboOutputType;
  Label& lblSpecificHand;
  ComboBox& cmbo169;

  // "About".
  Frame& frameAboutPanel;
  Label& lblNumRanges;
  Label& lblVersion;
  Label& lblCurrentVersion;
  CheckBox& chkUpgrade;
  TextBox& txtFeedback;
  CommandButton& cmdSendFeedback;

  GridHost Grid() { return {shapeCardBack, lblCards, shapeBlue, nullptr}; }

 protected:
  void Form_Load() override;
  void Form_QueryUnload() override;

 private:
  // The page's controls, designed by the constructor with the page.
  Frame* Page(int index);
  void DesignStrip();
  void DesignCallPage();
  void DesignRaisePage();
  void DesignEquityPage();
  void DesignProgressPage();
  void DesignResultsPage();
  void DesignDetailsPage();
  void DesignAboutPanel();
  // "What's this?" lblWhatsThis(index) on a question's line; its tool tip is the help key.
  void DesignHelpLink(int index, Frame& page, double top, std::string_view helpKey);
  // The amount box i with its frame, question and help link on a page.
  void DesignAmount(int index, Frame& page, double top, std::string_view question,
                    int helpIndex, std::string_view helpKey);
  // Range chooser i with its three range links and help link (helpIndex -1 for none).
  void DesignChooser(int index, Frame& page, double top, std::string_view question,
                     int helpIndex, std::string_view helpKey);
  void DesignCalculate(int index, Frame& page, double top);
  void ConnectHandlers();

  void InitMainWindow();
  // The outer size of the strip and one page side by side, and the saved (or centred) place.
  void SizeAndPlace();
  void CheckForUpgrade();

  // The Calculate click's parts.
  bool ValidateInputs(int mode);
  void ReadRunInputs(int mode);
  void ShowProgress(int done);
  void ShowHisOdds();

  WindowRegistry& Windows();

  WindowRegistry* windows_ = nullptr;
  // The About panel's versions, upgrade link and setting.
  std::unique_ptr<VersionCheck> upgrade_;
  // No run starts before the equity table is built at the end of Form_Load.
  bool equityTableLoaded_ = false;
};

}  // namespace qm
