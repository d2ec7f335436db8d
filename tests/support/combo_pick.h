// A user's pick in a drop-down list: the list opens and one entry is chosen in it, with the
// mouse or with Enter.
#pragma once

#include <QAbstractItemView>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/qt/controls.h"

namespace qm::test {

inline void PickEntry(ComboBox& chooser, int index, bool withMouse = true) {
  chooser.showPopup();
  QAbstractItemView& view = *chooser.view();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(view.window()));
  const QModelIndex entry = view.model()->index(index, 0);
  if (withMouse) {
    const QPoint at = view.visualRect(entry).center();
    QTest::mouseMove(view.viewport(), at);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, at);
  } else {
    view.setCurrentIndex(entry);
    QTest::keyClick(&view, Qt::Key_Return);
  }
  ASSERT_FALSE(view.window()->isVisible()) << "the pick closes the list";
}

}  // namespace qm::test
