// The pictures of the range windows, drawn in code: the 48 x 48 command images of the range
// manager and the 150 x 600 strip along the left edge of both range windows.
#pragma once

#include <QPixmap>

namespace qm {

enum class CommandPicture { New, Save, Rename, SaveAs, Delete };

// A 48 x 48 picture on a transparent ground.
QPixmap DrawCommandPicture(CommandPicture command);

// The 150 x 600 decoration that the windows stretch over their left strip.
QPixmap DrawSideStrip();

}  // namespace qm
