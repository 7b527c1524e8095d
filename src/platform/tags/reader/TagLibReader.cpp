/*
 * Reads a track's title, artist, album, track number, year, length and, on request, one cover
 * picture through TagLib, from a file path or from bytes in memory. Both overloads hand a TagLib
 * stream to readFrom, which fills a TagReading and turns any exception into TagError::Unreadable.
 * CoverChoice walks the picture frames of MPEG, FLAC, Ogg and MP4 files and keeps one picture
 * within MaxCoverBytes. Only the path overload checks that the path is a regular file, asks
 * GStreamer about kinds TagLib cannot read and logs the error that remains.
 */
#include "platform/tags/reader/TagLibReader.h"

#include "platform/fs/FileName.h"
#include "platform/tags/reader/GstTagReader.h"
#include "platform/tags/reader/ShownText.h"
#include "platform/tags/TagsLog.h"

#include <attachedpictureframe.h>
#include <fileref.h>
#include <flacfile.h>
#include <flacpicture.h>
#include <id3v2tag.h>
#include <mp4coverart.h>
#include <mp4file.h>
#include <mp4tag.h>
#include <mpegfile.h>
#include <tbytevectorstream.h>
#include <tfilestream.h>
#include <xiphcomment.h>

#include <climits>
#include <sys/stat.h>

namespace sonavex::tags {
namespace {

// At most MaxTextChars characters are taken before conversion, so a huge tag is not converted
// whole; the QString overload then blanks control characters and trims.
QString shownText(const TagLib::String &text)
{
    return tags::shownText(QString::fromStdWString(text.substr(0, MaxTextChars).toWString()));
}

QByteArray bytesOf(const TagLib::ByteVector &bytes)
{
    return QByteArray(bytes.data(), bytes.size());
}

// The front cover when there is one, else the first picture that fits.
class CoverChoice {
public:
    // A front cover, once kept, is never replaced. A picture of another type only fills an empty
    // slot, and empty data is ignored. For a back cover, a front cover and a second front cover
    // offered in that order, the back is taken, the front replaces it and the second front is
    // refused.
    void offer(const TagLib::ByteVector &data, const QString &mimeType, bool front)
    {
        if (m_front || (!front && !m_cover.data.isEmpty()) || data.isEmpty())
            return;
        // An oversized picture is only noted and passed over, so a later picture that fits can
        // still be kept.
        if (qint64(data.size()) > MaxCoverBytes) {
            m_tooLarge = true;
            return;
        }
        m_cover = {bytesOf(data), mimeType};
        m_front = front;
    }

    // The pictures of the kinds that carry them.
    void takeFrom(TagLib::File *file)
    {
        // The kinds are tried in this order and only the first match is searched; a file of none
        // of these kinds offers no picture.
        if (auto *mpeg = dynamic_cast<TagLib::MPEG::File *>(file)) {
            if (mpeg->hasID3v2Tag()) {
                // Every APIC frame of the ID3v2 tag is offered, and its type says whether it is
                // the front cover.
                for (TagLib::ID3v2::Frame *frame : mpeg->ID3v2Tag()->frameList("APIC")) {
                    if (auto *apic = dynamic_cast<TagLib::ID3v2::AttachedPictureFrame *>(frame))
                        offer(apic->picture(), shownText(apic->mimeType()),
                              apic->type() == TagLib::ID3v2::AttachedPictureFrame::FrontCover);
                }
            }
        } else if (auto *flac = dynamic_cast<TagLib::FLAC::File *>(file)) {
            takeFrom(flac->pictureList());
        } else if (auto *xiph = dynamic_cast<TagLib::Ogg::XiphComment *>(file->tag())) {
            takeFrom(xiph->pictureList());
        } else if (auto *mp4 = dynamic_cast<TagLib::MP4::File *>(file)) {
            TagLib::MP4::Tag *tag = mp4->tag();
            if (tag && tag->contains("covr")) {
                // MP4 cover art carries no picture type, so each is offered as not front and the
                // first that fits is kept; every format other than PNG is labelled JPEG.
                for (const TagLib::MP4::CoverArt &art : tag->item("covr").toCoverArtList())
                    offer(art.data(), art.format() == TagLib::MP4::CoverArt::PNG ? QStringLiteral("image/png")
                                                                                  : QStringLiteral("image/jpeg"),
                          false);
            }
        }
    }

