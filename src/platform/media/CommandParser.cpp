#include "platform/media/CommandParser.h"

#include "platform/media/MediaError.h"

#include <initializer_list>

namespace sonavex::media {

namespace {

// The words after the device name, read front to back.
class Words {
public:
    explicit Words(QStringList words) : m_words(std::move(words)) {}

    bool atEnd() const { return m_next >= m_words.size(); }

    // Takes `phrase` (blank-separated words) when the next words spell it.
    bool accept(QLatin1String phrase)
    {
        const QStringList parts = QString(phrase).split(QLatin1Char(' '));
        if (m_next + parts.size() > m_words.size())
            return false;
        for (int i = 0; i < parts.size(); ++i) {
            if (m_words.at(m_next + i).compare(parts.at(i), Qt::CaseInsensitive) != 0)
                return false;
        }
        m_next += parts.size();
        return true;
    }

    // Takes the first phrase of `phrases` that matches; empty when none does.
    QString acceptOneOf(std::initializer_list<const char *> phrases)
    {
        for (const char *phrase : phrases) {
            if (accept(QLatin1String(phrase)))
                return QString::fromLatin1(phrase);
        }
        return {};
    }

    MediaError value(QString &out)
    {
        if (atEnd())
            return MissingParameter;
        out = m_words.at(m_next++);
        return NoError;
    }

    MediaError integer(qint64 &out)
    {
        QString text;
        if (const MediaError code = value(text))
            return code;
        bool ok = false;
        out = text.toLongLong(&ok, 10);
        return ok ? NoError : BadInteger;
    }

    MediaError integer(std::optional<qint64> &out)
    {
        qint64 number = 0;
        const MediaError code = integer(number);
        if (code == NoError)
            out = number;
        return code;
    }

private:
    QStringList m_words;
    int m_next = 0;
};

MediaError finish(const Words &words)
{
    return words.atEnd() ? NoError : BadParameter;
}

MediaError requireItem(const QString &item, const Words &words)
{
    if (!item.isEmpty())
        return finish(words);
    return words.atEnd() ? MissingParameter : BadParameter;
}

MediaError parseOpen(Words &words, Command &command)
{
    while (!words.atEnd()) {
        MediaError code = NoError;
        if (words.accept(QLatin1String("type")))
            code = words.value(command.type);
        else if (words.accept(QLatin1String("alias")))
            code = words.value(command.alias);
        else if (words.accept(QLatin1String("shareable")))
            command.shareable = true;
        else
            code = BadParameter;
        if (code)
            return code;
    }
    return NoError;
}

MediaError parsePlay(Words &words, Command &command)
{
    while (!words.atEnd()) {
        MediaError code = NoError;
        if (words.accept(QLatin1String("from")))
            code = words.integer(command.from);
        else if (words.accept(QLatin1String("to")))
            code = words.integer(command.to);
        else
            code = BadParameter;
        if (code)
            return code;
    }
    return NoError;
}

MediaError parseSeek(Words &words, Command &command)
{
    if (!words.accept(QLatin1String("to")))
        return words.atEnd() ? MissingParameter : BadParameter;
    command.item = words.acceptOneOf({"start", "end"});
    if (command.item.isEmpty()) {
        command.item = QStringLiteral("position");
        if (const MediaError code = words.integer(command.to))
            return code;
    }
    return finish(words);
}

MediaError parseTimeFormat(Words &words, Command &command)
{
    const QString format = words.acceptOneOf({"milliseconds", "ms", "frames", "tmsf", "msf"});
    if (format == QLatin1String("milliseconds") || format == QLatin1String("ms"))
        command.timeFormat = TimeFormat::Milliseconds;
    else if (format == QLatin1String("frames"))
        command.timeFormat = TimeFormat::Frames;
    else if (format == QLatin1String("tmsf"))
        command.timeFormat = TimeFormat::Tmsf;
    else if (format == QLatin1String("msf"))
        command.timeFormat = TimeFormat::Msf;
    else if (!words.acceptOneOf({"hms", "bytes", "samples", "smpte 24", "smpte 25", "smpte 30 drop", "smpte 30",
                                 "song pointer"})
                  .isEmpty())
        return UnsupportedTimeFormat;
    else
        return words.atEnd() ? MissingParameter : BadParameter;
    return NoError;
}

MediaError parseSet(Words &words, Command &command)
{
    MediaError code = NoError;
    if (words.accept(QLatin1String("time format"))) {
        command.item = QStringLiteral("time format");
        code = parseTimeFormat(words, command);
    } else if (words.accept(QLatin1String("door"))) {
        command.item = QStringLiteral("door");
        const QString state = words.acceptOneOf({"open", "closed"});
        command.on = state == QLatin1String("open");
        code = state.isEmpty() ? (words.atEnd() ? MissingParameter : BadParameter) : NoError;
    } else if (words.accept(QLatin1String("audio all"))) {
        command.item = QStringLiteral("audio");
        const QString state = words.acceptOneOf({"on", "off"});
        command.on = state == QLatin1String("on");
        code = state.isEmpty() ? (words.atEnd() ? MissingParameter : BadParameter) : NoError;
    }
    return code ? code : requireItem(command.item, words);
}

MediaError parseStatus(Words &words, Command &command)
{
    command.item = words.acceptOneOf({"length", "position", "mode", "ready", "time format", "media present",
                                      "number of tracks", "current track", "start position"});
    const bool perTrack = command.item == QLatin1String("length") || command.item == QLatin1String("position");
    if (perTrack && words.accept(QLatin1String("track"))) {
        if (const MediaError code = words.integer(command.number))
            return code;
    }
    return requireItem(command.item, words);
}

MediaError parseSysinfo(Words &words, Command &command)
{
    command.item = words.acceptOneOf({"quantity", "name", "installname"});
    if (command.item == QLatin1String("name")) {
        if (const MediaError code = words.integer(command.number))
            return code;
    }
    if (command.item != QLatin1String("installname"))
        command.openOnly = words.accept(QLatin1String("open"));
    return requireItem(command.item, words);
}

MediaError parsePut(Words &words, Command &command)
{
    if (!words.accept(QLatin1String("destination")))
        return words.atEnd() ? MissingParameter : BadParameter;
    command.item = QStringLiteral("destination");
    if (words.accept(QLatin1String("at"))) {
        qint64 v[4] = {};
        for (qint64 &part : v) {
            if (const MediaError code = words.integer(part))
                return code;
            if (part < -32768 || part > 32767)
                return OutOfRange;
        }
        command.rect = QRect(int(v[0]), int(v[1]), int(v[2]), int(v[3]));
    }
    return finish(words);
}

MediaError parseWindow(Words &words, Command &command)
{
    command.item = words.acceptOneOf({"handle", "state", "text"});
    if (command.item == QLatin1String("handle")) {
        if (words.accept(QLatin1String("default")))
            command.item = QStringLiteral("handle default");
        else if (const MediaError code = words.integer(command.number))
            return code;
    } else if (!command.item.isEmpty()) {
        QString value;
        if (const MediaError code = words.value(value))
            return code;
    }
    return requireItem(command.item, words);
}

} // namespace

MediaError splitCommand(const QString &text, QStringList &words)
{
    words.clear();
    QString word;
    bool inWord = false;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"')) {
            quoted = !quoted;
            inWord = true;
        } else if (c.isSpace() && !quoted) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted)
        return BadParameter;
    if (inWord)
        words << word;
    return NoError;
}

