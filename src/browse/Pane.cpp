/*
 * Tells whether a widget is one of the pane's three controls; a null widget never matches.
 */
#include "browse/Pane.h"

#include "browse/DirectoryListBox.h"
#include "browse/DriveSet.h"
#include "browse/FileListBox.h"

namespace sonavex {

bool Pane::holds(const QObject *widget) const
{
    return widget && (widget == drives || widget == folders || widget == files);
}

} // namespace sonavex
