/*
 * Makes the test media in a temporary folder that lives as long as the object. The constructor
 * runs sox and gst-launch-1.0 through make and gst, chaining each result into m_ready with && so
 * the first failure skips every later tool run. It then builds CD images, a VideoCD track and MIDI
 * files from bytes with write. Order matters: tone.wav feeds the audio encoders, tone.raw supplies
 * the CD audio, and clip.mpg is read back to build clip.dat. If any tool run fails, the
 * constructor returns before any byte-built file exists.
 */
#include "MediaFixtures.h"

#include <QFile>
#include <QProcess>
#include <QtEndian>

#include <utility>

namespace {

// Four-byte big-endian field, as the MIDI chunk lengths below need; be32(6) gives 00 00 00 06.
QByteArray be32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// Four-byte little-endian field for RIFF chunk sizes; le32(16) gives 10 00 00 00.
QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// A VideoCD track file: a RIFF "CDXA" header, then the program stream's packs
// of 2324 bytes wrapped in raw Mode 2 Form 2 sectors of 2352 bytes.
QByteArray videoCdFile(const QByteArray &programStream)
{
    constexpr int PackBytes = 2324;
    QByteArray sectors;
    // One sector per 2324-byte pack: a 5000-byte stream gives three sectors, at offsets 0, 2324
    // and 4648.
    for (int offset = 0, sector = 0; offset < programStream.size(); offset += PackBytes, ++sector) {
        QByteArray raw = QByteArray::fromHex("00ffffffffffffffffffff00");
        raw += char(0) + QByteArray(1, char(2 + sector / 75 / 60)) + char(sector % 75) + char(2); // address, mode 2
        raw += QByteArray::fromHex("01016200" "01016200"); // subheader: form 2, real-time video
        // The last pack is padded with zeros to 2324 bytes, so every sector is 12 + 4 + 8 + 2324 +
        // 4 = 2352 bytes.
        raw += programStream.mid(offset, PackBytes).leftJustified(PackBytes, '\0');
        raw += QByteArray(4, '\0');
        sectors += raw;
    }
    // fmt is 16 bytes, so the RIFF size is 4 for "CDXA", plus 8 for the fmt chunk header, 16 for
    // fmt and 8 for the data chunk header, which is 36, plus the sectors.
    QByteArray fmt = QByteArray::fromHex("0000000000000000" "55585841" "0d55" "0000");
    return "RIFF" + le32(quint32(4 + 8 + fmt.size() + 8 + sectors.size())) + "CDXA" + "fmt " + le32(fmt.size())
        + fmt + "data" + le32(quint32(sectors.size())) + sectors;
}

} // namespace

