#include "grid/hand_grid.h"

#include <array>

#include "hands/hand_class.h"
#include "hands/range_text.h"
#include "platform/qt/events.h"

namespace qm {

namespace {

constexpr int kGridSize = 13;
constexpr double kCellSize = 405;
constexpr double kCellGap = 25;
constexpr double kMargin = 100;  // between shapeBlue's edge and the cells
constexpr Color kCellBorder{0x404040};

double CellWeight(const GridHost& form, int k) {
  const Color fill = form.shapeCardBack(k).BackColor();
  if (fill == SelFullColor) return 1;
  if (fill == SelHalfColor) return 0.5;
  return 0;
}

// Gives cell k its fill and the caption colour that goes with it.
void PaintCell(const GridHost& form, int k, Color fill) {
  form.shapeCardBack(k).SetBackColor(fill);
  form.lblCards(k).SetForeColor(fill == SelFullColor ? kWhite : kBlack);
}

// The step from a class to the next member of its Shift group: left along the row for a
// suited class, up the column for an offsuit one, up the diagonal for a pair.
int ShiftStep(std::string_view hand) {
  if (hand.ends_with('s')) return 1;
  if (hand.ends_with('o')) return kGridSize;
  return kGridSize + 1;
}

// Whether j is still in the Shift group walk of a class of that step. The suited and offsuit
// walks stop on the diagonal (j a multiple of 14) without touching the pair there.
bool InShiftGroup(int j, int step) {
  return step == kGridSize + 1 ? j >= 0 : j % (kGridSize + 1) != 0;
}

}  // namespace

Shape& DesignGrid(QWidget* container, ControlArray<Shape>& shapeCardBack,
                  ControlArray<Label>& lblCards, double blueLeft, double blueTop) {
  Shape& cell = shapeCardBack.Design(container);
  cell.Move(0, 0, kCellSize, kCellSize);
  cell.SetBackStyle(BackMode::Opaque);
  cell.SetBorderColor(kCellBorder);
  cell.SetVisible(false);

  Label& caption = lblCards.Design(container);
  caption.SetFont({"Tahoma", 8.25});
  caption.SetAlignment(TextAlign::Center);
  caption.SetBackStyle(BackMode::Transparent);
  caption.SetVisible(false);

  auto* shapeBlue = new Shape(container, "shapeBlue");  // owned by the container
  shapeBlue->Move(blueLeft, blueTop, kCellSize, kCellSize);
  shapeBlue->SetVisible(false);
  return *shapeBlue;
}

void BuildGrid(const GridHost& form) {
  for (int r = 1; r <= kGridSize; ++r) {
    for (int c = 1; c <= kGridSize; ++c) {
      const int k = kGridSize * (r - 1) + (c - 1);
      if (k > 0) {
        form.shapeCardBack.Load(k);
        form.lblCards.Load(k);
      }
      Shape& cell = form.shapeCardBack(k);
      const Shape& first = form.shapeCardBack(0);
      if (c == 1) {
        cell.SetLeft(form.shapeBlue.Left() + kMargin);
      } else {
        const Shape& before = form.shapeCardBack(k - 1);
        cell.SetLeft(before.Left() + before.Width() + kCellGap);
      }
      if (r == 1) {
        cell.SetTop(form.shapeBlue.Top() + kMargin);
      } else {
        const Shape& above = form.shapeCardBack(k - kGridSize);
        cell.SetTop(above.Top() + above.Height() + kCellGap);
      }
      cell.SetWidth(first.Width());
      cell.SetHeight(first.Height());
      const std::string& hand = GetHandName(k);
      cell.SetBackColor(GetCellColor(hand));
      cell.SetVisible(true);
      cell.ZOrder(0);

      // The caption after its cell, so that it lies over it.
      Label& caption = form.lblCards(k);
      caption.Move(cell.Left() + 10, cell.Top() + 100, cell.Width() - 20, cell.Height() - 100);
      caption.SetCaption(hand);
      caption.SetAlignment(TextAlign::Center);
      caption.SetVisible(true);
      caption.ZOrder(0);
    }
  }
  const Shape& last = form.shapeCardBack(kNumHands - 1);
  form.shapeBlue.SetWidth(last.Left() + last.Width() - form.shapeBlue.Left() + kMargin);
  form.shapeBlue.SetHeight(last.Top() + last.Height() - form.shapeBlue.Top() + kMargin);
}

Color GetCellColor(std::string_view hand) {
  if (hand.ends_with('s')) return SuitedColor;
  if (hand.ends_with('o')) return OffsuitColor;
  return PairColor;
}

void ResetGridColors(const GridHost& form) {
  for (int k = 0; k < kNumHands; ++k) {
    form.shapeCardBack(k).SetBackColor(GetCellColor(GetHandName(k)));
    form.lblCards(k).SetForeColor(kBlack);
  }
}

void ShowRangeOnGrid(const GridHost& form, std::string_view name) {
  const std::array<double, kNumHands> weights = ReadHandWeights(ReadRange(name));
  for (int k = 0; k < kNumHands; ++k) {
    const double weight = weights[k];
    Color fill = form.shapeCardBack(k).BackColor();
    if (weight == 1) fill = SelFullColor;
    if (weight == 0.5) fill = SelHalfColor;
    PaintCell(form, k, fill);
  }
}

void ToggleCell(const GridHost& form, int k) {
  const std::string& hand = GetHandName(k);
  const Color classColor = GetCellColor(hand);
  Color fill = classColor;
  if (form.shapeCardBack(k).BackColor() == classColor) {
    const bool maybe = form.chkHalf != nullptr && form.chkHalf->Value() == 1;
    fill = maybe ? SelHalfColor : SelFullColor;
  }
  PaintCell(form, k, fill);
  if (!IsShiftDown()) return;
  const int step = ShiftStep(hand);
  for (int j = k; InShiftGroup(j, step); j -= step) PaintCell(form, j, fill);
}

bool IsShiftDown() {
  return IsShiftHeld();
}

double CountSelectedCombos(const GridHost& form) {
  double count = 0;
  for (int k = 0; k < kNumHands; ++k) count += CellWeight(form, k) * GetNumCombos(GetHandName(k));
  return count;
}

std::string GetGridRangeText(const GridHost& form) {
  std::array<double, kNumHands> weights{};
  for (int k = 0; k < kNumHands; ++k) weights[k] = CellWeight(form, k);
  return FormatRangeText(weights);
}

}  // namespace qm
