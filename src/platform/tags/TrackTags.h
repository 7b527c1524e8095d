#pragma once

#include <QByteArray>
#include <QString>

namespace sonavex::tags {

// What a media file's tags say about it; empty or 0 where they say nothing.
struct TrackTags {
    QString title;
    QString artist;
    QString album;
    int trackNumber = 0;
    int year = 0;
    qint64 lengthMs = 0;

    bool operator==(const TrackTags &) const = default;
};

// A picture carried in the file, as its bytes.
struct CoverPicture {
    QByteArray data;
    QString mimeType;
};

enum class TagError {
    None,
    Unreadable,    // missing, not a kind TagLib knows, or broken beyond reading
    CoverTooLarge, // the tags were read, the picture was left out
};

QString tagErrorText(TagError error);

} // namespace sonavex::tags
