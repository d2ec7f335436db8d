// A small window with a hand grid, laid out as the range windows lay theirs out, for the grid
// tests and for looking at the grid.
#pragma once

#include <QTest>
#include <QWindow>

#include "grid/hand_grid.h"
#include "platform/qt/form.h"

namespace qm::test {

class GridWindow : public Form {
 public:
  // The editing windows have "Maybe"; the main window's results grid does not.
  explicit GridWindow(bool editing = true) : Form("frmGridTest") {
    SetCaption("Grid");
    SetClientSize(7200, 7500);
    shapeBlue = &DesignGrid(this, shapeCardBack, lblCards, 420, 840);
    if (editing) {
      chkHalf = new CheckBox(this, "chkHalf");  // owned by the window
      chkHalf->Move(420, 6800, 4500, 300);
      chkHalf->SetCaption("Make next selection \"Maybe\" (half as likely)");
    }
    lblCards.Connect(&Label::Click, this, &GridWindow::lblCards_Click);
  }

  GridHost Grid() { return {shapeCardBack, lblCards, *shapeBlue, chkHalf}; }

  void lblCards_Click(int k) { ToggleCell(Grid(), k); }

  // A real click on caption k through the window, with Shift when asked.
  void ClickCell(int k, bool shift = false) {
    const Label& caption = lblCards(k);
    const QPoint at = caption.mapTo(this, caption.rect().center());
    QTest::mouseClick(windowHandle(), Qt::LeftButton, shift ? Qt::ShiftModifier : Qt::NoModifier,
                      at);
  }

  ControlArray<Shape> shapeCardBack{"shapeCardBack"};
  ControlArray<Label> lblCards{"lblCards"};
  Shape* shapeBlue = nullptr;
  CheckBox* chkHalf = nullptr;
};

}  // namespace qm::test
