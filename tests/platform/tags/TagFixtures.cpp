/*
 * Makes the tagged sound files that the tag tests read. The constructor runs gst-launch-1.0 once
 * per kind to encode five buffers of test tone into its temporary directory. write() then copies
 * one of those untagged files to the given path and sets the common tags through TagLib's FileRef.
 * When a cover is passed, it reopens the file with that format's own TagLib class to add the
 * picture. ready() is false if the directory or any encoder run failed, so callers check it before
 * using write() or sound().
 */
#include "TagFixtures.h"

#include <QFile>
#include <QProcess>

#include <attachedpictureframe.h>
#include <fileref.h>
#include <flacfile.h>
#include <id3v2tag.h>
#include <mp4coverart.h>
#include <mp4file.h>
#include <mp4tag.h>
#include <mpegfile.h>
#include <tag.h>
#include <vorbisfile.h>

namespace {

TagLib::String text(const QString &s)
{
    // Goes through a wide string so that characters beyond Latin-1 reach TagLib whole.
    return TagLib::String(s.toStdWString());
}

TagLib::ByteVector bytes(const QByteArray &data)
{
    // TagLib takes the length as unsigned int, hence the cast.
    return TagLib::ByteVector(data.constData(), uint(data.size()));
}

const char *encoder(TagFixtures::Kind kind)
{
    // Each fragment is spliced into the gst-launch pipeline between audioconvert and filesink, so
    // it must end in an element that gives out the file's bytes: a muxer for Ogg and MP4.
    switch (kind) {
    case TagFixtures::Mp3:
        return "lamemp3enc ! xingmux";
    case TagFixtures::Flac:
        return "flacenc";
    case TagFixtures::Ogg:
        return "vorbisenc ! oggmux";
    case TagFixtures::M4a:
        return "avenc_aac ! mp4mux";
    }
    // Reached only for a value outside Kind.
    return "";
}

// Pictures are stored differently in each format, so the file is opened with its own TagLib class
// rather than FileRef. The frame or picture made with new is handed to TagLib, which owns it from
// then on.
bool addCover(const QString &path, TagFixtures::Kind kind, const QByteArray &cover)
{
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case TagFixtures::Mp3: {
        TagLib::MPEG::File file(name.constData());
        auto *frame = new TagLib::ID3v2::AttachedPictureFrame;
        frame->setMimeType("image/jpeg");
        frame->setType(TagLib::ID3v2::AttachedPictureFrame::FrontCover);
        frame->setPicture(bytes(cover));
        file.ID3v2Tag(true)->addFrame(frame);
        // Saves only the ID3v2 tag, the one that holds the picture frame.
        return file.save(TagLib::MPEG::File::ID3v2);
    }
    case TagFixtures::Flac: {
        TagLib::FLAC::File file(name.constData());
        auto *picture = new TagLib::FLAC::Picture;
        picture->setMimeType("image/jpeg");
        picture->setType(TagLib::FLAC::Picture::FrontCover);
        picture->setData(bytes(cover));
        file.addPicture(picture);
        return file.save();
    }
    case TagFixtures::Ogg: {
        TagLib::Ogg::Vorbis::File file(name.constData());
        // Vorbis comments carry pictures as FLAC picture blocks, so the FLAC type is used here
        // too.
        auto *picture = new TagLib::FLAC::Picture;
        picture->setMimeType("image/jpeg");
        picture->setType(TagLib::FLAC::Picture::FrontCover);
        picture->setData(bytes(cover));
        file.tag()->addPicture(picture);
        return file.save();
    }
    case TagFixtures::M4a: {
        TagLib::MP4::File file(name.constData());
        TagLib::MP4::CoverArtList covers;
        covers.append(TagLib::MP4::CoverArt(TagLib::MP4::CoverArt::JPEG, bytes(cover)));
        // MP4 keeps cover art in the "covr" item, and this list replaces whatever was there.
        file.tag()->setItem("covr", covers);
        return file.save();
    }
    }
    return false;
}

} // namespace

TagFixtures::TagFixtures()
{
    // An invalid directory makes the object not ready from the start.
    m_ready = m_dir.isValid();
    for (Kind kind : AllKinds) {
        // The name sound.<suffix> is the one that sound() and write() read back.
        const QString pipeline = QStringLiteral("audiotestsrc num-buffers=5 ! audioconvert ! %1 ! filesink location=%2")
                                     .arg(QLatin1String(encoder(kind)), m_dir.filePath("sound." + suffix(kind)));
        QProcess gst;
        gst.start(QStringLiteral("gst-launch-1.0"), QStringList{"-q"} + QProcess::splitCommand(pipeline));
        // A run that fails, exits non-zero or lasts over a minute makes m_ready false. After that
        // the && short-circuits, so later kinds cannot make it true again.
        m_ready = m_ready && gst.waitForFinished(60000) && gst.exitCode() == 0;
    }
}

QString TagFixtures::suffix(Kind kind)
{
    static const char *suffixes[] = {"mp3", "flac", "ogg", "m4a"};
    // Indexed by the enum's value (Mp3 is 0 through M4a is 3), so this order must follow the
    // enum's.
    return QLatin1String(suffixes[kind]);
}

QByteArray TagFixtures::sound(Kind kind) const
{
    QFile file(m_dir.filePath("sound." + suffix(kind)));
    // An empty array when the file cannot be opened.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool TagFixtures::write(const QString &path, Kind kind, const sonavex::tags::TrackTags &tags,
                        const QByteArray &cover) const
{
    // Removed first because QFile::copy does not overwrite an existing file.
    QFile::remove(path);
    if (!QFile::copy(m_dir.filePath("sound." + suffix(kind)), path))
        return false;
    {
        // The block ends this FileRef before addCover opens the same file with a format class, so
        // the two never hold it open together.
        TagLib::FileRef ref(QFile::encodeName(path).constData());
        if (ref.isNull())
            return false;
        TagLib::Tag *tag = ref.tag();
        tag->setTitle(text(tags.title));
        tag->setArtist(text(tags.artist));
        tag->setAlbum(text(tags.album));
        tag->setTrack(uint(tags.trackNumber));
        tag->setYear(uint(tags.year));
        if (!ref.save())
            return false;
    }
    // An empty cover means done once the tags are saved.
    return cover.isEmpty() || addCover(path, kind, cover);
}
