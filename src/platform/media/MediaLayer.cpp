/*
 * Runs text commands against a table of open devices. Each entry pairs an alias and a numeric id
 * with a device from the factory, by default a LazyMediaDevice. sendString parses the text, and
 * run handles open, close and sysinfo itself. Every other verb goes to the named entry through
 * onDevice, and a device type or file named without an open is opened for that one command. A play
 * "to" position is kept as the entry's stopAt in milliseconds. A 10 ms timer and waitForPlay's
 * loop both call stopAtEnds, which stops the device once its position passes stopAt.
 */
#include "platform/media/MediaLayer.h"

#include "platform/fs/FolderReader.h"
#include "platform/media/CommandParser.h"
#include "platform/media/DeviceType.h"
#include "platform/media/LazyMediaDevice.h"
#include "platform/media/MediaError.h"
#include "platform/media/MediaLog.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QPalette>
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
    // The byte index selects the field, printed with at least two digits. For example, tmsf
    // 0x00201503 reads 03:21:32:00.
    const auto field = [value](int index) {
        return QStringLiteral("%1").arg((value >> (8 * index)) & 0xFF, 2, 10, QLatin1Char('0'));
    };
    if (format == TimeFormat::Tmsf)
        return QStringList{field(0), field(1), field(2), field(3)}.join(QLatin1Char(':'));
    if (format == TimeFormat::Msf)
        return QStringList{field(0), field(1), field(2)}.join(QLatin1Char(':'));
    // Milliseconds and frames are printed as plain numbers.
    return QString::number(value);
}

// The value of a written position in the device's time format, which tells
// how many colon-separated fields it reads.
std::optional<qint64> positionValue(const MediaDevice &device, const Position &position)
{
    // A written position with more fields than the device's format is refused. Fewer fields are
    // accepted, with the parsed value passed through unchanged.
    int fields = 1;
    switch (device.timeFormat()) {
    case TimeFormat::Milliseconds:
    case TimeFormat::Frames: fields = 1; break;
    case TimeFormat::Tmsf: fields = 4; break;
    case TimeFormat::Msf: fields = 3; break;
    }
    if (position.fields > fields)
        return std::nullopt;
    return position.value;
}

int currentTrack(MediaDevice &device)
{
    // A non-CD device reports track 1 if it has any tracks and 0 otherwise.
    if (device.capabilities().deviceType != deviceTypes::CdAudio)
        return device.trackCount() > 0 ? 1 : 0;
    const TimeFormat format = device.timeFormat();
    // The format is switched to tmsf only to read the track byte, then put back, so the caller's
    // chosen format survives. For 0x00201503 the track is 3.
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
    // The error is read before the format is restored, so the restoring call cannot replace it.
    reading.error = device.lastError();
    // The format is restored only if it changed, which skips a needless set on a device that
    // refused milliseconds.
    if (device.timeFormat() != format)
        device.setTimeFormat(format);
    return reading;
}

QString rectText(const QRect &rect)
{
    // Answers left, top, width and height separated by spaces, the form a where query returns.
    return QStringLiteral("%1 %2 %3 %4").arg(rect.left()).arg(rect.top()).arg(rect.width()).arg(rect.height());
}

} // namespace

MediaLayer::MediaLayer(DeviceFactory factory, QObject *parent) : QObject(parent), m_factory(std::move(factory))
{
    if (!m_factory)
        m_factory = [] { return std::make_unique<LazyMediaDevice>(); };
    // This interval sets how often a play "to" stop position is checked while the event loop runs.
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
    // The answer stays empty on any parse or run error.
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
    // Aliases match regardless of case. The first match wins; open refuses duplicates.
    for (const auto &entry : m_entries) {
        if (entry->alias.compare(alias, Qt::CaseInsensitive) == 0)
            return entry.get();
    }
    return nullptr;
}

