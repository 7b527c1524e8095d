#include "browse/MediaFilters.h"

#include "platform/fs/FileMask.h"
#include "platform/fs/FileName.h"

namespace sonavex {

const QList<MediaFilter> &mediaFilters()
{
    static const QList<MediaFilter> filters{
        {QStringLiteral("Sound files (*.wav;*.mid;*.rmi)"), QStringLiteral("*.wav;*.mid;*.rmi")},
        {QStringLiteral("WAVE files (*.wav)"), QStringLiteral("*.wav")},
        {QStringLiteral("MIDI files (*.mid)"), QStringLiteral("*.mid")},
        {QStringLiteral("Video files (*.avi;*.mpg;*.dat)"), QStringLiteral("*.avi;*.mpg;*.dat")},
        {QStringLiteral("MPG video (*.mpg)"), QStringLiteral("*.mpg")},
        {QStringLiteral("Video Disk (*.dat)"), QStringLiteral("*.dat")},
        {QStringLiteral("AVI video (*.avi)"), QStringLiteral("*.avi")},
        {QStringLiteral("Any media files"), QStringLiteral("*.wav;*.mid;*.avi;*.mp?;*.dat")},
        {QStringLiteral("CD Audio (*.cda)"), QStringLiteral("*.cda")},
        {QStringLiteral("MP? audio files"), QStringLiteral("*.mp?")},
        {QStringLiteral("Graphics"), QStringLiteral("*.bmp;*.wmf;*.ico;*.jpg;*.gif")},
        {QStringLiteral("All"), QStringLiteral("*.wav;*.mid;*.rmi;*.avi;*.mp?;*.dat;*.bmp;*.wmf;*.ico;*.jpg;*.gif")},
        // After "All", so the stored numbers up to 11 keep their meaning.
        {QStringLiteral("Modern audio (*.flac;*.ogg;*.oga;*.opus;*.m4a;*.aac)"),
         QStringLiteral("*.flac;*.ogg;*.oga;*.opus;*.m4a;*.aac")},
        {QStringLiteral("Modern video (*.mp4;*.mkv;*.webm;*.mov)"), QStringLiteral("*.mp4;*.mkv;*.webm;*.mov")},
    };
    return filters;
}

bool isMediaFileName(const QString &path)
{
    QStringList masks;
    for (const MediaFilter &filter : mediaFilters())
        masks.append(filter.mask);
    return platform::FileMask(masks.join(u';')).matches(platform::encodeName(platform::nameOf(path)));
}

int nextFilterIndex(int selected, int count)
{
    return (selected >= 0 && selected != AllFilter && selected < count - 1) ? selected + 1 : 0;
}

int allFilterIndex(int selected)
{
    return selected == AllFilter ? CDAudioFilter : AllFilter;
}

} // namespace sonavex
