#include "platform/media/MediaLayer.h"

#include "platform/fs/FolderReader.h"
#include "platform/media/CommandParser.h"
#include "platform/media/DeviceType.h"
#include "platform/media/GstMediaDevice.h"
#include "platform/media/MediaError.h"

#include <QDeadlineTimer>
#include <QThread>

#include <algorithm>

namespace sonavex::media {

namespace {

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString modeText(Mode mode)
{
    switch (mode) {
    case Mode::NotReady: return QStringLiteral("not ready");
    case Mode::Stopped: return QStringLiteral("stopped");
    case Mode::Playing: return QStringLiteral("playing");
    case Mode::Recording: return QStringLiteral("recording");
    case Mode::Seeking: return QStringLiteral("seeking");
    case Mode::Paused: return QStringLiteral("paused");
    case Mode::Open: return QStringLiteral("open");
    }
    return {};
}

QString timeFormatText(TimeFormat format)
{
    switch (format) {
    case TimeFormat::Milliseconds: return QStringLiteral("milliseconds");
    case TimeFormat::Frames: return QStringLiteral("frames");
    case TimeFormat::Tmsf: return QStringLiteral("tmsf");
    case TimeFormat::Msf: return QStringLiteral("msf");
    }
    return {};
}

// Positions in the CD formats are packed a byte per field, lowest first:
// track, minutes, seconds, frames (tmsf) or minutes, seconds, frames (msf).
QString positionText(qint64 value, TimeFormat format)
{
    const auto field = [value](int index) {
        return QStringLiteral("%1").arg((value >> (8 * index)) & 0xFF, 2, 10, QLatin1Char('0'));
    };
    if (format == TimeFormat::Tmsf)
        return QStringList{field(0), field(1), field(2), field(3)}.join(QLatin1Char(':'));
    if (format == TimeFormat::Msf)
        return QStringList{field(0), field(1), field(2)}.join(QLatin1Char(':'));
    return QString::number(value);
}

int currentTrack(MediaDevice &device)
{
    if (device.capabilities().deviceType != deviceTypes::CdAudio)
        return device.trackCount() > 0 ? 1 : 0;
    const TimeFormat format = device.timeFormat();
    device.setTimeFormat(TimeFormat::Tmsf);
    const qint64 tmsf = device.position();
    device.setTimeFormat(format);
    return int(tmsf & 0xFF);
}

// Position and length in milliseconds whatever the device's time format, for
// comparing positions: the CD formats do not sort in time order.
struct MsReading {
    qint64 position = 0;
    qint64 length = 0;
    MediaError error = NoError;
};

MsReading readMilliseconds(MediaDevice &device)
{
    const TimeFormat format = device.timeFormat();
    // A device that counts frames only: a frame taken as up to a second.
    const qint64 unitMs =
        format == TimeFormat::Milliseconds || device.setTimeFormat(TimeFormat::Milliseconds) == NoError ? 1 : 1000;
    MsReading reading;
    reading.position = device.position() * unitMs;
    reading.length = device.length() * unitMs;
    reading.error = device.lastError();
    if (device.timeFormat() != format)
        device.setTimeFormat(format);
    return reading;
}

QString rectText(const QRect &rect)
{
    return QStringLiteral("%1 %2 %3 %4").arg(rect.left()).arg(rect.top()).arg(rect.width()).arg(rect.height());
}

} // namespace

MediaLayer::MediaLayer(DeviceFactory factory, QObject *parent) : QObject(parent), m_factory(std::move(factory))
{
    if (!m_factory)
        m_factory = [] { return std::make_unique<GstMediaDevice>(); };
    m_stopTimer.setInterval(10);
    connect(&m_stopTimer, &QTimer::timeout, this, &MediaLayer::stopAtEnds);
}

MediaLayer::~MediaLayer() = default;

std::unique_ptr<MediaDevice> MediaLayer::createDevice() const
{
    return m_factory();
}

QString MediaLayer::errorText(int code)
{
    return media::errorText(code);
}

MediaError MediaLayer::sendString(const QString &text, QString &answer)
{
    answer.clear();
    Command command;
    MediaError code = parseCommand(text, command);
    QString result;
    if (code == NoError)
        code = run(command, result);
    if (code == NoError)
        answer = result.left(AnswerLength - 1);
    return code;
}

MediaLayer::Entry *MediaLayer::find(const QString &alias)
{
    for (const auto &entry : m_entries) {
        if (entry->alias.compare(alias, Qt::CaseInsensitive) == 0)
            return entry.get();
    }
    return nullptr;
}

MediaError MediaLayer::run(const Command &command, QString &answer)
{
    if (command.verb == QLatin1String("open"))
        return open(command, answer);
    if (command.verb == QLatin1String("close"))
        return close(command.device);
    if (command.verb == QLatin1String("sysinfo"))
        return sysinfo(command, answer);

    Entry *entry = find(command.device);
    if (entry)
        return onDevice(*entry, command, answer);
    // A device type or file named without an open opens for this one command
    // (for play: until closed).
    if (const MediaError code = autoOpen(command.device, entry))
        return code;
    const MediaError code = onDevice(*entry, command, answer);
    if (command.verb != QLatin1String("play") || code != NoError)
        close(entry->alias);
    return code;
}

MediaError MediaLayer::autoOpen(const QString &name, Entry *&entry)
{
    Command command;
    command.device = name;
    if (canonicalDeviceType(name).isEmpty() && !platform::isFile(name))
        return UnknownDevice;
    QString ignored;
    if (const MediaError code = open(command, ignored))
        return code;
    entry = m_entries.back().get();
    return NoError;
}

MediaError MediaLayer::open(const Command &command, QString &answer)
{
    QString element = command.device;
    QString type = command.type;
    const int bang = element.indexOf(QLatin1Char('!'));
    if (bang >= 0) {
        type = element.left(bang);
        element = element.mid(bang + 1);
    } else if (type.isEmpty() && !canonicalDeviceType(element).isEmpty()) {
        type = element;
        element.clear();
    }
    const QString alias = !command.alias.isEmpty() ? command.alias : element.isEmpty() ? type : element;
    if (alias.isEmpty())
        return MissingDeviceName;
    if (find(alias))
        return DuplicateAlias;
    auto entry = std::make_unique<Entry>();
    entry->device = m_factory();
    if (const MediaError code = entry->device->open(element, type))
        return code;
    entry->id = m_nextId++;
    entry->alias = alias;
    entry->element = element;
    answer = QString::number(entry->id);
    m_entries.push_back(std::move(entry));
    return NoError;
}

MediaError MediaLayer::close(const QString &name)
{
    if (name.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0) {
        m_entries.clear();
        return NoError;
    }
    const Entry *entry = find(name);
    if (!entry)
        return UnknownDevice;
    std::erase_if(m_entries, [entry](const auto &candidate) { return candidate.get() == entry; });
    return NoError;
}

MediaError MediaLayer::sysinfo(const Command &command, QString &answer)
{
    const bool all = command.device.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0;
    const QString type = canonicalDeviceType(command.device);
    if (command.item == QLatin1String("installname")) {
        const Entry *entry = find(command.device);
        const QString named = entry ? entry->device->capabilities().deviceType : type;
        if (named.isEmpty() || !hasDriver(named))
            return entry || !type.isEmpty() ? NoDriver : UnknownDevice;
        answer = QStringLiteral("Sonavex %1").arg(named);
        return NoError;
    }
    if (!all && type.isEmpty())
        return find(command.device) ? BadParameter : UnknownDevice;

    QStringList names;
    if (command.openOnly) {
        for (const auto &entry : m_entries) {
            if (all || entry->device->capabilities().deviceType == type)
                names << entry->alias;
        }
    } else if (all) {
        names = installedDeviceTypes();
    } else if (hasDriver(type)) {
        names << type;
    }
    if (command.item == QLatin1String("quantity")) {
        answer = QString::number(names.size());
        return NoError;
    }
    if (!command.number || *command.number < 1 || *command.number > names.size())
        return OutOfRange;
    answer = names.at(int(*command.number - 1));
    return NoError;
}

MediaError MediaLayer::onDevice(Entry &entry, const Command &command, QString &answer)
{
    MediaDevice &device = *entry.device;
    const QString &verb = command.verb;
    if (verb == QLatin1String("play"))
        return play(entry, command);
    if (verb == QLatin1String("pause"))
        return device.pause();
    if (verb == QLatin1String("resume"))
        return device.resume();
    if (verb == QLatin1String("stop")) {
        entry.stopAt.reset();
        return device.stop();
    }
    if (verb == QLatin1String("seek")) {
        entry.stopAt.reset();
        if (command.item == QLatin1String("start"))
            return device.seekToStart();
        if (command.item == QLatin1String("end")) {
            const qint64 end = device.length();
            return device.lastError() ? device.lastError() : device.seek(end);
        }
        return device.seek(*command.to);
    }
    if (verb == QLatin1String("set"))
        return set(entry, command);
    if (verb == QLatin1String("status"))
        return status(entry, command, answer);
    if (verb == QLatin1String("info"))
        return info(entry, command, answer);
    if (verb == QLatin1String("capability"))
        return capability(entry, command, answer);
    if (verb == QLatin1String("where"))
        return where(entry, command, answer);
    if (verb == QLatin1String("put"))
        return device.setDisplayRect(command.rect.value_or(QRect()));
    // window: the console gives no windows; the device draws nowhere.
    if (command.item == QLatin1String("handle default"))
        return device.setDisplayWindow(nullptr);
    return command.item == QLatin1String("handle") ? UnsupportedFunction : NoError;
}

MediaError MediaLayer::play(Entry &entry, const Command &command)
{
    MediaDevice &device = *entry.device;
    if (command.from) {
        if (const MediaError code = device.seek(*command.from))
            return code;
    }
    entry.stopAt.reset();
    if (command.to) {
        const MsReading now = readMilliseconds(device);
        if (now.error)
            return now.error;
        const std::optional<qint64> to = *command.to < 0 ? std::nullopt : device.toMilliseconds(*command.to);
        if (!to || *to > now.length)
            return OutOfRange;
        if (*to < now.length) {
            entry.stopAt = *to;
            m_stopTimer.start();
        }
    }
    if (const MediaError code = device.play())
        return code;
    if (command.wait)
        waitForPlay(entry);
    return NoError;
}

// "wait": the command returns once play has ended, and the whole program
// waits with it: no event is handled meanwhile (no input, no timer, no
// repaint); only the device's own stream messages are, so it sees its end.
// A stalled medium cannot hold the program for longer than its remaining
// length (taking a frame as up to a second) and two seconds.
void MediaLayer::waitForPlay(Entry &entry)
{
    MediaDevice &device = *entry.device;
    const MsReading now = readMilliseconds(device);
    const qint64 remaining = qMax<qint64>(now.length - now.position, 0);
    const QDeadlineTimer deadline(qMin<qint64>(remaining, qint64(1) << 40) + 2000);
    while (device.mode() == Mode::Playing && !deadline.hasExpired()) {
        QThread::msleep(10);
        device.pumpMessages();
        stopAtEnds();
    }
}

void MediaLayer::stopAtEnds()
{
    bool watching = false;
    for (const auto &entry : m_entries) {
        if (!entry->stopAt)
            continue;
        MediaDevice &device = *entry->device;
        if (device.mode() != Mode::Playing) {
            entry->stopAt.reset();
        } else if (readMilliseconds(device).position >= *entry->stopAt) {
            device.stop();
            entry->stopAt.reset();
        } else {
            watching = true;
        }
    }
    if (!watching)
        m_stopTimer.stop();
}

MediaError MediaLayer::status(Entry &entry, const Command &command, QString &answer)
{
    MediaDevice &device = *entry.device;
    const QString &item = command.item;
    const TimeFormat format = device.timeFormat();
    // No medium has this many tracks; the bound keeps the number an int.
    const int track = int(std::clamp<qint64>(command.number.value_or(0), 0, 1000));
    if (item == QLatin1String("length")) // lengths have no track field
        answer = positionText(command.number ? device.trackLength(track) : device.length(),
                              format == TimeFormat::Tmsf ? TimeFormat::Msf : format);
    else if (item == QLatin1String("position"))
        answer = positionText(command.number ? device.trackStart(track) : device.position(), format);
    else if (item == QLatin1String("start position"))
        answer = positionText(device.trackStart(1), format);
    else if (item == QLatin1String("mode"))
        answer = modeText(device.mode());
    else if (item == QLatin1String("ready"))
        answer = boolText(device.isOpen());
    else if (item == QLatin1String("media present")) {
        const Mode mode = device.mode(); // an empty drive is open or not ready
        answer = boolText(mode != Mode::Open && mode != Mode::NotReady);
    }
    else if (item == QLatin1String("time format"))
        answer = timeFormatText(format);
    else if (item == QLatin1String("number of tracks"))
        answer = QString::number(device.trackCount());
    else // current track: a file is a single track; a CD tells it in tmsf
        answer = QString::number(currentTrack(device));
    const MediaError code = device.lastError();
    if (code)
        answer.clear();
    return code;
}

MediaError MediaLayer::info(Entry &entry, const Command &command, QString &answer)
{
    const Capabilities caps = entry.device->capabilities();
    if (command.item == QLatin1String("product"))
        answer = QStringLiteral("Sonavex %1 (GStreamer)").arg(caps.deviceType);
    else if (command.item == QLatin1String("file"))
        answer = entry.element;
    else { // identity
        quint32 identity = 0;
        if (const MediaError code = entry.device->discIdentity(identity))
            return code;
        answer = QString::number(identity);
    }
    return NoError;
}

MediaError MediaLayer::capability(Entry &entry, const Command &command, QString &answer)
{
    const Capabilities caps = entry.device->capabilities();
    const QString &item = command.item;
    const bool usesFiles = !entry.element.isEmpty();
    if (item == QLatin1String("device type"))
        answer = caps.deviceType;
    else if (item == QLatin1String("can play"))
        answer = boolText(caps.canPlay);
    else if (item == QLatin1String("can eject"))
        answer = boolText(caps.canEject);
    else if (item == QLatin1String("has video"))
        answer = boolText(caps.hasVideo);
    else if (item == QLatin1String("has audio"))
        answer = boolText(caps.hasAudio);
    else if (item == QLatin1String("uses files") || item == QLatin1String("compound device"))
        answer = boolText(usesFiles);
    else // can record, can save
        answer = boolText(false);
    return NoError;
}

MediaError MediaLayer::set(Entry &entry, const Command &command)
{
    MediaDevice &device = *entry.device;
    if (command.item == QLatin1String("time format"))
        return device.setTimeFormat(command.timeFormat);
    if (command.item == QLatin1String("audio"))
        return device.setAudioEnabled(command.on);
    // door: trays are opened only; closing one is left to the user
    return command.on ? device.eject() : UnsupportedFunction;
}

MediaError MediaLayer::where(Entry &entry, const Command &command, QString &answer)
{
    MediaDevice &device = *entry.device;
    if (!device.capabilities().hasVideo)
        return NoVideo;
    answer = rectText(command.item == QLatin1String("source") ? QRect(QPoint(0, 0), device.naturalSize())
                                                              : device.displayRect());
    return NoError;
}

} // namespace sonavex::media
