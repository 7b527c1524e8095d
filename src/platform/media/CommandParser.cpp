/*
 * Turns a command string such as "play cd from 1:2:0 to 3 wait" into a Command and an error code.
 * parseCommand cuts the text at its first zero character, and splitCommand breaks it into words.
 * The verb and device name are taken from the front, and every "wait" and "notify" is pulled out
 * wherever it stands. The remaining words go into a Words cursor, and the verb's own parser reads
 * them in order through the Phrase tables, filling the Command as it goes. Each verb's parser
 * either consumes every word or returns an error: MissingParameter when the words ran out,
 * BadParameter when a wrong word stood in the way.
 */
#include "platform/media/CommandParser.h"

#include "platform/media/MediaError.h"

#include <cstddef>

namespace sonavex::media {

namespace {

// A keyword phrase (blank-separated words) and what it stands for.
template <typename T>
struct Phrase {
    const char *text;
    T value;
};

// verbNamed compares these texts with the lowercased first word, so each verb is a single word and
// every text here must stay lowercase.
constexpr Phrase<Verb> Verbs[] = {
    {"open", Verb::Open},       {"close", Verb::Close},     {"play", Verb::Play},
    {"pause", Verb::Pause},     {"resume", Verb::Resume},   {"stop", Verb::Stop},
    {"seek", Verb::Seek},       {"set", Verb::Set},         {"status", Verb::Status},
    {"info", Verb::Info},       {"capability", Verb::Capability}, {"sysinfo", Verb::Sysinfo},
    {"where", Verb::Where},     {"put", Verb::Put},         {"window", Verb::Window},
};

constexpr Phrase<SeekTarget> SeekEnds[] = {{"start", SeekTarget::Start}, {"end", SeekTarget::End}};

// Formats known to the command language; the ones without a value are not
// supported by any device here.
constexpr Phrase<std::optional<TimeFormat>> TimeFormats[] = {
    {"milliseconds", TimeFormat::Milliseconds},
    {"ms", TimeFormat::Milliseconds},
    {"frames", TimeFormat::Frames},
    {"tmsf", TimeFormat::Tmsf},
    {"msf", TimeFormat::Msf},
    {"hms", std::nullopt},
    {"bytes", std::nullopt},
    {"samples", std::nullopt},
    {"smpte 24", std::nullopt},
    {"smpte 25", std::nullopt},
    {"smpte 30 drop", std::nullopt},
    {"smpte 30", std::nullopt},
    {"song pointer", std::nullopt},
};

// The boolean lands in Command::on; "open" here and "on" in the next table give true.
constexpr Phrase<bool> DoorStates[] = {{"open", true}, {"closed", false}};
constexpr Phrase<bool> AudioStates[] = {{"on", true}, {"off", false}};

// A phrase must come as separate words: "status cd time format" matches, but a quoted "time
// format" is one word and does not.
constexpr Phrase<StatusItem> StatusItems[] = {
    {"length", StatusItem::Length},
    {"position", StatusItem::Position},
    {"mode", StatusItem::Mode},
    {"ready", StatusItem::Ready},
    {"time format", StatusItem::TimeFormat},
    {"media present", StatusItem::MediaPresent},
    {"number of tracks", StatusItem::NumberOfTracks},
    {"current track", StatusItem::CurrentTrack},
    {"start position", StatusItem::StartPosition},
};

constexpr Phrase<InfoItem> InfoItems[] = {
    {"product", InfoItem::Product}, {"file", InfoItem::File}, {"identity", InfoItem::Identity}};

constexpr Phrase<CapabilityItem> CapabilityItems[] = {
    {"can play", CapabilityItem::CanPlay},
    {"can eject", CapabilityItem::CanEject},
    {"has video", CapabilityItem::HasVideo},
    {"has audio", CapabilityItem::HasAudio},
    {"device type", CapabilityItem::DeviceType},
    {"uses files", CapabilityItem::UsesFiles},
    {"can record", CapabilityItem::CanRecord},
    {"can save", CapabilityItem::CanSave},
    {"compound device", CapabilityItem::CompoundDevice},
};

constexpr Phrase<SysinfoItem> SysinfoItems[] = {
    {"quantity", SysinfoItem::Quantity}, {"name", SysinfoItem::Name}, {"installname", SysinfoItem::InstallName}};

constexpr Phrase<WhereItem> WhereItems[] = {{"destination", WhereItem::Destination}, {"source", WhereItem::Source}};

// "handle default" is told apart after "handle".
constexpr Phrase<WindowItem> WindowItems[] = {
    {"handle", WindowItem::Handle}, {"state", WindowItem::State}, {"text", WindowItem::Text}};

// The words after the device name, read front to back.
class Words {
public:
    explicit Words(QStringList words) : m_words(std::move(words)) {}

