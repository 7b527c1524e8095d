#pragma once

#include <QIcon>

class QPainter;
class QRectF;

namespace sonavex {

// A folder drawn in code, shut or open, for the folder lists and the tool
// buttons. The style's own folder pictures are image files, and reading the
// first one makes Qt load every image format plugin, which the first paint
// of the main window does not need.
void paintFolder(QPainter &painter, const QRectF &bounds, bool open = false);

// The folder as a drawn icon (controls/DrawnIcon.h). Callers that show many
// keep theirs: pixmaps must not outlive the application, so there is no
// process-wide copy.
QIcon folderIcon(bool open);

} // namespace sonavex