MediaError MediaLayer::run(const Command &command, QString &answer)
{
    // Open, close and sysinfo act on the table itself and return here. Every other verb breaks out
    // to look for a device.
    switch (command.verb) {
    case Verb::Open: return open(command, answer);
    case Verb::Close: return close(command.device);
    case Verb::Sysinfo: return sysinfo(command, answer);
    case Verb::Play:
    case Verb::Pause:
    case Verb::Resume:
    case Verb::Stop:
    case Verb::Seek:
    case Verb::Set:
    case Verb::Status:
    case Verb::Info:
    case Verb::Capability:
    case Verb::Where:
    case Verb::Put:
    case Verb::Window: break; // on a device
    }

    Entry *entry = find(command.device);
    if (entry)
        return onDevice(*entry, command, answer);
    // A device type or file named without an open opens for this one command
    // (for play: until closed).
    if (const MediaError code = autoOpen(command.device, entry))
        return code;
    // A temporary device serves only this command and is closed again at once. The exception is a
    // play that succeeded, which stays in the table under its alias until closed.
    const MediaError code = onDevice(*entry, command, answer);
    if (command.verb != Verb::Play || code != NoError)
        close(entry->alias);
    return code;
}

MediaError MediaLayer::autoOpen(const QString &name, Entry *&entry)
{
    Command command;
    command.device = name;
    // A name that is neither a known device type nor an existing file answers UnknownDevice
    // without opening anything.
    if (canonicalDeviceType(name).isEmpty() && !platform::isFile(name))
        return UnknownDevice;
    QString ignored;
    if (const MediaError code = open(command, ignored))
        return code;
    // open appends only on success, so the new entry is the last one.
    entry = m_entries.back().get();
    return NoError;
}

MediaError MediaLayer::open(const Command &command, QString &answer)
{
    QString element = command.device;
    QString type = command.type;
    // "type!element" names both at once; for example, "t!a.wav" gives type "t" and element
    // "a.wav". A bare device type name opens with no element.
    const int bang = element.indexOf(QLatin1Char('!'));
    if (bang >= 0) {
        type = element.left(bang);
        element = element.mid(bang + 1);
    } else if (type.isEmpty() && !canonicalDeviceType(element).isEmpty()) {
        type = element;
        element.clear();
    }
    // The alias is the explicit one, else the element, else the type. For example, opening "a.wav"
    // with no alias names it "a.wav".
    const QString alias = !command.alias.isEmpty() ? command.alias : element.isEmpty() ? type : element;
    if (alias.isEmpty())
        return MissingDeviceName;
    // The duplicate check runs before the device is made, so a duplicate costs no open.
    if (find(alias))
        return DuplicateAlias;
    auto entry = std::make_unique<Entry>();
    entry->device = m_factory();
    // On a failed open the new entry is dropped with its unique_ptr, and no id is used up.
    if (const MediaError code = entry->device->open(element, type))
        return code;
    // Ids grow with each successful open, so one layer does not hand out the same id twice until
    // the counter wraps.
    entry->id = m_nextId++;
    entry->alias = alias;
    entry->element = element;
    makeDefaultWindow(*entry);
    answer = QString::number(entry->id);
    m_entries.push_back(std::move(entry));
    return NoError;
}

MediaError MediaLayer::close(const QString &name)
{
    // "all" empties the table, destroying every entry along with what it owns.
    if (name.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0) {
        m_entries.clear();
        return NoError;
    }
    const Entry *entry = find(name);
    if (!entry)
        return UnknownDevice;
    // The entry is removed by pointer identity, so only the one found goes.
    std::erase_if(m_entries, [entry](const auto &candidate) { return candidate.get() == entry; });
    return NoError;
}

