#include "player/DeviceTypes.h"

namespace sonavex {

const QStringList &deviceTypeEntries()
{
    static const QStringList entries{"AutoSelect", "AVIVideo", "CDAudio",  "DAT",   "DigitalVideo",
                                     "MMMovie",    "Other",    "Overlay",  "Scanner", "Sequencer",
                                     "VCR",        "Videodisc", "WaveAudio"};
    return entries;
}

QString deviceTypeName(int index)
{
    if (index <= 0 || index >= deviceTypeEntries().size())
        return {};
    return deviceTypeEntries().at(index);
}

} // namespace sonavex