    bool atEnd() const { return m_next >= m_words.size(); }

    // Takes `phrase` (blank-separated words) when the next words spell it.
    bool accept(QLatin1String phrase)
    {
        // The phrase is split on single blanks and compared word by word, ignoring letter case, so
        // phrase texts hold exactly one blank between words.
        const QStringList parts = QString(phrase).split(QLatin1Char(' '));
        // A phrase longer than the words left cannot match, and the check also keeps the loop
        // below from reading past the end.
        if (m_next + parts.size() > m_words.size())
            return false;
        for (int i = 0; i < parts.size(); ++i) {
            if (m_words.at(m_next + i).compare(parts.at(i), Qt::CaseInsensitive) != 0)
                return false;
        }
        // The cursor moves only after every part matched, so a failed or partial match consumes
        // nothing and the caller can try another phrase.
        m_next += parts.size();
        return true;
    }

    // Takes the first of `phrases` that matches and gives its value.
    template <typename T, std::size_t N>
    std::optional<T> acceptOneOf(const Phrase<T> (&phrases)[N])
    {
        // Phrases are tried in table order and the first match wins. Whole words are compared, so
        // "ms" never takes "msf", but a phrase that begins another, as "smpte 30" begins "smpte 30
        // drop", must stand after it or the longer one is never reached.
        for (const Phrase<T> &phrase : phrases) {
            if (accept(QLatin1String(phrase.text)))
                return phrase.value;
        }
        return std::nullopt;
    }

    MediaError value(QString &out)
    {
        if (atEnd())
            return MissingParameter;
        // The word is taken as written, letter case kept; a quoted "" gives an empty value.
        out = m_words.at(m_next++);
        return NoError;
    }

    MediaError integer(qint64 &out)
    {
        QString text;
        if (const MediaError code = value(text))
            return code;
        bool ok = false;
        // An empty word, a word that is not a decimal number, or a value too large for qint64
        // gives BadInteger.
        out = text.toLongLong(&ok, 10);
        return ok ? NoError : BadInteger;
    }

    MediaError integer(std::optional<qint64> &out)
    {
        qint64 number = 0;
        const MediaError code = integer(number);
        // `out` keeps its old value when the word is missing or not a number.
        if (code == NoError)
            out = number;
        return code;
    }

