#pragma once

#include "platform/tags/TrackTags.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// Small tagged sound files made at run time: a tenth of a second of sound
// encoded once per kind by GStreamer, copied and tagged with TagLib.
class TagFixtures {
public:
    enum Kind { Mp3, Flac, Ogg, M4a };
    static constexpr Kind AllKinds[] = {Mp3, Flac, Ogg, M4a};

    TagFixtures();
    bool ready() const { return m_ready; }

    static QString suffix(Kind kind);
    // Writes `path` as a file of `kind` carrying these tags and, when not
    // empty, this JPEG as its front cover.
    bool write(const QString &path, Kind kind, const sonavex::tags::TrackTags &tags,
               const QByteArray &cover = {}) const;
    // The untagged sound of that kind.
    QByteArray sound(Kind kind) const;

private:
    QTemporaryDir m_dir;
    bool m_ready = false;
};
