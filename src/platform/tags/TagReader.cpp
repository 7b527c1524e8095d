/*
 * Tag reading forwarded to the media engine; without one, every read gives empty tags and
 * Unreadable. tagErrorText() names each error in words.
 */
#include "platform/tags/TagReader.h"

#include "platform/media/MediaEngine.h"
#include "platform/tags/TagsLog.h"

namespace sonavex::tags {

QString tagErrorText(TagError error)
{
    switch (error) {
    case TagError::None:
        return QStringLiteral("no error");
    case TagError::Unreadable:
        return QStringLiteral("no tags could be read");
    case TagError::CoverTooLarge:
        return QStringLiteral("the picture is too large");
    }
    // Reached only by a value outside the named cases; it yields an empty string.
    return {};
}

TagReading readTags(const QString &path, CoverWanted cover)
{
    // mediaEngine() returns null when the module loader finds no module or cannot load it.
    if (media::MediaEngine *engine = media::mediaEngine())
        return engine->readTags(path, cover);
    qCDebug(lcTags) << "no media engine to read the tags of" << path;
    return {{}, {}, TagError::Unreadable};
}

TagReading readTagsFromData(const QByteArray &data, CoverWanted cover)
{
    if (media::MediaEngine *engine = media::mediaEngine())
        return engine->readTagsFromData(data, cover);
    qCDebug(lcTags) << "no media engine to read tags from memory";
    return {{}, {}, TagError::Unreadable};
}

} // namespace sonavex::tags
