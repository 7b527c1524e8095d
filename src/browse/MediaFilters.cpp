/*
 * Builds the fixed, ordered filter list and the index rules that F4 and F11 apply to it.
 * mediaFilters() creates the list once, on first call, and every caller shares that instance. The
 * broad entries "Any media files", "Graphics" and "All" are concatenations of narrower mask
 * strings. isMediaFileName tests a path's name against all entries at once, and the two index
 * helpers map a selected position to the next one.
 */
#include "browse/MediaFilters.h"

#include "platform/fs/FileMask.h"
#include "platform/fs/FileName.h"

namespace sonavex {

namespace {

// Kinds no entry of the original list names: they join "Any media files",
// "Graphics" and "All", whose descriptions name no masks.
const QString ModernAudio = QStringLiteral("*.flac;*.ogg;*.oga;*.opus;*.m4a;*.aac");
const QString ModernVideo = QStringLiteral("*.mp4;*.mkv;*.webm;*.mov");
const QString MoreSound = QStringLiteral("*.midi;*.kar");
const QString MoreVideo = QStringLiteral("*.mpeg;*.m4v;*.vob;*.qt");
const QString MorePictures = QStringLiteral("*.jpeg;*.jpe;*.png;*.webp");

QString joined(std::initializer_list<QString> masks)
{
    return QStringList(masks).join(u';');
}

} // namespace

const QList<MediaFilter> &mediaFilters()
{
    static const QString graphics = QStringLiteral("*.bmp;*.wmf;*.ico;*.jpg;*.gif");
    // The header's CDAudioFilter, AllFilter, ModernAudioFilter and ModernVideoFilter name
    // positions 8, 11, 12 and 13 of this list, so an insertion before them shifts their meaning.
    static const QList<MediaFilter> filters{
        {QStringLiteral("Sound files (*.wav;*.mid;*.rmi)"), QStringLiteral("*.wav;*.mid;*.rmi")},
        {QStringLiteral("WAVE files (*.wav)"), QStringLiteral("*.wav")},
        {QStringLiteral("MIDI files (*.mid)"), QStringLiteral("*.mid")},
        {QStringLiteral("Video files (*.avi;*.mpg;*.dat)"), QStringLiteral("*.avi;*.mpg;*.dat")},
        {QStringLiteral("MPG video (*.mpg)"), QStringLiteral("*.mpg")},
        {QStringLiteral("Video Disk (*.dat)"), QStringLiteral("*.dat")},
        {QStringLiteral("AVI video (*.avi)"), QStringLiteral("*.avi")},
        {QStringLiteral("Any media files"),
         joined({QStringLiteral("*.wav;*.mid;*.avi;*.mp?;*.dat"), MoreSound, ModernAudio, MoreVideo, ModernVideo})},
        {QStringLiteral("CD Audio (*.cda)"), QStringLiteral("*.cda")},
        {QStringLiteral("MP? audio files"), QStringLiteral("*.mp?")},
        {QStringLiteral("Graphics"), joined({graphics, MorePictures})},
        {QStringLiteral("All"),
         joined({QStringLiteral("*.wav;*.mid;*.rmi;*.avi;*.mp?;*.dat"), graphics, MoreSound, ModernAudio, MoreVideo,
                 ModernVideo, MorePictures})},
        // After "All", so the stored numbers up to 11 keep their meaning.
        {QStringLiteral("Modern audio (*.flac;*.ogg;*.oga;*.opus;*.m4a;*.aac)"), ModernAudio},
        {QStringLiteral("Modern video (*.mp4;*.mkv;*.webm;*.mov)"), ModernVideo},
    };
    return filters;
}

bool isMediaFileName(const QString &path)
{
    QStringList masks;
    for (const MediaFilter &filter : mediaFilters())
        masks.append(filter.mask);
    // All masks are joined into one ';'-separated mask, so a name matching any single entry
    // counts; only the name part of the path is tested, after encodeName.
    return platform::FileMask(masks.join(u';')).matches(platform::encodeName(platform::nameOf(path)));
}

int nextFilterIndex(int selected, int count)
{
    // Example with count 14: 5 gives 6, 11 (All) gives 0, 12 gives 13, 13 gives 0 because it is
    // last, and -1 gives 0.
    return (selected >= 0 && selected != AllFilter && selected < count - 1) ? selected + 1 : 0;
}

int allFilterIndex(int selected)
{
    // From 11 this goes to 8; from any other index, including -1, it goes to 11.
    return selected == AllFilter ? CDAudioFilter : AllFilter;
}

} // namespace sonavex
