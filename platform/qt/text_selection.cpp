#include "platform/qt/text_selection.h"

#include <QTextDocument>
#include <algorithm>

namespace qm {

namespace {

// A position inside the text: 0 to its length (the document's last character is the closing
// paragraph mark, which no caret passes).
int WithinText(const QTextCursor& cursor, int position) {
  return std::clamp(position, 0, cursor.document()->characterCount() - 1);
}

}  // namespace

int SelStartOf(const QTextCursor& cursor) {
  return cursor.selectionStart();
}

int SelLengthOf(const QTextCursor& cursor) {
  return cursor.selectionEnd() - cursor.selectionStart();
}

QTextCursor WithSelStart(QTextCursor cursor, int start) {
  cursor.setPosition(WithinText(cursor, start));
  return cursor;
}

QTextCursor WithSelLength(QTextCursor cursor, int length) {
  const int start = cursor.selectionStart();
  cursor.setPosition(start);
  cursor.setPosition(WithinText(cursor, start + length), QTextCursor::KeepAnchor);
  return cursor;
}

}  // namespace qm