MediaFixtures::MediaFixtures()
{
    // tone.wav is the source of every encoded audio file below: 0.6 s of 44.1 kHz stereo 16-bit
    // audio.
    const QString wav = path(QStringLiteral("tone.wav"));
    m_ready = make(QStringLiteral("sox"), {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"),
                                           QStringLiteral("-c"), QStringLiteral("2"), QStringLiteral("-b"),
                                           QStringLiteral("16"), wav, QStringLiteral("synth"), QStringLiteral("0.6"),
                                           QStringLiteral("sine"), QStringLiteral("440")})
        // Longer than the stream's queues hold, so it is not read through while it prerolls.
        && make(QStringLiteral("sox"), {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("8000"),
                                        QStringLiteral("-c"), QStringLiteral("1"), QStringLiteral("-b"),
                                        QStringLiteral("8"), path(QStringLiteral("long.wav")), QStringLiteral("synth"),
                                        QStringLiteral("10"), QStringLiteral("sine"), QStringLiteral("440")})
        && gst(QStringLiteral("filesrc location=%1 ! wavparse ! audioconvert ! lamemp3enc ! xingmux ! id3v2mux ! "
                              "filesink location=%2")
                   .arg(wav, path(QStringLiteral("tone.mp3"))))
        && gst(QStringLiteral("filesrc location=%1 ! wavparse ! audioconvert ! lamemp3enc target=bitrate cbr=true "
                              "bitrate=64 ! filesink location=%2")
                   .arg(wav, path(QStringLiteral("cbr.mp3"))))
        && gst(QStringLiteral("filesrc location=%1 ! wavparse ! audioconvert ! twolamemp2enc ! filesink location=%2")
                   .arg(wav, path(QStringLiteral("tone.mp2"))))
        && gst(QStringLiteral("videotestsrc num-buffers=15 ! video/x-raw,width=160,height=120,framerate=25/1 ! "
                              "videoconvert ! jpegenc ! avimux ! filesink location=%1")
                   .arg(path(QStringLiteral("clip.avi"))))
        && gst(QStringLiteral("videotestsrc num-buffers=60 ! video/x-raw,width=352,height=288,framerate=25/1 ! "
                              "videoconvert ! mpeg2enc format=1 ! mplex format=1 name=mux ! filesink location=%1 "
                              "audiotestsrc num-buffers=92 samplesperbuffer=1152 ! audio/x-raw,rate=44100,channels=2 ! "
                              "audioconvert ! twolamemp2enc ! mux.")
                   .arg(path(QStringLiteral("clip.mpg"))));
    // %1 is the WAV, %2 the encoder and muxer chain, and %3 the output; audioconvert and
    // audioresample sit before each encoder so that sample formats and rates the WAV lacks can be
    // negotiated.
    const QString audioOut = QStringLiteral("filesrc location=%1 ! wavparse ! audioconvert ! audioresample ! %2 ! "
                                            "filesink location=%3");
    // Once m_ready is false, the && skips the remaining runs.
    for (const auto &[name, encoder] : {std::pair{"tone.flac", "flacenc"}, {"tone.ogg", "vorbisenc ! oggmux"},
                                        {"tone.opus", "opusenc ! oggmux"}, {"tone.m4a", "avenc_aac ! mp4mux"}})
        m_ready = m_ready && gst(audioOut.arg(wav, QLatin1String(encoder), path(QLatin1String(name))));
    const QString videoOut = QStringLiteral("videotestsrc num-buffers=15 ! video/x-raw,width=160,height=120,"
                                            "framerate=25/1 ! videoconvert ! %1 ! filesink location=%2");
    // The same 15 frames at 25 fps, 0.6 s, as clip.avi, sent through each encoder and container.
    for (const auto &[name, encoder] : {std::pair{"clip.webm", "vp8enc deadline=1 ! webmmux"},
                                        {"clip.mp4", "x264enc ! mp4mux"}, {"clip.mkv", "jpegenc ! matroskamux"},
                                        {"clip.mov", "jpegenc ! qtmux"}})
        m_ready = m_ready && gst(videoOut.arg(QLatin1String(encoder), path(QLatin1String(name))));
    // Headerless little-endian signed 16-bit stereo at 44100 Hz, the sample layout of a CD audio
    // sector.
    const QString raw = path(QStringLiteral("tone.raw"));
    m_ready = m_ready
        && make(QStringLiteral("sox"), {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"),
                                        QStringLiteral("-c"), QStringLiteral("2"), QStringLiteral("-b"),
                                        QStringLiteral("16"), QStringLiteral("-e"), QStringLiteral("signed"),
                                        QStringLiteral("-L"), raw, QStringLiteral("synth"), QStringLiteral("0.4"),
                                        QStringLiteral("sine"), QStringLiteral("330")});
    if (!m_ready)
        return;
    QFile rawFile(raw);
    m_ready = rawFile.open(QIODevice::ReadOnly);
    // 44100 samples × 0.4 s × 4 bytes = 70560 = 30 × 2352.
    const QByteArray track = rawFile.readAll(); // 0.4 s: exactly 30 sectors
    // Two copies make 60 sectors, 0.8 s. The sheet's INDEX 00:00:30 puts track 2 at sector 30,
    // where the second copy begins.
    write(QStringLiteral("disc.bin"), track + track);
    write(QStringLiteral("disc.cue"), "FILE \"disc.bin\" BINARY\n"
                                      "  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                                      "  TRACK 02 AUDIO\n    INDEX 01 00:00:30\n");
    // libcdio finds an image's data by the sheet's own name.
    write(QStringLiteral("titled.bin"), track + track);
    // The performer name is written as UTF-8 bytes.
    write(QStringLiteral("titled.cue"), "PERFORMER \"N\xc3\xb8rre Band\"\nTITLE \"Live at Home\"\n"
                                        "FILE \"titled.bin\" BINARY\n"
                                        "  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                                        "  TRACK 02 AUDIO\n    TITLE \"Intro\"\n    INDEX 01 00:00:30\n");
    // Track starts that are no multiple of 3 sectors: 31 and 59 sectors in,
    // where milliseconds rounded down twice fall into the track before.
    const auto sectors = [&track](int count) { return track.left(count * 2352).leftJustified(count * 2352, '\0'); };
    // sectors(n) takes the first n sectors of the tone and pads with zero bytes past its 30, so
    // sectors(31) is the tone plus one silent sector. The total is 31 + 28 + 150 + 16 = 225
    // sectors, which is 3 s at 75 sectors a second, and INDEX 00:00:59 is 31 + 28.
    write(QStringLiteral("odd.bin"), sectors(31) + sectors(28) + sectors(30).repeated(5) + sectors(16));
    write(QStringLiteral("odd.cue"), "FILE \"odd.bin\" BINARY\n"
                                     "  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                                     "  TRACK 02 AUDIO\n    INDEX 01 00:00:31\n"
                                     "  TRACK 03 AUDIO\n    INDEX 01 00:00:59\n");
    // A single silent 30-sector track, which data.cue reads as MODE1/2352.
    write(QStringLiteral("data.bin"), QByteArray(30 * 2352, '\0'));
    // A data track first, then audio tracks of 301 and 527 sectors.
    write(QStringLiteral("mixed.bin"), QByteArray(30 * 2352, '\0') + sectors(301) + sectors(527));
    // INDEX 00:04:31 is 4 × 75 + 31 = 331 sectors: 30 data sectors plus the 301 of track 2.
    write(QStringLiteral("mixed.cue"), "FILE \"mixed.bin\" BINARY\n"
                                       "  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n"
                                       "  TRACK 02 AUDIO\n    INDEX 01 00:00:30\n"
                                       "  TRACK 03 AUDIO\n    INDEX 01 00:04:31\n");
    write(QStringLiteral("data.cue"), "FILE \"data.bin\" BINARY\n  TRACK 01 MODE1/2352\n    INDEX 01 00:00:00\n");
    QFile mpg(path(QStringLiteral("clip.mpg")));
    m_ready = mpg.open(QIODevice::ReadOnly);
    // clip.mpg, written by the gst run above, is packed into VideoCD sectors.
    write(QStringLiteral("clip.dat"), videoCdFile(mpg.readAll()));
    write(QStringLiteral("tune.mid"), midiFile());
    const QByteArray midi = midiFile();
    // The RIFF size is 4 for "RMID", plus 8 for the data chunk header, plus the MIDI bytes; RIFF
    // sizes are little-endian, unlike the MIDI lengths inside.
    write(QStringLiteral("tune.rmi"),
          "RIFF" + le32(quint32(4 + 8 + midi.size())) + "RMID" + "data" + le32(quint32(midi.size())) + midi);
}

// Joins the name to the fixture folder whether or not such a file exists, so tests can also ask
// for absent names such as missing.cue.
QString MediaFixtures::path(const QString &name) const
{
    return m_dir.filePath(name);
}

// WriteOnly truncates an existing file. If open fails, nothing is written, yet the path is still
// returned.
QString MediaFixtures::write(const QString &name, const QByteArray &bytes) const
{
    QFile file(path(name));
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return file.fileName();
}

// Format 0, 96 ticks per quarter at the default 120 bpm: one half-second note.
QByteArray MediaFixtures::midiFile()
{
    // The MTrk length is the track's byte count, big-endian like every MIDI chunk length.
    const QByteArray track = QByteArray::fromHex("00c000" "00903c64" "60803c40" "00ff2f00");
    return "MThd" + be32(6) + QByteArray::fromHex("000000010060") + "MTrk" + be32(quint32(track.size())) + track;
}

// True only if the program started, ended within 30 s, did not crash and exited with 0; a program
// that cannot start or a timeout gives false.
bool MediaFixtures::make(const QString &program, const QStringList &arguments) const
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The pipeline is split on single spaces with no quoting, so each element, property and "!"
// becomes its own argument and no word may contain a space; -q keeps gst-launch-1.0 quiet.
bool MediaFixtures::gst(const QString &pipeline) const
{
    return make(QStringLiteral("gst-launch-1.0"), QStringList{QStringLiteral("-q")} + pipeline.split(QLatin1Char(' ')));
}
