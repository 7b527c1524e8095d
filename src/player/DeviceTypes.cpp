/*
 * Builds the device type list once, on first use, with "AutoSelect" at index 0 ahead of the media
 * layer's known types; index 0 and indexes outside the list give no name.
 */
#include "player/DeviceTypes.h"

#include "platform/media/DeviceType.h"

namespace sonavex {

const QStringList &deviceTypeEntries()
{
    static const QStringList entries = QStringList{QStringLiteral("AutoSelect")} + media::knownDeviceTypes();
    return entries;
}

QString deviceTypeName(int index)
{
    if (index <= 0 || index >= deviceTypeEntries().size())
        return {};
    return deviceTypeEntries().at(index);
}

} // namespace sonavex
