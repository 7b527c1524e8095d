#pragma once

#include <QString>
#include <QTemporaryDir>

// Small media files made at test time with sox and gst-launch-1.0 (about
// 0.6 s each; the MPEG program streams 2.4 s, as GStreamer's seeks in them
// overshoot by about a second), plus MIDI files written byte by byte.
class MediaFixtures {
public:
    MediaFixtures();

    // Path of a fixture by file name: tone.wav, tone.mp3 (Xing header),
    // cbr.mp3 (no Xing header), tone.mp2, tune.mid, tune.rmi, clip.avi,
    // clip.mpg (MPEG-1 program stream, video and audio), clip.dat (VideoCD),
    // disc.cue (a CD image of two 0.4 s audio tracks; titled.cue names it
    // and its second track in CD-Text), odd.cue (tracks of 31,
    // 28 and 166 sectors: starts at 31 and 59, 3 s in all), data.cue (one
    // data track), mixed.cue (a data track of 30 sectors, then audio tracks
    // of 301 and 527 sectors); tone.flac, tone.ogg, tone.opus, tone.m4a, clip.webm,
    // clip.mp4, clip.mkv, clip.mov.
    QString path(const QString &name) const;
    // Writes `bytes` to a new file in the fixture folder and returns its path.
    QString write(const QString &name, const QByteArray &bytes) const;
    // Whether every fixture was made; a test skips where the tools are missing.
    bool ready() const { return m_ready; }

    static QByteArray midiFile();

private:
    bool make(const QString &program, const QStringList &arguments) const;
    bool gst(const QString &pipeline) const;

    QTemporaryDir m_dir;
    bool m_ready = false;
};