    CoverPicture cover() const { return m_cover; }
    // True only when a picture was refused for its size and no picture was kept.
    bool tooLarge() const { return m_tooLarge && m_cover.data.isEmpty(); }

private:
    void takeFrom(const TagLib::List<TagLib::FLAC::Picture *> &pictures)
    {
        for (TagLib::FLAC::Picture *picture : pictures)
            offer(picture->data(), shownText(picture->mimeType()),
                  picture->type() == TagLib::FLAC::Picture::FrontCover);
    }

    CoverPicture m_cover;
    bool m_front = false;
    bool m_tooLarge = false;
};

// Fills a TagReading from whichever stream the overload built; a FileRef that recognises no kind
// gives Unreadable at once.
TagReading readFrom(TagLib::IOStream &stream, CoverWanted wanted)
{
    TagReading reading;
    try {
        // Audio properties are read as well, in TagLib's fast style, because the length is part of
        // the result.
        const TagLib::FileRef ref(&stream, true, TagLib::AudioProperties::Fast);
        if (ref.isNull()) {
            reading.error = TagError::Unreadable;
            return reading;
        }
        if (const TagLib::Tag *tag = ref.tag()) {
            reading.tags.title = shownText(tag->title());
            reading.tags.artist = shownText(tag->artist());
            reading.tags.album = shownText(tag->album());
            // TagLib gives track and year unsigned; capping them at INT_MAX keeps the cast to int
            // from going negative, so 4294967295 becomes 2147483647.
            reading.tags.trackNumber = int(std::min<unsigned>(tag->track(), INT_MAX));
            reading.tags.year = int(std::min<unsigned>(tag->year(), INT_MAX));
        }
        if (const TagLib::AudioProperties *audio = ref.audioProperties())
            reading.tags.lengthMs = std::max(audio->lengthInMilliseconds(), 0);
        // Pictures are walked only when asked for; CoverTooLarge still leaves the tags read above
        // in place.
        if (wanted == CoverWanted::Yes) {
            CoverChoice choice;
            choice.takeFrom(ref.file());
            reading.cover = choice.cover();
            if (choice.tooLarge())
                reading.error = TagError::CoverTooLarge;
        }
    } catch (const std::exception &e) {
        qCDebug(lcTags) << "tags not read:" << e.what();
        // The reading is reset whole so no half-filled tags or cover survive a throw; in the path
        // overload this Unreadable also sends the file to GStreamer.
        reading = {};
        reading.error = TagError::Unreadable;
    }
    return reading;
}

} // namespace

TagReading readTagsWithTagLib(const QString &path, CoverWanted cover)
{
    // The path in the byte form the system calls below take.
    const QByteArray name = platform::encodeName(path);
    // Opening a FIFO would wait for a writer for good: tags come from files only.
    struct stat st;
    // A path stat cannot reach, or one that is not a regular file, such as a folder, returns
    // Unreadable without asking GStreamer.
    if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
        qCDebug(lcTags) << path << "is no file to read tags from";
        return {{}, {}, TagError::Unreadable};
    }
    // Opened read-only, so reading tags needs no write permission.
    TagLib::FileStream stream(name.constData(), true);
    if (!stream.isOpen()) {
        qCDebug(lcTags) << path << "cannot be opened for its tags";
        return {{}, {}, TagError::Unreadable};
    }
    TagReading reading = readFrom(stream, cover);
    // Kinds TagLib does not know (Matroska, AVI, MPEG streams) are asked of
    // GStreamer, which reads their tags and length without playing them.
    if (reading.error == TagError::Unreadable) {
        // A GStreamer answer replaces the whole reading, leaving no cover and error None. Only
        // Unreadable leads here; CoverTooLarge keeps TagLib's result.
        if (std::optional<TrackTags> fallback = readTagsWithGStreamer(path))
            reading = {*fallback, {}, TagError::None};
    }
    // Only an error still present after the GStreamer attempt is logged.
    if (reading.error != TagError::None)
        qCDebug(lcTags) << path << tagErrorText(reading.error);
    return reading;
}

TagReading readTagsWithTagLib(const QByteArray &data, CoverWanted cover)
{
    // The in-memory overload neither asks GStreamer nor logs: an unreadable buffer comes back as
    // Unreadable.
    TagLib::ByteVectorStream stream(TagLib::ByteVector(data.constData(), uint(data.size())));
    return readFrom(stream, cover);
}

} // namespace sonavex::tags