    MediaError position(std::optional<Position> &out)
    {
        QString text;
        if (const MediaError code = value(text))
            return code;
        // More than four fields is rejected here; `fields` keeps the count so it can be checked
        // against the time format.
        const QStringList fields = text.split(QLatin1Char(':'));
        if (fields.size() > 4)
            return BadInteger;
        Position position{0, int(fields.size())};
        bool ok = true;
        if (fields.size() == 1) {
            // A lone number is read as a signed 64-bit value, so "-5" parses here.
            position.value = text.toLongLong(&ok, 10);
        } else {
            for (int i = 0; i < fields.size() && ok; ++i) {
                const uint field = fields.at(i).toUInt(&ok, 10);
                // ok is tested first so front() is never reached for an empty field such as the
                // middle of "1::2". Each field must fit a byte and start with a digit.
                ok = ok && field <= 0xFF && fields.at(i).front().isDigit();
                // Field i fills byte i, lowest first: "1:2:3" gives 1 | 2<<8 | 3<<16 = 197121,
                // with fields = 3.
                position.value |= qint64(field) << (8 * i);
            }
        }
        if (!ok)
            return BadInteger;
        out = position;
        return NoError;
    }

private:
    QStringList m_words;
    int m_next = 0;
};

MediaError finish(const Words &words)
{
    // Words left over after a complete command give BadParameter.
    return words.atEnd() ? NoError : BadParameter;
}

// A keyword was expected next: missing when nothing follows, bad otherwise.
MediaError expected(const Words &words)
{
    return words.atEnd() ? MissingParameter : BadParameter;
}

MediaError requireItem(const Command &command, const Words &words)
{
    // With an item found the command is complete and nothing may follow; with none, the keyword
    // that should have come is reported.
    if (!std::holds_alternative<std::monostate>(command.item))
        return finish(words);
    return expected(words);
}

// A verb whose item is one of `items` and nothing more.
template <typename T, std::size_t N>
MediaError parseItem(Words &words, Command &command, const Phrase<T> (&items)[N])
{
    if (const std::optional<T> item = words.acceptOneOf(items))
        command.item = *item;
    return requireItem(command, words);
}

MediaError parseOpen(Words &words, Command &command)
{
    // Options may come in any order and repeat, a later one overwriting an earlier; no options at
    // all is valid.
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
        // NoError is zero, so any other code stops the parse at the first bad option.
        if (code)
            return code;
    }
    return NoError;
}

MediaError parsePlay(Words &words, Command &command)
{
    while (!words.atEnd()) {
        MediaError code = NoError;
        // "from" and "to" each take one position, may come in either order, and are both optional.
        if (words.accept(QLatin1String("from")))
            code = words.position(command.from);
        else if (words.accept(QLatin1String("to")))
            code = words.position(command.to);
        else
            code = BadParameter;
        if (code)
            return code;
    }
    return NoError;
}

MediaError parseSeek(Words &words, Command &command)
{
    // "to" is required: "seek cd" alone gives MissingParameter, "seek cd start" gives
    // BadParameter.
    if (!words.accept(QLatin1String("to")))
        return expected(words);
    if (const std::optional<SeekTarget> end = words.acceptOneOf(SeekEnds)) {
        command.item = *end;
    } else {
        // Any word other than start or end is read as a position into `to`; "seek cd to" with
        // nothing after gives MissingParameter.
        command.item = SeekTarget::Position;
        if (const MediaError code = words.position(command.to))
            return code;
    }
    return finish(words);
}

MediaError parseTimeFormat(Words &words, Command &command)
{
    // The outer optional is empty for a word the table lacks; the inner one is empty for a format
    // the language knows but no device supports, which gives UnsupportedTimeFormat instead of
    // BadParameter.
    const std::optional<std::optional<TimeFormat>> format = words.acceptOneOf(TimeFormats);
    if (!format)
        return expected(words);
    if (!*format)
        return UnsupportedTimeFormat;
    command.timeFormat = **format;
    // Words after the format are left for parseSet's requireItem to reject.
    return NoError;
}

MediaError parseState(Words &words, Command &command, const Phrase<bool> (&states)[2])
{
    const std::optional<bool> on = words.acceptOneOf(states);
    if (!on)
        return expected(words);
    command.on = *on;
    return NoError;
}

MediaError parseSet(Words &words, Command &command)
{
    MediaError code = NoError;
    if (words.accept(QLatin1String("time format"))) {
        command.item = SetItem::TimeFormat;
        code = parseTimeFormat(words, command);
    } else if (words.accept(QLatin1String("door"))) {
        command.item = SetItem::Door;
        code = parseState(words, command, DoorStates);
    } else if (words.accept(QLatin1String("audio all"))) {
        command.item = SetItem::Audio;
        code = parseState(words, command, AudioStates);
    }
    // When no set keyword matched, `item` is still empty and requireItem reports the missing or
    // wrong keyword; otherwise it rejects leftover words.
    return code ? code : requireItem(command, words);
}

MediaError parseStatus(Words &words, Command &command)
{
    const std::optional<StatusItem> item = words.acceptOneOf(StatusItems);
    if (item)
        command.item = *item;
    // Comparing an empty optional with a value gives false, so only length and position take
    // "track n", as in "status cd length track 3".
    const bool perTrack = item == StatusItem::Length || item == StatusItem::Position;
    if (perTrack && words.accept(QLatin1String("track"))) {
        if (const MediaError code = words.integer(command.number))
            return code;
    }
    return requireItem(command, words);
}

MediaError parseSysinfo(Words &words, Command &command)
{
    const std::optional<SysinfoItem> item = words.acceptOneOf(SysinfoItems);
    if (item)
        command.item = *item;
    // Only name takes a number, as in "sysinfo all name 1 open".
    if (item == SysinfoItem::Name) {
        if (const MediaError code = words.integer(command.number))
            return code;
    }
    // "open" may follow quantity or name, and is tried even when no item matched; installname
    // takes nothing more.
    if (item != SysinfoItem::InstallName)
        command.openOnly = words.accept(QLatin1String("open"));
    return requireItem(command, words);
}

MediaError parsePut(Words &words, Command &command)
{
    if (!words.accept(QLatin1String("destination")))
        return expected(words);
    command.item = WhereItem::Destination;
    if (words.accept(QLatin1String("at"))) {
        // Once "at" is given all four numbers must follow; each is held to the signed 16-bit range
        // before going into QRect as x, y, width and height.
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
    const std::optional<WindowItem> item = words.acceptOneOf(WindowItems);
    if (item)
        command.item = *item;
    if (item == WindowItem::Handle) {
        // "handle default" turns the item into HandleDefault and takes no number; any other word
        // after "handle" must be an integer.
        if (words.accept(QLatin1String("default")))
            command.item = WindowItem::HandleDefault;
        else if (const MediaError code = words.integer(command.number))
            return code;
    } else if (item) {
        if (const MediaError code = words.value(command.text))
            return code;
        // compare gives zero for equal strings, so only "state hide", in any letter case, sets
        // shown to false; every other state and every text leaves it true.
        command.shown = item != WindowItem::State || command.text.compare(QLatin1String("hide"), Qt::CaseInsensitive);
    }
    return requireItem(command, words);
}

std::optional<Verb> verbNamed(const QString &word)
{
    const QString lower = word.toLower();
    for (const Phrase<Verb> &verb : Verbs) {
        if (lower == QLatin1String(verb.text))
            return verb.value;
    }
    return std::nullopt;
}

} // namespace

MediaError splitCommand(const QString &text, QStringList &words)
{
    words.clear();
    QString word;
    bool inWord = false;
    bool quoted = false;
    for (const QChar c : text) {
        // A quote toggles quoting and marks a word as begun, so "" yields an empty word and quotes
        // may sit inside a word: ab"c d"e gives the one word abc de.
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
    // An opening quote with no partner fails the whole string.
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
    // Blank text, or text whose first character is zero, has no words.
    if (words.isEmpty())
        return EmptyCommand;
    const std::optional<Verb> verb = verbNamed(words.takeFirst());
    if (!verb)
        return UnknownCommand;
    command.verb = *verb;
    // A quoted empty name counts as no name.
    if (words.isEmpty() || words.first().isEmpty())
        return MissingDeviceName;
    command.device = words.takeFirst();
    // Walked from the back so removeAt never shifts a word not yet looked at. The flags are taken
    // in any letter case and wherever they stand after the device name, even between other
    // arguments.
    for (int i = words.size() - 1; i >= 0; --i) {
        const QString flag = words.at(i).toLower();
        if (flag == QLatin1String("wait") || flag == QLatin1String("notify")) {
            (flag == QLatin1String("wait") ? command.wait : command.notify) = true;
            words.removeAt(i);
        }
    }

    Words rest(words);
    switch (command.verb) {
    case Verb::Open: return parseOpen(rest, command);
    case Verb::Play: return parsePlay(rest, command);
    case Verb::Seek: return parseSeek(rest, command);
    case Verb::Set: return parseSet(rest, command);
    case Verb::Status: return parseStatus(rest, command);
    case Verb::Info: return parseItem(rest, command, InfoItems);
    case Verb::Capability: return parseItem(rest, command, CapabilityItems);
    case Verb::Sysinfo: return parseSysinfo(rest, command);
    case Verb::Where: return parseItem(rest, command, WhereItems);
    case Verb::Put: return parsePut(rest, command);
    case Verb::Window: return parseWindow(rest, command);
    case Verb::Close:
    case Verb::Pause:
    case Verb::Resume:
    case Verb::Stop: return finish(rest);
    }
    // Reached only for a verb value outside the enumeration, since every listed verb returns from
    // the switch.
    return UnknownCommand;
}

} // namespace sonavex::media