MediaError parseCommand(const QString &text, Command &command)
{
    command = Command();
    QStringList words;
    // A command string ends at its first zero character, as a C string does.
    if (const MediaError code = splitCommand(text.left(text.indexOf(QChar(0))), words))
        return code;
    if (words.isEmpty())
        return EmptyCommand;
    command.verb = words.takeFirst().toLower();
    static const QStringList verbs{QStringLiteral("open"),   QStringLiteral("close"),     QStringLiteral("play"),
                                   QStringLiteral("pause"),  QStringLiteral("resume"),    QStringLiteral("stop"),
                                   QStringLiteral("seek"),   QStringLiteral("set"),       QStringLiteral("status"),
                                   QStringLiteral("info"),   QStringLiteral("capability"), QStringLiteral("sysinfo"),
                                   QStringLiteral("where"),  QStringLiteral("put"),       QStringLiteral("window")};
    if (!verbs.contains(command.verb))
        return UnknownCommand;
    if (words.isEmpty() || words.first().isEmpty())
        return MissingDeviceName;
    command.device = words.takeFirst();
    for (int i = words.size() - 1; i >= 0; --i) {
        const QString flag = words.at(i).toLower();
        if (flag == QLatin1String("wait") || flag == QLatin1String("notify")) {
            (flag == QLatin1String("wait") ? command.wait : command.notify) = true;
            words.removeAt(i);
        }
    }

    Words rest(words);
    const QString &verb = command.verb;
    if (verb == QLatin1String("open"))
        return parseOpen(rest, command);
    if (verb == QLatin1String("play"))
        return parsePlay(rest, command);
    if (verb == QLatin1String("seek"))
        return parseSeek(rest, command);
    if (verb == QLatin1String("set"))
        return parseSet(rest, command);
    if (verb == QLatin1String("status"))
        return parseStatus(rest, command);
    if (verb == QLatin1String("info")) {
        command.item = rest.acceptOneOf({"product", "file", "identity"});
        return requireItem(command.item, rest);
    }
    if (verb == QLatin1String("capability")) {
        command.item = rest.acceptOneOf({"can play", "can eject", "has video", "has audio", "device type",
                                         "uses files", "can record", "can save", "compound device"});
        return requireItem(command.item, rest);
    }
    if (verb == QLatin1String("sysinfo"))
        return parseSysinfo(rest, command);
    if (verb == QLatin1String("where")) {
        command.item = rest.acceptOneOf({"destination", "source"});
        return requireItem(command.item, rest);
    }
    if (verb == QLatin1String("put"))
        return parsePut(rest, command);
    if (verb == QLatin1String("window"))
        return parseWindow(rest, command);
    return finish(rest); // close, pause, resume, stop
}

} // namespace sonavex::media
