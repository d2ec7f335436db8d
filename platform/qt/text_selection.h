// The caret and selection of a Qt text editor in characters, as the text boxes give them
// (SelStart, SelLength); a line break counts one character.
#pragma once

#include <QTextCursor>

namespace qm {

int SelStartOf(const QTextCursor& cursor);
int SelLengthOf(const QTextCursor& cursor);
// The cursor with the caret at start, kept within the text, and nothing selected.
QTextCursor WithSelStart(QTextCursor cursor, int start);
// The cursor selecting length characters from its selection's start, kept within the text.
QTextCursor WithSelLength(QTextCursor cursor, int length);

}  // namespace qm