MediaError MediaLayer::sysinfo(const Command &command, QString &answer)
{
    const bool all = command.device.compare(QLatin1String("all"), Qt::CaseInsensitive) == 0;
    const QString type = canonicalDeviceType(command.device);
    const SysinfoItem item = std::get<SysinfoItem>(command.item);
    // installname accepts an open alias, answering for that device's type, or a device type name.
    // An alias or known type without a driver is NoDriver; anything else is UnknownDevice.
    if (item == SysinfoItem::InstallName) {
        const Entry *entry = find(command.device);
        const QString named = entry ? entry->device->capabilities().deviceType : type;
        if (named.isEmpty() || !hasDriver(named))
            return entry || !type.isEmpty() ? NoDriver : UnknownDevice;
        answer = QStringLiteral("Sonavex %1").arg(named);
        return NoError;
    }
    // For other items the name must be "all" or a device type. An open alias here is a
    // BadParameter.
    if (!all && type.isEmpty())
        return find(command.device) ? BadParameter : UnknownDevice;

    QStringList names;
    // With openOnly the list holds aliases of open devices of that type, or every open alias for
    // "all". Otherwise it holds installed device type names.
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
    if (item == SysinfoItem::Quantity) {
        answer = QString::number(names.size());
        return NoError;
    }
    // Names are numbered from 1. With two names, 1 and 2 are answered, while 0, 3 or no number is
    // OutOfRange.
    if (!command.number || *command.number < 1 || *command.number > names.size())
        return OutOfRange;
    answer = names.at(int(*command.number - 1));
    return NoError;
}

MediaError MediaLayer::onDevice(Entry &entry, const Command &command, QString &answer)
{
    MediaDevice &device = *entry.device;
    switch (command.verb) {
    case Verb::Play: return play(entry, command);
    case Verb::Pause: return device.pause();
    case Verb::Resume: return device.resume();
    case Verb::Stop:
        // Clearing stopAt keeps the timer from acting on a device the user already stopped.
        entry.stopAt.reset();
        return device.stop();
    case Verb::Seek: return seek(entry, command);
    case Verb::Set: return set(entry, command);
    case Verb::Status: return status(entry, command, answer);
    case Verb::Info: return info(entry, command, answer);
    case Verb::Capability: return capability(entry, command, answer);
    case Verb::Where: return where(entry, command, answer);
    // Without a rectangle an empty QRect is sent, which by the device's rules means natural size
    // at 0,0.
    case Verb::Put: return device.setDisplayRect(command.rect.value_or(QRect()));
    case Verb::Window: return window(entry, command);
    case Verb::Open:
    case Verb::Close:
    case Verb::Sysinfo: break; // run() takes these before looking for a device
    }
    return UnknownCommand;
}

MediaError MediaLayer::seek(Entry &entry, const Command &command)
{
    MediaDevice &device = *entry.device;
    // Any seek cancels a pending stop position from an earlier play "to".
    entry.stopAt.reset();
    switch (std::get<SeekTarget>(command.item)) {
    case SeekTarget::Start: return device.seekToStart();
    case SeekTarget::End: {
        // The length is read first and its error returned, so the seek never uses a length that
        // failed.
        const qint64 end = device.length();
        return device.lastError() ? device.lastError() : device.seek(end);
    }
    case SeekTarget::Position: {
        const std::optional<qint64> to = positionValue(device, *command.to);
        return to ? device.seek(*to) : BadInteger;
    }
    }
    return BadParameter;
}

