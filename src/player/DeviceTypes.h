#pragma once

#include <QString>
#include <QStringList>

namespace sonavex {

// The entries of the device type box; an entry's index is the device type.
const QStringList &deviceTypeEntries();

// The device type named at open for an entry index: empty (the media layer
// picks by extension) for "AutoSelect", for no selection and for any index
// outside the list.
QString deviceTypeName(int index);

} // namespace sonavex
