// frmMain's controls: the navigation strip, the seven pages and what lies on them, in twips.
#include <array>

#include "grid/range_window_parts.h"
#include "grid/range_window_pictures.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/main_layout.h"
#include "mainwindow/main_pictures.h"
#include "mainwindow/version_check.h"
#include "platform/qt/twips.h"

namespace qm {

namespace {

// Captions of the pages by Page index. This order is not the navigation order: page 4 is Preflop
// Raise and page 6 is Equity Only.
constexpr std::array<std::string_view, kNumPages> kPageKeys = {
    "Preflop Call", "ALL IN Grid", "Details", "Progress", "Preflop Raise", "About", "Equity Only"};
// Captions of lblNav 0–4. The first three open the input pages; 3 and 4 are the results links that
// ShowResultLinks shows and hides.
constexpr std::array<std::string_view, 5> kNavCaptions = {
    "Preflop Call", "Preflop Raise", "Equity Only", "ALL IN Grid", "Details"};
// Tops of the navigation links in twips. lblNoResults sits at the top of link 3, so it takes the
// place of the results links while they are hidden.
constexpr std::array<double, 5> kNavTops = {2160, 2700, 3240, 4200, 4680};

// Page layout.
constexpr double kMargin = 600;       // the left edge of titles
// Every page places its questions, inputs and help links on these columns, so moving one shifts
// that part on every input page together.
constexpr double kStepLeft = 1140;    // questions and their inputs
constexpr double kHelpLeft = 10200;   // the "What's this?" column
constexpr double kBoxWidth = 2895;    // an amount box's frame
constexpr double kBoxHeight = 465;
constexpr double kInputDrop = 400;    // from a question to its input
// Range choosers are this wide; the "or" and the new/edit range links are placed to its right by
// DesignChooser.
constexpr double kChooserWidth = 3000;

// In these font specs the third value is bold and the fourth underline, as kLinkFont and
// HoverLabel use them.
const FontSpec kTitleFont{"Arial", 20.25, true};
const FontSpec kQuestionFont{"Arial", 11.25, true};
const FontSpec kStepFont{"Arial", 18, true};
const FontSpec kLinkFont{"Arial", 11.25, false, true};
const FontSpec kPlainFont{"Tahoma", 9.75};
const FontSpec kHeadingFont{"Tahoma", 18};
const FontSpec kHoverFont{"Arial", 9.75};

// Designs a label and sets its text colour; black unless a colour is given.
Label& Text(QWidget* container, std::string_view name, std::string_view caption, double left,
            double top, double width, double height, const FontSpec& font,
            Color fore = kBlack) {
  Label& label = DesignLabel(container, name, caption, left, top, width, height, font);
  label.SetForeColor(fore);
  return label;
}

template <class T>
T& Create(QWidget* container, std::string_view name, double left, double top, double width,
          double height) {
  auto* control = new T(container, name);  // owned by its container
  // Positions and sizes are in twips, as everywhere on this form.
  control->Move(left, top, width, height);
  return *control;
}

Shape& Box(QWidget* container, std::string_view name, double left, double top, double width,
           double height, Color border) {
  // A plain outlined shape; callers add fill or kind as they need.
  Shape& shape = Create<Shape>(container, name, left, top, width, height);
  shape.SetBorderColor(border);
  return shape;
}

// A picture for a control of width x height twips, at one pixel per pixel.
int Px(double twips) {
  return TwipsToPixelsX(twips);
}
int Py(double twips) {
  return TwipsToPixelsY(twips);
}

PictureBox& PictureOf(QWidget* container, std::string_view name, double left, double top,
                      double width, double height, const QPixmap& picture) {
  // Shows a drawn picture with no border.
  auto& box = Create<PictureBox>(container, name, left, top, width, height);
  box.SetBorderStyle(Border::None);
  box.SetPicture(picture);
  return box;
}

Image& CommandImage(QWidget* container, std::string_view name, double left, double top,
                    double size, CommandPicture picture) {
  // Both save images use this helper, so both get the same stretch and tooltip.
  auto& image = Create<Image>(container, name, left, top, size, size);
  image.SetPicture(DrawCommandPicture(picture));
  image.SetStretch(true);
  image.SetToolTipText("Save this grid!");
  return image;
}

Label& HoverLabel(QWidget* box, std::string_view name, std::string_view caption, double left,
                  double top, bool bold = false) {
  // Labels starting at kHoverValueLeft or further right are figures, 1260 twips wide; labels
  // further left are descriptions, 2160 twips wide.
  const bool value = left >= kHoverValueLeft;
  Label& label = Text(box, name, caption, left, top, value ? 1260 : 2160, 255,
                      {kHoverFont.name, kHoverFont.size, bold});
  // A figure takes the width it needs; the hover box keeps it inside its border.
  label.SetAutoSize(value);
  return label;
}

}  // namespace

// Page(n) in these initializers creates a page the first time it is asked for, so controls can be
// placed on pages before the loop in the body runs.
FrmMain::FrmMain()
    : Form("frmMain"),
      imgBack(Create<Image>(this, "imgBack", 0, 0, kStripWidth, kWindowHeight)),
      shapeBack(Create<Shape>(this, "shapeBack", -10, 0, 3330, 475)),
      picLogo(PictureOf(this, "picLogo", 0, 0, kStripWidth, 1500,
                        DrawLogo(Px(kStripWidth), Py(1500)))),
      lblNoResults(Text(this, "lblNoResults", kNoResultsCaption, 480, kNavTops[3], 2600, 700,
                        {"Tahoma", 9}, kLinkLight)),
      shapeRangeManager(Box(this, "shapeRangeManager", 480, 5820, 2340, 495, Color(0x404040))),
      lblRangeManager(Text(this, "lblRangeManager", "Range Manager", 480, 5940, 2340, 300,
                           {"Arial", 9.75, true, true})),
      lblLastEdit(Text(this, "lblLastEdit", "0", 0, 8700, 300, 255, kPlainFont)),
      lblProgressMsg(Text(Page(3), "lblProgressMsg", "Quillmoor...", 1920, 1440, 7860, 1575,
                          {"Arial", 18, true})),
      Shape2(Box(Page(3), "Shape2", 1920, 3120, 7935, 615, kBlack)),
      picProgBar(Create<PictureBox>(Page(3), "picProgBar", 1980, 3180, kProgBarWidth, 495)),
      lblProgressPerc(Text(Page(3), "lblProgressPerc", "%...", 1980, 3960, 7920, 255,
                           {"Arial", 9.75})),
      Shape3(Box(Page(3), "Shape3", 120, 300, 855, 375, Color(0x000080))),
      lblStopCalc(Text(Page(3), "lblStopCalc", "< Back", 195, 360, 705, 255, kPlainFont,
                       Color(0x000080))),
      lblHisOdds(Text(Page(4), "lblHisOdds", "X:1", 8040, 7200, 1400, 255, kHoverFont,
                      Color(0x404040))),
      lblHisBEP(Text(Page(4), "lblHisBEP", "0%", 8040, 7500, 1400, 255, kHoverFont,
                     Color(0x404040))),
      GridContainer(Box(Page(1), "GridContainer", 240, 180, 6135, 7815, Color(0x808080))),
      lblGridTitle(Text(Page(1), "lblGridTitle", "ALL IN Grid", 240, 300, 6135, 450,
                        {"Arial", 15.75}, Color(0x8000))),
      shapeBlue(DesignGrid(Page(1), shapeCardBack, lblCards, kBlueLeft, kBlueTop)),
      txtHandInfo(Create<TextBox>(Page(1), "txtHandInfo", 420, 6800, 5775, 1080)),
      lblResults(Text(Page(1), "lblResults", "", 6720, 840, 4980, 3900, {"Tahoma", 11.25})),
      frameLegend(Create<Frame>(Page(1), "frameLegend", 6720, 4920, 4980, 1320)),
      imgSave(CommandImage(Page(1), "imgSave", 240, 8100, 480, CommandPicture::Save)),
      imgSaveAsRange(
          CommandImage(Page(1), "imgSaveAsRange", 840, 8070, 540, CommandPicture::SaveAs)),
      frameHover(Create<Frame>(Page(1), "frameHover", 0, 0, kHoverWidth, kHoverHeight)),
      imgHover(Create<Image>(&frameHover, "imgHover", 0, 0, 4200, 3750)),
      lblHov_Cards(Text(&frameHover, "lblHov_Cards", "", 240, 180, 3300, 720,
                        {"Arial", 26.25})),
      lblHovDesc_Eq(HoverLabel(&frameHover, "lblHovDesc_Eq", "Equity:", 240, 1140)),
      lblHov_Eq(HoverLabel(&frameHover, "lblHov_Eq", "", kHoverValueLeft, 1140, true)),
      lblHovDesc_EV(HoverLabel(&frameHover, "lblHovDesc_EV", "EV:", 240, 1500)),
      lblHov_EV(HoverLabel(&frameHover, "lblHov_EV", "", kHoverValueLeft, 1500, true)),
      lblHovDesc_ROI(HoverLabel(&frameHover, "lblHovDesc_ROI", "ROI:", 240, 1860)),
      lblHov_ROI(HoverLabel(&frameHover, "lblHov_ROI", "", kHoverValueLeft, 1860, true)),
      lblHovDesc_FoldPerc(
          HoverLabel(&frameHover, "lblHovDesc_FoldPerc", "Opponent Fold %:", 240, 2220)),
      lblHov_FoldPerc(HoverLabel(&frameHover, "lblHov_FoldPerc", "", kHoverValueLeft, 2220, true)),
      lblHov_Advice(Text(&frameHover, "lblHov_Advice", "", 0, 2760, kHoverWidth, 555,
                         {"Arial", 11.25, true}, kWhite)),
      rectHov(Box(&frameHover, "rectHov", 0, 0, kHoverWidth, kHoverHeight, Color(0x404040))),
      frameControls(Create<Frame>(this, "frameControls", 0, 0, 4200, 3750)),
      backGreen(PictureOf(&frameControls, "backGreen", 0, 0, 4200, 3750,
                          DrawHoverBack(HoverBack::Green, 280, 250))),
      backRed(PictureOf(&frameControls, "backRed", 0, 0, 4200, 3750,
                        DrawHoverBack(HoverBack::Red, 280, 250))),
      backBlue(PictureOf(&frameControls, "backBlue", 0, 0, 4200, 3750,
                         DrawHoverBack(HoverBack::Blue, 280, 250))),
      rtfSummary(Create<RichTextBox>(Page(2), "rtfSummary", kMargin, 1980, 10800, 6360)),
      cmboOutputType(Create<ComboBox>(Page(2), "cmboOutputType", 2280, 1400, 2000, 330)),
      lblSpecificHand(Text(Page(2), "lblSpecificHand", "Add Specific Hand:", 4680, 1440, 2100,
                           300, kPlainFont)),
      cmbo169(Create<ComboBox>(Page(2), "cmbo169", 6900, 1400, 1500, 330)),
      frameAboutPanel(Create<Frame>(Page(5), "frameAboutPanel", 0, 300, kPageWidth, kPageHeight)),
      lblNumRanges(Text(&frameAboutPanel, "lblNumRanges", "0", 9300, 3000, 1900, 285, kPlainFont)),
      lblVersion(Text(&frameAboutPanel, "lblVersion", "", 9300, 3360, 1900, 285, kPlainFont)),
      lblCurrentVersion(
          Text(&frameAboutPanel, "lblCurrentVersion", "N/A", 9300, 3720, 1900, 285, kPlainFont)),
      chkUpgrade(Create<CheckBox>(&frameAboutPanel, "chkUpgrade", 7080, 4860, 4200, 330)),
      txtFeedback(Create<TextBox>(&frameAboutPanel, "txtFeedback", 240, 4440, 6240, 2160)),
      cmdSendFeedback(
          Create<CommandButton>(&frameAboutPanel, "cmdSendFeedback", 5160, 6720, 1320, 405)) {
  SetCaption("Quillmoor");
  SetBorderStyle(FormBorder::FixedSingle);
  SetMaxButton(false);
  SetBackColor(kWhite);
  SetFont({"Tahoma", 9.75});
  // The window is the navigation strip plus one page, since every page sits to the right of the
  // strip.
  SetWidth(kStripWidth + kPageWidth);
  SetHeight(kWindowHeight);

  // Creates any pages the initializers did not touch, such as the call and equity pages, so every
  // index from 0 to kNumPages-1 exists before the pages are designed.
  for (int i = 0; i < kNumPages; ++i) Page(i);
  // The about panel must be designed before the version check, because the check is given
  // lblLink(3), which DesignAboutPanel creates. Handlers are connected last, once every control
  // exists.
  DesignStrip();
  DesignCallPage();
  DesignRaisePage();
  DesignEquityPage();
  DesignProgressPage();
  DesignResultsPage();
  DesignDetailsPage();
  DesignAboutPanel();
  upgrade_ = std::make_unique<VersionCheck>(
      VersionCheckHost{lblVersion, lblCurrentVersion, lblLink(3), chkUpgrade},
      ProgramVersion{QUILLMOOR_VERSION_MAJOR, QUILLMOOR_VERSION_MINOR});
  ConnectHandlers();
}

Frame* FrmMain::Page(int index) {
  // Designs each page only once. A page starts hidden at the right of the strip, with its key as
  // its caption.
  if (!frameContent.Contains(index)) {
    Frame& page = frameContent.Design(this, index);
    page.SetCaption(kPageKeys[index]);
    page.SetBorderStyle(Border::None);
    page.SetBackColor(kWhite);
    page.Move(kStripWidth, 0, kPageWidth, kPageHeight);
    page.SetVisible(false);
  }
  return &frameContent(index);
}

void FrmMain::DesignStrip() {
  // The strip picture is drawn at the strip's pixel size and stretched; ZOrder(1) puts it behind
  // the links and headings.
  imgBack.SetPicture(DrawNavStrip(Px(kStripWidth), Py(kWindowHeight)));
  imgBack.SetStretch(true);
  imgBack.ZOrder(1);
  shapeBack.SetBackStyle(BackMode::Opaque);
  shapeBack.SetBackColor(Color(0xBFE3C5));
  shapeBack.SetBorderStyle(LineStyle::Transparent);
  shapeBack.SetVisible(false);

  const FontSpec headingFont{"Arial", 9.75, true};
  Text(this, "lblDoWhat", "What do you want to do?", 360, 1740, 2800, 285, headingFont,
       kLinkLight);
  Text(this, "lblResultsHeading", "Results:", 360, 3780, 2800, 285, headingFont, kLinkLight);
  Text(this, "lblTools", "Tools:", 360, 5460, 2800, 285, headingFont, kLinkLight);
  // The three input links are white; the results links use the lighter link colour that
  // ShowResultLinks also gives them.
  for (int i = 0; i < 5; ++i) {
    Label& link = lblNav.Design(this, i);
    link.SetCaption(kNavCaptions[i]);
    link.SetFont({"Arial", 12, true});
    link.SetBackStyle(BackMode::Transparent);
    link.SetForeColor(i < 3 ? kWhite : kLinkLight);
    link.Move(480, kNavTops[i], 2700, 330);
  }
  lblNoResults.SetAlignment(TextAlign::LeftJustify);
  shapeRangeManager.SetKind(ShapeKind::RoundedRectangle);
  shapeRangeManager.SetBackStyle(BackMode::Opaque);
  shapeRangeManager.SetBackColor(Color(0xC0C0C0));
  lblRangeManager.SetAlignment(TextAlign::Center);
  // The label is created before its rounded box is styled and both share the strip, so it is
  // raised to keep its caption above the box.
  lblRangeManager.raise();
  lblLastEdit.SetVisible(false);
}

void FrmMain::DesignHelpLink(int index, Frame& page, double top, std::string_view helpKey) {
  // A help link's index in lblWhatsThis is separate from the input's index. The help key is kept
  // as the tooltip, and the link is 30 twips lower so it lines up with the question's text.
  Label& help = lblWhatsThis.Design(&page, index);
  help.SetCaption("What's this?");
  help.SetFont({"Arial", 8.25});
  help.SetForeColor(kAccentColor);
  help.SetBackStyle(BackMode::Transparent);
  help.SetToolTipText(helpKey);
  help.Move(kHelpLeft, top + 30, 1200, 255);
}

// The rounded border and the text box share one index in ShapeBorder and txtNumber. That index is
// the amount index GetAmount and ReadRunInputs use.
void FrmMain::DesignAmount(int index, Frame& page, double top, std::string_view question,
                           int helpIndex, std::string_view helpKey) {
  Text(&page, "lblQuestion", question, kStepLeft, top, kHelpLeft - kStepLeft - 120, 300,
       kQuestionFont);
  const double boxTop = top + kInputDrop;
  Shape& frame = ShapeBorder.Design(&page, index);
  frame.SetKind(ShapeKind::RoundedRectangle);
  frame.SetBorderColor(kAccentColor);
  frame.SetFillStyle(FillMode::Solid);
  frame.SetFillColor(kWhite);
  frame.Move(kStepLeft, boxTop, kBoxWidth, kBoxHeight);
  TextBox& box = txtNumber.Design(&page, index);
  box.SetBorderStyle(Border::None);
  box.SetAlignment(TextAlign::Center);
  box.SetFont({"Arial", 11.25});
  // The box sits inside its border with 90 twips at each side and 60 above and below, which makes
  // it 2715 by 345 twips.
  box.Move(kStepLeft + 90, boxTop + 60, kBoxWidth - 180, kBoxHeight - 120);
  DesignHelpLink(helpIndex, page, top, helpKey);
}

void FrmMain::DesignChooser(int index, Frame& page, double top, std::string_view question,
                            int helpIndex, std::string_view helpKey) {
  Text(&page, "lblQuestion", question, kStepLeft, top, kHelpLeft - kStepLeft - 120, 300,
       kQuestionFont);
  const double line = top + kInputDrop;
  // One index is shared by cmboRangesArray, lblNewRange, lblOr and lblEditRange, so the chooser
  // and its links always match.
  ComboBox& chooser = cmboRangesArray.Design(&page, index);
  chooser.SetStyle(ComboStyle::DropdownList);
  chooser.SetFont({"Arial", 9.75});
  chooser.Move(kStepLeft, line, kChooserWidth, 345);
  const double linkTop = line + 30;
  Text(&page, "lblOrNew", "or", kStepLeft + kChooserWidth + 120, linkTop, 300, 300,
       {"Arial", 11.25});
  auto link = [&](ControlArray<Label>& array, std::string_view caption, double left,
                  double width, Color fore, bool underline) {
    Label& label = array.Design(&page, index);
    label.SetCaption(caption);
    label.SetFont({"Arial", 11.25, false, underline});
    label.SetForeColor(fore);
    label.SetBackStyle(BackMode::Transparent);
    label.Move(left, linkTop, width, 300);
  };
  // With the defaults the new-range link starts at 4590 twips, the "or" at 7110 and the edit link
  // at 7470, ending at 9570, left of the help column at 10200.
  const double newLeft = kStepLeft + kChooserWidth + 450;
  link(lblNewRange, "Create a New Range...", newLeft, 2460, Color(0x0040C0), true);
  link(lblOr, "or", newLeft + 2520, 300, Color(0x404000), false);
  link(lblEditRange, "Edit this Range...", newLeft + 2880, 2100, Color(0x404000), true);
  // Only "Create a New Range..." shows at first; the "or" and the edit link start hidden.
  lblOr(index).SetVisible(false);
  lblEditRange(index).SetVisible(false);
  // A negative help index, as on the equity page, means the chooser has no help link.
  if (helpIndex < 0) return;
  DesignHelpLink(helpIndex, page, top, helpKey);
}

void FrmMain::DesignCalculate(int index, Frame& page, double top) {
  // The button's index here is the index cmdPreflopEV_Click gets: 0 call, 1 raise, 2 equity.
  PictureBox& button = cmdPreflopEV.Design(&page, index);
  button.SetBorderStyle(Border::None);
  button.SetBackColor(kWhite);
  button.SetPicture(DrawCalculateButton(Px(3015), Py(795), "Calculate"));
  button.Move(kStepLeft, top, 3015, 795);
  // Like any picture box it takes the focus when clicked, so an amount box left holding an "="
  // expression is evaluated (its LostFocus) before the click reads the amounts.
  button.setFocusPolicy(Qt::ClickFocus);
}

namespace {

// Numbers the steps 1, 2, 3… in order. Each number is 60 twips above its question because the step
// font is larger.
void StepNumbers(QWidget* page, std::initializer_list<double> tops) {
  int step = 1;
  for (double top : tops)
    Text(page, "lblStep", std::to_string(step++) + ".", kMargin, top - 60, 500, 450, kStepFont,
         kAccentColor);
}

}  // namespace

void FrmMain::DesignCallPage() {
  Frame& page = *Page(0);
  Text(&page, "lblCallTitle", "Preflop Calling ALL IN", kMargin, 360, 10800, 600, kTitleFont,
       kAccentColor);
  StepNumbers(&page, {1500, 2700, 3900});
  // The call page's help links are 5–7; the raise page uses 0–4.
  DesignAmount(0, page, 1500, "How much is the current pot?", 5, "Call ALL IN - Pot Size");
  DesignAmount(1, page, 2700, "How much do you have to call?", 6,
               "Call ALL IN - Amount To Call");
  DesignChooser(0, page, 3900, "What is his current range?", 7, "Call ALL IN - Current Range");
  DesignCalculate(0, page, 5400);
}

void FrmMain::DesignRaisePage() {
  Frame& page = *Page(4);
  Text(&page, "lblRaiseTitle", "Preflop Raise ALL IN", kMargin, 360, 10800, 600, kTitleFont,
       kAccentColor);
  StepNumbers(&page, {1380, 2400, 3420, 4440, 5460});
  // Amount boxes 2–4 and choosers 1–2 on this page are the ones the raise mode reads.
  DesignAmount(2, page, 1380, "How much is the current pot?", 0, "Pot Size");
  DesignAmount(3, page, 2400, "How much do you have to call?", 1, "Amount To Call");
  DesignAmount(4, page, 3420, "How much will your opponent have to call if you go ALL IN?", 2,
               "Hypothetical Call Amount");
  DesignChooser(1, page, 4440, "What is his current range?", 3, "Current Range");
  DesignChooser(2, page, 5460, "What range will he call with?", 4, "Calling Range");
  DesignCalculate(1, page, 6780);
  // The opponent's perspective, beside the Calculate button.
  Shape& box = Box(&page, "shapePerspective", 5280, 6720, 4560, 1140, Color(0xE0E0E0));
  box.SetBackStyle(BackMode::Opaque);
  box.SetBackColor(Color(0xFAFAFA));
  Text(&page, "lblPerspective", "Opponent's Perspective:", 5460, 6840, 4200, 285,
       {"Arial", 9.75, true}, Color(0x404040));
  Text(&page, "lblHisOddsTitle", "His Calling Odds:", 5640, 7200, 2300, 255, kHoverFont,
       Color(0x404040));
  Text(&page, "lblHisBEPTitle", "His BEP:", 5640, 7500, 2300, 255, kHoverFont, Color(0x404040));
  // The opponent's figures take the width they need, whatever the amounts.
  for (Label* figure : {&lblHisOdds, &lblHisBEP}) {
    figure->SetAutoSize(true);
    // Raised so the box drawn after them does not cover them.
    figure->raise();
  }
}

void FrmMain::DesignEquityPage() {
  Frame& page = *Page(6);
  Text(&page, "lblEquityTitle", "Equity Only", kMargin, 360, 10800, 600, kTitleFont,
       kAccentColor);
  // The equity page has one chooser, index 3, and no help link.
  DesignChooser(3, page, 1500, "Select a Range:", -1, {});
  DesignCalculate(2, page, 3000);
}

void FrmMain::DesignProgressPage() {
  Frame& page = *Page(3);
  lblProgressMsg.SetAlignment(TextAlign::Center);
  picProgBar.SetBorderStyle(Border::None);
  picProgBar.SetBackColor(Color(0xBA561B));
  lblProgressPerc.SetAlignment(TextAlign::Center);
  lblStopCalc.SetAlignment(TextAlign::Center);
  Text(&page, "lblHint",
       "Did you know that you can perform addition and subtraction in the text boxes? For "
       "example next time try typing:",
       1920, 5040, 7935, 540, kPlainFont)
      .SetAlignment(TextAlign::Center);
  // The example shows the "=" arithmetic the amount boxes accept.
  Text(&page, "lblHintExample", "=735+220-178", 1920, 5700, 7935, 330, {"Arial", 12, true},
       kAccentColor)
      .SetAlignment(TextAlign::Center);
}

void FrmMain::DesignResultsPage() {
  Frame& page = *Page(1);
  lblGridTitle.SetAlignment(TextAlign::Center);
  txtHandInfo.SetMultiLine(true);
  // A long range abbreviation can run past the box's lines.
  txtHandInfo.SetScrollBars(ScrollBarStyle::Vertical);
  // The summary box is read-only: ShowSummary writes it, and the user can only scroll it.
  txtHandInfo.SetLocked(true);
  txtHandInfo.SetBorderStyle(Border::None);
  txtHandInfo.SetFont({"Arial", 9});
  txtHandInfo.SetForeColor(Color(0x404040));
  frameLegend.SetBorderStyle(Border::None);
  frameLegend.SetBackColor(kWhite);
  Text(&frameLegend, "lblLegend", "Legend", 0, 0, 3000, 330, {"Arial", 12, true});
  // A legend entry: a filled swatch with its caption to the right.
  auto swatch = [&](std::string_view name, double top, Color fill, std::string_view caption) {
    Shape& shape = Box(&frameLegend, name, 0, top, 420, 330, Color(0x404040));
    shape.SetFillStyle(FillMode::Solid);
    shape.SetFillColor(fill);
    Text(&frameLegend, "lblSwatch", caption, 600, top + 30, 3000, 285, kPlainFont);
  };
  swatch("shapeGoAllIn", 480, Color(0x94FF94), "Go ALL IN");
  swatch("shapeFold", 900, Color(0x9494FF), "Fold");
  Text(&page, "lblLearnMore", "Want to learn more?", 6720, 7680, 2280, 285, kPlainFont);
  // Link index 0 is this tutorials link; index 3 is the upgrade link on the about panel.
  Label& tutorials = lblLink.Design(&page, 0);
  tutorials.SetCaption("Check out our online tutorials");
  tutorials.SetFont({"Tahoma", 9.75, false, true});
  tutorials.SetForeColor(Color(0x9C7833));
  tutorials.SetBackStyle(BackMode::Transparent);
  // The link goes under its question, where its whole caption fits beside the grid.
  tutorials.Move(6720, 7965, 4800, 285);

  frameHover.SetBorderStyle(Border::None);
  frameHover.SetBackColor(Color(0xE0E0E0));
  frameHover.SetVisible(false);
  // The hover picture goes to the back so the hover labels show over it.
  imgHover.ZOrder(1);
  lblHov_Advice.SetAlignment(TextAlign::Center);
  lblHov_Advice.SetBackStyle(BackMode::Opaque);
  lblHov_Advice.SetBackColor(Color(0x404040));
  rectHov.SetBorderWidth(2);
  // The three coloured hover backgrounds live in this frame, which is never shown itself.
  frameControls.SetVisible(false);
}

void FrmMain::DesignDetailsPage() {
  Frame& page = *Page(2);
  Text(&page, "lblDetailsTitle", "Analysis Details", kMargin, 360, 10800, 450,
       {"Arial", 15.75, true}, kAccentColor);
  Text(&page, "lblMathNote", "For the mathematically inclined...", kMargin, 900, 10800, 285,
       kPlainFont);
  Text(&page, "lblOutputType", "Type of output:", kMargin, 1440, 1600, 300, kPlainFont);
  rtfSummary.SetFont({"Verdana", 9.75});
  // The calculation table keeps one line per class; a long line scrolls instead of wrapping.
  rtfSummary.SetWordWrap(false);
  cmboOutputType.SetStyle(ComboStyle::DropdownList);
  lblSpecificHand.SetAlignment(TextAlign::RightJustify);
  // The specific-hand label and its chooser start hidden.
  lblSpecificHand.SetVisible(false);
  cmbo169.SetStyle(ComboStyle::DropdownList);
  cmbo169.SetVisible(false);
}

void FrmMain::DesignAboutPanel() {
  QWidget* panel = &frameAboutPanel;
  frameAboutPanel.SetBorderStyle(Border::None);
  frameAboutPanel.SetBackColor(Color(0xFFFFFF));
  // The panel has two columns: the left from 240 to 6480 twips and the right from 7080 to 11280.
  constexpr double left = 240, width = 6240, right = 7080, rightWidth = 4200;
  Text(panel, "lblWelcome", "Welcome to Quillmoor!", left, 120, width, 540,
       {"Arial", 20.25, true}, kAccentColor);
  // The rule runs across both columns, from 240 to 11280 twips.
  Shape& rule = Box(panel, "shapeRule", left, 720, right + rightWidth - left, 30, kAccentColor);
  rule.SetFillStyle(FillMode::Solid);
  rule.SetFillColor(kAccentColor);
  Text(panel, "lblHowdy", "Howdy.", left, 960, width, 285, kPlainFont);
  Text(panel, "lblHelp",
       "Pick what you want to do on the left, enter the amounts, choose your opponent's ranges "
       "and click Calculate: the grid shows at once which hands make money.\n\n"
       "New to ranges? The Resources section of our web site explains them step by step, and "
       "you can write to us by e-mail with any further questions.",
       left, 1320, width, 1800, kPlainFont);
  Text(panel, "lblGoodLuck", "Good luck at the tables.", left, 3180, width, 285, kPlainFont);
  Text(panel, "lblFeedbackTitle", "Send us Feedback", left, 3540, width, 480, kHeadingFont);
  Text(panel, "lblFeedbackNote", "Throw in your 2¢. Let us know what you'd like to see next:",
       left, 4080, width, 285, kPlainFont);
  txtFeedback.SetMultiLine(true);
  txtFeedback.SetFont({"Arial", 9});
  cmdSendFeedback.SetCaption("Send");
  cmdSendFeedback.SetFont({"Tahoma", 9});

  PictureOf(panel, "picBanner", right, 960, rightWidth, 1200,
            DrawAboutBanner(Px(rightWidth), Py(1200)));
  Text(panel, "lblQuickInfo", "Quick Info", right, 2280, rightWidth, 480, kHeadingFont);
  Box(panel, "shapeQuickInfo", right, 2880, rightWidth, 1860, Color(0xE0E0E0));
  Text(panel, "lblRangesTitle", "# Ranges:", right + 240, 3000, 1900, 285, {"Tahoma", 9.75, true});
  Text(panel, "lblVersionTitle", "Your Version:", right + 240, 3360, 1900, 285,
       {"Tahoma", 9.75, true});
  Text(panel, "lblLatestTitle", "Latest Version:", right + 240, 3720, 1900, 285,
       {"Tahoma", 9.75, true});
  // This is the lblLink(3) that the constructor passes to the version check; it starts hidden.
  Label& upgrade = lblLink.Design(panel, 3);
  upgrade.SetFont({"Tahoma", 9.75, true, true});
  upgrade.SetForeColor(kAccentColor);
  upgrade.SetAlignment(TextAlign::Center);
  upgrade.SetBackStyle(BackMode::Transparent);
  upgrade.Move(right, 4200, rightWidth, 285);
  // Centred below the versions and sized to its caption, whichever it shows.
  upgrade.SetAutoSize(true);
  upgrade.SetVisible(false);
  // The quick-info figures grow to fit whatever count or version they are given.
  for (Label* figure : {&lblNumRanges, &lblVersion, &lblCurrentVersion}) figure->SetAutoSize(true);
  chkUpgrade.SetCaption("Automatically check for upgrades");
  chkUpgrade.SetBackStyle(BackMode::Transparent);
}

}  // namespace qm