// A video opened by a command string shows in a window of its own, as big as
// the picture and titled with the file's name, from its first play on. The
// window never keeps the program running, and where there are no widgets
// (a program without a window) the video draws nowhere.
void MediaLayer::makeDefaultWindow(Entry &entry)
{
    // Only video devices under a QApplication get a window, since widgets cannot be made without
    // one.
    if (!entry.device->capabilities().hasVideo || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    entry.window = std::make_unique<QWidget>();
    // With WA_QuitOnClose off, closing this window does not end the program.
    entry.window->setAttribute(Qt::WA_QuitOnClose, false);
    entry.window->setWindowTitle(QFileInfo(entry.element).fileName());
    QPalette black = entry.window->palette();
    black.setColor(QPalette::Window, Qt::black);
    entry.window->setPalette(black);
    // expandedTo keeps the window at least 1x1 when the natural size is empty.
    entry.window->resize(entry.device->naturalSize().expandedTo(QSize(1, 1)));
    // A refusal is only logged; the open itself still succeeds.
    if (entry.device->setDisplayWindow(entry.window.get()))
        qCDebug(lcMedia) << "video of" << entry.alias << "has no window to draw in";
}

// Only the layer's own window is reachable: handles of other programs'
// windows mean nothing here.
MediaError MediaLayer::window(Entry &entry, const Command &command)
{
    QWidget *own = entry.window.get();
    switch (std::get<WindowItem>(command.item)) {
    // The default handle points the device back at the layer's own window, which is null for
    // entries without video.
    case WindowItem::HandleDefault: return entry.device->setDisplayWindow(own);
    case WindowItem::Handle: return UnsupportedFunction;
    // State and text act only on the layer's own window. Without one they succeed and do nothing.
    case WindowItem::State:
        if (own)
            own->setVisible(command.shown);
        return NoError;
    case WindowItem::Text:
        if (own)
            own->setWindowTitle(command.text);
        return NoError;
    }
    return BadParameter;
}

MediaError MediaLayer::play(Entry &entry, const Command &command)
{
    MediaDevice &device = *entry.device;
    // "from" seeks before anything else. If that seek fails, play is not started.
    if (command.from) {
        const std::optional<qint64> from = positionValue(device, *command.from);
        if (!from)
            return BadInteger;
        if (const MediaError code = device.seek(*from))
            return code;
    }
    // The previous stopAt is dropped here, so a play without "to" runs to the end.
    entry.stopAt.reset();
    if (command.to) {
        const std::optional<qint64> written = positionValue(device, *command.to);
        if (!written)
            return BadInteger;
        // The end check is made in milliseconds, because the CD formats do not sort in time order.
        const MsReading now = readMilliseconds(device);
        if (now.error)
            return now.error;
        // A negative value, one naming no place, or one past the length is OutOfRange. For
        // example, "to 5000" on a 4000 ms medium fails, and "to 4000" plays to the end with no
        // watch.
        const std::optional<qint64> to = *written < 0 ? std::nullopt : device.toMilliseconds(*written);
        if (!to || *to > now.length)
            return OutOfRange;
        if (*to < now.length) {
            entry.stopAt = *to;
            m_stopTimer.start();
        }
    }
    if (const MediaError code = device.play())
        return code;
    // A video entry's own window appears from its first play on.
    if (entry.window)
        entry.window->show();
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
    // For example, 30 s left gives a 32000 ms deadline. The 2^40 cap keeps frame-based estimates
    // from overflowing when 2000 is added.
    const qint64 remaining = qMax<qint64>(now.length - now.position, 0);
    const QDeadlineTimer deadline(qMin<qint64>(remaining, qint64(1) << 40) + 2000);
    while (device.mode() == Mode::Playing && !deadline.hasExpired()) {
        // Sleeping instead of running the event loop is what holds every other event back.
        // pumpMessages lets the device notice its own end, and stopAtEnds applies a "to" stop
        // position.
        QThread::msleep(10);
        device.pumpMessages();
        stopAtEnds();
    }
}

// Called by the timer and by waitForPlay. An entry that is no longer playing loses its stopAt, and
// one that reached it is stopped. The timer stops once no entry is still being watched.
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
    const TimeFormat format = device.timeFormat();
    // No medium has this many tracks; the bound keeps the number an int.
    const int track = int(std::clamp<qint64>(command.number.value_or(0), 0, 1000));
    switch (std::get<StatusItem>(command.item)) {
    case StatusItem::Length: // lengths have no track field
        // Lengths in tmsf are printed as msf, since a length has no track field.
        answer = positionText(command.number ? device.trackLength(track) : device.length(),
                              format == TimeFormat::Tmsf ? TimeFormat::Msf : format);
        break;
    case StatusItem::Position:
        // With a track number, position answers that track's start.
        answer = positionText(command.number ? device.trackStart(track) : device.position(), format);
        break;
    case StatusItem::StartPosition: answer = positionText(device.trackStart(1), format); break;
    case StatusItem::Mode: answer = modeText(device.mode()); break;
    case StatusItem::Ready: answer = boolText(device.isOpen()); break;
    case StatusItem::MediaPresent: {
        const Mode mode = device.mode(); // an empty drive is open or not ready
        answer = boolText(mode != Mode::Open && mode != Mode::NotReady);
        break;
    }
    case StatusItem::TimeFormat: answer = timeFormatText(format); break;
    case StatusItem::NumberOfTracks: answer = QString::number(device.trackCount()); break;
    case StatusItem::CurrentTrack: // a file is a single track; a CD tells it in tmsf
        answer = QString::number(currentTrack(device));
        break;
    }
    // Any error left by the queries wins and clears the answer built so far.
    const MediaError code = device.lastError();
    if (code)
        answer.clear();
    return code;
}

