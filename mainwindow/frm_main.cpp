// frmMain: start-up and shut-down, the handlers' wiring, pages and navigation.
#include "mainwindow/frm_main.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "analysis/equity_table.h"
#include "grid/frm_manager.h"
#include "grid/frm_new_range.h"
#include "grid/range_lists.h"
#include "grid/settings_file.h"
#include "grid/window_helpers.h"
#include "grid/window_registry.h"
#include "hands/hand_class.h"
#include "mainwindow/feedback.h"
#include "mainwindow/grid_screenshot.h"
#include "mainwindow/main_layout.h"
#include "mainwindow/report.h"
#include "mainwindow/rich_text_sink.h"
#include "mainwindow/results_to_range.h"
#include "mainwindow/version_check.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "platform/qt/events.h"

namespace qm {

namespace {

constexpr Color kLinkHover{0xEDFACD};
constexpr Color kSelectedResultLink{0x404040};
// lblNav 3 and 4 are the result links. When selected they take kSelectedResultLink rather than
// black, and when not selected kLinkLight rather than white.
constexpr int kFirstResultLink = 3;
constexpr int kNumLinks = 5;
constexpr int kNumAmounts = 5;

// The existence check comes first so that an existing folder costs no filesystem call. The
// error_code overload of create_directories reports failure through that code and does not throw.
void CreateFolderIfMissing(const std::filesystem::path& folder) {
  if (FolderExists(folder)) return;
  std::error_code ignored;  // start-up goes on without the folder
  std::filesystem::create_directories(folder, ignored);
}

}  // namespace

// The running version, major "." minor.
std::string VersionText() {
  // Each part is written with std::to_string, so there is no padding: major 1 and minor 10 give
  // "1.10".
  return std::to_string(QUILLMOOR_VERSION_MAJOR) + "." + std::to_string(QUILLMOOR_VERSION_MINOR);
}

FrmMain::~FrmMain() {
  // The controls outlive this part of the window (Qt deletes them with the base); no event they
  // raise while going (a lost focus, a cleared list) may reach a handler of a window that is gone.
  for (QObject* control : findChildren<QObject*>()) control->blockSignals(true);
}

WindowRegistry& FrmMain::Windows() {
  // Every range-window feature reaches the registry through this, so SetWindows must come before
  // Form_Load. InitMainWindow already calls RefreshRangeLists(Windows()), and without it the load
  // throws.
  if (windows_ == nullptr) throw std::logic_error("frmMain: the range windows were not handed over");
  return *windows_;
}

void FrmMain::ResetMousePointer() {
  unsetCursor();
}

// The array handlers take the member's index as their first parameter. The single controls'
// handlers take none.
void FrmMain::ConnectHandlers() {
  lblNav.Connect(&Label::Click, this, &FrmMain::lblNav_Click);
  lblNav.Connect(&Label::MouseMove, this, &FrmMain::lblNav_MouseMove);
  connect(&imgBack, &Image::MouseMove, this, &FrmMain::imgBack_MouseMove);
  connect(&picLogo, &PictureBox::Click, this, &FrmMain::picLogo_Click);
  connect(&picLogo, &PictureBox::MouseMove, this, [] { SetHandCursor(); });
  cmboRangesArray.Connect(&ComboBox::Click, this, &FrmMain::cmboRanges_Click);
  lblEditRange.Connect(&Label::Click, this, &FrmMain::lblEditRange_Click);
  lblNewRange.Connect(&Label::Click, this, &FrmMain::lblNewRange_Click);
  connect(&lblNoResults, &Label::Click, this, &FrmMain::lblNoResults_Click);
  connect(&lblNoResults, &Label::MouseMove, this, &FrmMain::lblNoResults_MouseMove);
  connect(&lblRangeManager, &Label::Click, this, &FrmMain::lblRangeManager_Click);
  connect(&lblRangeManager, &Label::MouseDown, this, &FrmMain::lblRangeManager_MouseDown);
  connect(&lblRangeManager, &Label::MouseUp, this, &FrmMain::lblRangeManager_MouseUp);
  frameContent.Connect(&Frame::MouseMove, this, &FrmMain::frameContent_MouseMove);
  cmdPreflopEV.Connect(&PictureBox::Click, this, &FrmMain::cmdPreflopEV_Click);
  connect(&lblStopCalc, &Label::Click, this, &FrmMain::lblStopCalc_Click);
  txtNumber.Connect(&TextBox::Change, this, &FrmMain::txtNumber_Change);
  txtNumber.Connect(&TextBox::GotFocus, this, &FrmMain::txtNumber_GotFocus);
  txtNumber.Connect(&TextBox::LostFocus, this, &FrmMain::txtNumber_LostFocus);
  txtNumber.Connect(&TextBox::KeyPress, this, &FrmMain::txtNumber_KeyPress);
  lblWhatsThis.Connect(&Label::Click, this, &FrmMain::lblWhatsThis_Click);
  lblCards.Connect(&Label::MouseMove, this, &FrmMain::lblCards_MouseMove);
  lblCards.Connect(&Label::MouseLeave, this, &FrmMain::lblCards_MouseLeave);
  connect(&cmboOutputType, &ComboBox::Click, this, &FrmMain::cmboOutputType_Click);
  connect(&cmbo169, &ComboBox::Click, this, &FrmMain::cmbo169_Click);
  connect(&chkUpgrade, &CheckBox::Click, this, &FrmMain::chkUpgrade_Click);
  lblLink.Connect(&Label::Click, this, &FrmMain::lblLink_Click);
  connect(&imgSave, &Image::Click, this, &FrmMain::imgSave_Click);
  connect(&imgSaveAsRange, &Image::Click, this, &FrmMain::imgSaveAsRange_Click);
  connect(&cmdSendFeedback, &CommandButton::Click, this, &FrmMain::cmdSendFeedback_Click);

  // Every link shows the hand cursor; "Please wait..." only while it leads somewhere.
  auto hand = [](auto&&...) { SetHandCursor(); };
  // The lambda ignores all its arguments, so one object serves events whose parameter lists
  // differ.
  cmdPreflopEV.Connect(&PictureBox::MouseMove, hand);
  lblEditRange.Connect(&Label::MouseMove, hand);
  lblNewRange.Connect(&Label::MouseMove, hand);
  lblWhatsThis.Connect(&Label::MouseMove, hand);
  lblLink.Connect(&Label::MouseMove, hand);
  connect(&lblRangeManager, &Label::MouseMove, this, hand);
  connect(&lblStopCalc, &Label::MouseMove, this, hand);
  connect(&imgSave, &Image::MouseMove, this, hand);
  connect(&imgSaveAsRange, &Image::MouseMove, this, hand);
}

// ---- Start-up and shut-down ----

void FrmMain::Form_Load() {
  // The folders are created before any list or saved grid is read from or written to them.
  CreateFolderIfMissing(ProgramFolder() / "Ranges");
  CreateFolderIfMissing(ProgramFolder() / "Saved Grids");
  InitAboutView();
  // With no link selected, ResetLinkColors resets every visible link.
  SelectedNav = -1;
  InitMainWindow();
  Show();
  // The window is shown before the version check and the equity table build. equityTableLoaded_
  // turns true only after LoadEquityTable returns, which is what lets a run start.
  CheckForUpgrade();
  LoadEquityTable();
  equityTableLoaded_ = true;
}

void FrmMain::InitAboutView() {
  const int index = ShowFrame("About");
  SetCaption("Quillmoor " + VersionText());
  Frame& page = frameContent(index);
  // The About panel goes 300 down on the page and takes the page's full width and height.
  frameAboutPanel.Move(0, 300, page.Width(), page.Height());
  frameAboutPanel.SetVisible(true);
}

void FrmMain::InitMainWindow() {
  // The amounts saved by Form_QueryUnload under "Values", keys "0" to "4", are restored here. An
  // empty value leaves the designed text.
  for (int i = 0; i < kNumAmounts; ++i) {
    const std::string value = ReadIniString("Values", std::to_string(i), GetSettingsPath());
    if (!value.empty()) txtNumber(i).SetText(value);
  }
  RefreshRangeLists(Windows());
  // The count is one fewer than chooser 0's entries and never below 0: 6 entries give 5, and an
  // empty list gives 0.
  lblNumRanges.SetCaption(std::to_string(std::max(0, cmboRanges(0).ListCount() - 1)));
  ShowResultLinks(false);
  SizeAndPlace();
  frameHover.SetWidth(rectHov.Width());
  frameHover.SetHeight(rectHov.Height());
  cmboOutputType.AddItem("Plain Text");
  cmboOutputType.AddItem("2+2");
  cmboOutputType.SetListIndex(0);
  BuildGrid(Grid());
  // This leaves the About page showing with no link selected, after the grid is built.
  picLogo_Click();
  cmbo169.AddItem("None");
  // "None" sits at index 0, so hand i is list entry i + 1.
  for (int i = 0; i < kNumHands; ++i) cmbo169.AddItem(GetHandName(i));
}

void FrmMain::SizeAndPlace() {
  // The width is the strip's right edge plus page 0's width. RestoreFormPosition then applies the
  // place saved under "Main", the key Form_QueryUnload writes.
  SetWidth(imgBack.Left() + imgBack.Width() + frameContent(0).Width());
  SetHeight(kWindowHeight);
  RestoreFormPosition(*this, "Main");
}

void FrmMain::Form_QueryUnload() {
  Hide();
  WriteFormPosition(*this, "Main");
  // Each amount is written under the key InitMainWindow reads it back from.
  for (int i = 0; i < kNumAmounts; ++i)
    WritePrivateProfileString("Values", std::to_string(i), txtNumber(i).Text(), GetSettingsPath());
  // The program ends: a run in progress is abandoned at its next class, and the event loop
  // stops without the range windows' own close handlers.
  Calculating = false;
  EndProgram();
}

// ---- Pages and navigation ----

int FrmMain::ShowFrame(std::string_view PageKey) {
  // Every page's visibility is set, so a key matching no page hides them all and returns -1 with
  // nothing laid out. If two pages share a caption, both show and the later one is laid out.
  int found = -1;
  for (int i = 0; i < kNumPages; ++i) {
    Frame& page = frameContent(i);
    const bool match = page.Caption() == PageKey;
    page.SetVisible(match);
    if (match) found = i;
  }
  ResetMousePointer();
  if (found < 0) return found;
  Frame& page = frameContent(found);
  // The page is placed to the right of the strip and fills the rest of the window. ZOrder(0)
  // brings it to the front.
  page.SetLeft(imgBack.Left() + imgBack.Width());
  page.SetHeight(kPageHeight);
  page.SetWidth(Width() - page.Left());
  page.SetBackColor(kWhite);
  page.SetTop(0);
  page.SetBorderStyle(Border::None);
  page.ZOrder(0);
  return found;
}

// The selected link is underlined. An Index of -1 selects none: links 0 to 2 go white and 3 and 4
// go kLinkLight, none of them underlined.
void FrmMain::ResetLinkForecolors(int Index) {
  for (int i = 0; i < kNumLinks; ++i) {
    Label& link = lblNav(i);
    const bool selected = i == Index;
    const bool resultLink = i >= kFirstResultLink;
    if (selected)
      link.SetForeColor(resultLink ? kSelectedResultLink : kBlack);
    else
      link.SetForeColor(resultLink ? kLinkLight : kWhite);
    link.SetFontUnderline(selected);
  }
}

// This undoes hover colours on every visible link except SelectedNav. Hidden links keep whatever
// they had.
void FrmMain::ResetLinkColors() {
  for (int i = 0; i < kNumLinks; ++i) {
    Label& link = lblNav(i);
    if (i == SelectedNav || !link.Visible()) continue;
    link.SetFontUnderline(false);
    link.SetForeColor(kWhite);
  }
}

void FrmMain::lblNav_Click(int Index) {
  // The range lists are refreshed before any page shows, so the choosers list the current ranges.
  RefreshRangeLists(Windows());
  const int k = ShowFrame(lblNav(Index).Caption());
  shapeBack.SetLeft(-10);
  shapeBack.SetHeight(475);
  // The highlight starts 80 above the link and reaches 20 into the page.
  shapeBack.SetTop(lblNav(Index).Top() - 80);
  shapeBack.SetWidth(frameContent(k).Left() - shapeBack.Left() + 20);
  shapeBack.SetVisible(true);
  SelectedNav = Index;
  ResetLinkForecolors(Index);
  // Opening "Details" resets the output type to "Plain Text" and rewrites the report.
  if (Index == 4) {
    cmboOutputType.SetListIndex(0);
    cmboOutputType_Click();
  }
}

void FrmMain::lblNav_MouseMove(int Index, int, int, double, double) {
  SetHandCursor();
  Label& link = lblNav(Index);
  // An unselected link that is already underlined is left alone, so repeated moves keep the hover
  // look until ResetLinkColors clears it.
  if (Index == SelectedNav) {
    link.SetForeColor(kBlack);
  } else if (!link.FontUnderline()) {
    link.SetForeColor(kLinkHover);
    link.SetFontUnderline(true);
  }
}

void FrmMain::imgBack_MouseMove(int, int, double, double) {
  ResetLinkColors();
}

void FrmMain::picLogo_Click() {
  ResetLinkColors();
  ResetLinkForecolors(-1);
  ShowFrame("About");
}

void FrmMain::cmboRanges_Click(int Index) {
  // "Edit" and "or" show only once the chooser holds a range name.
  const bool chosen = !cmboRanges(Index).Text().empty();
  lblOr(Index).SetVisible(chosen);
  lblEditRange(Index).SetVisible(chosen);
}

void FrmMain::lblEditRange_Click(int Index) {
  const std::string name = cmboRanges(Index).Text();
  FrmManager& manager = Windows().frmManager();
  // The manager opens with this chooser's range already selected in its list.
  SelectListItem(manager.lstRanges, name);
  manager.Show();
}

void FrmMain::lblNewRange_Click(int Index) {
  // The chooser's index is stored as text and read back through LastEditCaption, so the new range
  // can be tied to the chooser that asked for it.
  lblLastEdit.SetCaption(std::to_string(Index));
  Windows().frmNewRange().Show();
}

void FrmMain::lblNoResults_Click() {
  // This leads to "Progress" only while the caption is kPleaseWait. At any other time the click
  // does nothing.
  if (lblNoResults.Caption() == kPleaseWait) ShowFrame("Progress");
}

void FrmMain::lblNoResults_MouseMove(int, int, double, double) {
  if (lblNoResults.Caption() == kPleaseWait) SetHandCursor();
}

void FrmMain::lblRangeManager_Click() {
  Windows().frmManager().Show();
}

void FrmMain::lblRangeManager_MouseDown(int, int, double, double) {
  // The border stays dotted while the button is held down and turns solid again on release.
  shapeRangeManager.SetBorderStyle(LineStyle::Dot);
}

void FrmMain::lblRangeManager_MouseUp(int, int, double, double) {
  shapeRangeManager.SetBorderStyle(LineStyle::Solid);
}

void FrmMain::frameContent_MouseMove(int, int, int, double, double) {
  frameHover.SetVisible(false);
}

// ---- The other helpers' features on the pages ----

void FrmMain::cmboOutputType_Click() {
  const std::string type = cmboOutputType.Text();
  // The label and cmbo169 show together, both decided by the chosen type. The whole report is then
  // rewritten from LastCalc.
  lblSpecificHand.SetVisible(ShowsSpecificHand(type));
  cmbo169.SetVisible(ShowsSpecificHand(type));
  RichTextSink sink(rtfSummary);
  WriteReport(sink, LastCalc, type, SiteUrl(kProductPagePath));
  // Writing moves the view along with the caret; the reader starts at the report's first line.
  rtfSummary.ScrollToTop();
}

void FrmMain::cmbo169_Click() {
  RichTextSink sink(rtfSummary);
  // This adds the chosen hand's text to the report already in rtfSummary, taking the name as
  // listed, "None" included.
  AddSpecificHand(sink, LastCalc, cmbo169.Text());
}

void FrmMain::CheckForUpgrade() {
  upgrade_->CheckForUpgrade();
}

void FrmMain::chkUpgrade_Click() {
  upgrade_->chkUpgrade_Click();
}

void FrmMain::lblLink_Click(int Index) {
  // The link's caption is passed, not its index.
  qm::lblLink_Click(lblLink(Index).Caption());
}

void FrmMain::imgSave_Click() {
  // frameContent(1) is the "ALL IN Grid" page, and the grid inside it is saved. The last field is
  // left at its default.
  qm::imgSave_Click({frameContent(1), GridContainer, {}});
}

void FrmMain::imgSaveAsRange_Click() {
  qm::imgSaveAsRange_Click(Windows(), LastCalc);
}

void FrmMain::cmdSendFeedback_Click() {
  qm::cmdSendFeedback_Click({txtFeedback, cmdSendFeedback});
}

}  // namespace qm
