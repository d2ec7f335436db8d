// frmMain: the amount boxes (focus frames, "=" expressions, the opponent's odds) and the
// "What's this?" help texts.
#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/amounts.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/input_checks.h"
#include "platform/dialogs.h"
#include "platform/number_text.h"

namespace qm {

namespace {

// The reasons an expression gives instead of a value.
constexpr std::string_view kOnlyAddSubtract = "Only addition (+) and subtract (-) are supported";
constexpr std::string_view kTooLarge = "The result is too large.";
constexpr std::string_view kParagraph = "\r\n\r\n";

struct HelpText {
  std::string_view key;
  std::string_view first;
  std::string_view second;  // empty: one paragraph
};

constexpr HelpText kHelpTexts[] = {
    {"Pot Size",
     "The pot size is the total amount of money currently in the pot, including whatever your "
     "opponent has bet.",
     "For example, if the pot size is $20 and your opponent bets $15, you would enter $35 here "
     "because that is how much is currently in the pot."},
    {"Amount To Call",
     "If you are facing a bet or a raise, this is how much it would cost you just to call. If "
     "the pot is unraised, then enter 0.",
     "For example, you've put in $2 as the Big Blind. It is folded to the Small Blind who raises "
     "to $8. In this case, if you planned to call it would cost you $6."},
    {"Hypothetical Call Amount",
     "If you raised ALL IN, how much would your opponent have to call?",
     "For example, you have an $80 stack and your opponent has $25 in a $1/$2 game. You're the "
     "Big Blind and he's the Small Blind. He raises to $6. Since he started with $25 and he has "
     "already invested $6, he will have to call $19 if you go ALL IN."},
    {"Current Range",
     "Your opponent's range contains all the possible hands that you think he can currently "
     "have. You need to estimate this based on what you know about your opponent's style, the "
     "flow of the game, etc.",
     ""},
    {"Calling Range",
     "Your opponent's calling range contains all the hands that you believe he'll call your ALL "
     "IN with.",
     ""},
    {"Call ALL IN - Pot Size",
     "The pot size is the total amount of money currently in the pot, including whatever your "
     "opponent has bet.",
     "For example, the pot is $35 and your opponent raises all in for $80 more, the pot size is "
     "$115."},
    {"Call ALL IN - Amount To Call",
     "This is how much you have to call. Remember that if you have more chips than your "
     "opponent, you only have to enter whatever he put in.",
     ""},
    {"Call ALL IN - Current Range",
     "Your opponent's range contains all the possible hands that you think he can currently "
     "have.",
     ""},
};

std::string HelpTextOf(std::string_view key) {
  for (const HelpText& help : kHelpTexts) {
    if (help.key != key) continue;
    std::string text(help.first);
    if (!help.second.empty()) text += std::string(kParagraph) + std::string(help.second);
    return text;
  }
  return {};
}

bool IsNumberChar(char c) {
  return (c >= '0' && c <= '9') || c == '.';
}

// The leading run of digits and full stops of a text, as a part of it.
std::string_view LeadingNumberRun(std::string_view text) {
  std::size_t length = 0;
  while (length < text.size() && IsNumberChar(text[length])) ++length;
  return text.substr(0, length);
}

}  // namespace

void FrmMain::txtNumber_Change(int Index) {
  ShowResultLinks(false);
  if (Index >= 2) ShowHisOdds();
}

void FrmMain::ShowHisOdds() {
  const InputControls inputs{txtNumber, cmboRangesArray};
  const double pot = GetAmount(inputs, 2);
  const double call = GetAmount(inputs, 3);
  const double hisCall = GetAmount(inputs, 4);
  const double odds = hisCall == 0 ? 0 : (pot + call + hisCall) / hisCall;
  const double bep = 1 / (odds + 1) * 100;
  // Box 4 at 0, and amounts so extreme (or negative) that the figures are no numbers, show
  // no odds.
  if (hisCall == 0 || !std::isfinite(odds) || !std::isfinite(bep)) {
    lblHisOdds.SetCaption("N/A");
    lblHisBEP.SetCaption("N/A");
    return;
  }
  lblHisOdds.SetCaption(FormatNumber(RoundHalfEven(odds, 2)) + " : 1");
  lblHisBEP.SetCaption(FormatNumber(RoundHalfEven(bep, 2)) + "%");
}

void FrmMain::txtNumber_GotFocus(int Index) {
  ShapeBorder(Index).SetBorderWidth(3);
}

void FrmMain::txtNumber_LostFocus(int Index) {
  ShapeBorder(Index).SetBorderWidth(1);
  EvalTextBox(Index);
}

void FrmMain::txtNumber_KeyPress(int Index, int& KeyAscii) {
  if (KeyAscii != 13) return;
  EvalTextBox(Index);
  TextBox& box = txtNumber(Index);
  box.SetSelStart(static_cast<int>(box.toPlainText().size()));
}

void FrmMain::EvalTextBox(int Index) {
  TextBox& box = txtNumber(Index);
  const std::string text = box.Text();
  if (text.empty() || text.front() != '=') return;
  const std::string result = EvalExpression(text);
  if (result != kOnlyAddSubtract && result != kTooLarge) {
    box.SetText(result);
    return;
  }
  MsgBox("There was a problem processing your expression: " + std::string(kParagraph) + result,
         MsgButtons::OKOnly, MsgIcon::Information, "Problem");
}

std::string FrmMain::EvalExpression(std::string_view Text) {
  // The terms are read off a view that moves along the text, so the work grows with its length.
  std::string_view s = Text.substr(std::min<std::size_t>(Text.size(), 1));
  // The first term may leave out its operator, which is then "+".
  bool operatorLeftOut = s.empty() || (s.front() != '+' && s.front() != '-');
  double total = 0;
  while (operatorLeftOut || !s.empty()) {
    char op = '+';
    if (!operatorLeftOut) {
      op = s.front();
      if (op != '+' && op != '-') return std::string(kOnlyAddSubtract);
      s.remove_prefix(1);
    }
    operatorLeftOut = false;
    const std::string_view num = LeadingNumberRun(s);
    // The run of digits and full stops is read up to its second full stop; a number too large
    // for a double makes the total no number.
    const double value = ReadLeadingNumber(num, HUGE_VAL);
    total = op == '+' ? total + value : total - value;
    s.remove_prefix(num.size());
  }
  // A total is written only as a text that reads back as the amount it is.
  return FormatFiniteNumber(total).value_or(std::string(kTooLarge));
}

std::string FrmMain::GetNumber(std::string_view Text) {
  return std::string(LeadingNumberRun(Text));
}

void FrmMain::lblWhatsThis_Click(int Index) {
  const std::string key = lblWhatsThis(Index).ToolTipText();
  MsgBox(HelpTextOf(key), MsgButtons::OKOnly, MsgIcon::Information, key);
}

}  // namespace qm