MediaError MediaLayer::info(Entry &entry, const Command &command, QString &answer)
{
    const Capabilities caps = entry.device->capabilities();
    switch (std::get<InfoItem>(command.item)) {
    case InfoItem::Product: answer = QStringLiteral("Sonavex %1 (GStreamer)").arg(caps.deviceType); break;
    case InfoItem::File: answer = entry.element; break;
    case InfoItem::Identity: {
        quint32 identity = 0;
        if (const MediaError code = entry.device->discIdentity(identity))
            return code;
        answer = QString::number(identity);
        break;
    }
    }
    return NoError;
}

MediaError MediaLayer::capability(Entry &entry, const Command &command, QString &answer)
{
    const Capabilities caps = entry.device->capabilities();
    // A device opened with an element counts as using files and as compound. One opened by type
    // alone counts as neither.
    const bool usesFiles = !entry.element.isEmpty();
    bool value = false;
    switch (std::get<CapabilityItem>(command.item)) {
    case CapabilityItem::DeviceType: answer = caps.deviceType; return NoError;
    case CapabilityItem::CanPlay: value = caps.canPlay; break;
    case CapabilityItem::CanEject: value = caps.canEject; break;
    case CapabilityItem::HasVideo: value = caps.hasVideo; break;
    case CapabilityItem::HasAudio: value = caps.hasAudio; break;
    case CapabilityItem::UsesFiles:
    case CapabilityItem::CompoundDevice: value = usesFiles; break;
    case CapabilityItem::CanRecord:
    // This layer never records or saves, so both are false for every device.
    case CapabilityItem::CanSave: value = false; break;
    }
    answer = boolText(value);
    return NoError;
}

MediaError MediaLayer::set(Entry &entry, const Command &command)
{
    MediaDevice &device = *entry.device;
    switch (std::get<SetItem>(command.item)) {
    case SetItem::TimeFormat: return device.setTimeFormat(command.timeFormat);
    case SetItem::Audio: return device.setAudioEnabled(command.on);
    case SetItem::Door: // trays are opened only; closing one is left to the user
        return command.on ? device.eject() : UnsupportedFunction;
    }
    return BadParameter;
}

MediaError MediaLayer::where(Entry &entry, const Command &command, QString &answer)
{
    MediaDevice &device = *entry.device;
    // Only devices with video answer where; others get NoVideo.
    if (!device.capabilities().hasVideo)
        return NoVideo;
    // Source is the picture at natural size from 0,0. Destination is the device's display
    // rectangle.
    answer = rectText(std::get<WhereItem>(command.item) == WhereItem::Source ? QRect(QPoint(0, 0), device.naturalSize())
                                                              : device.displayRect());
    return NoError;
}

} // namespace sonavex::media
