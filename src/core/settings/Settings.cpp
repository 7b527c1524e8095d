/*
 * Loads and saves the program-wide Settings record and the four string lists through a
 * platform::SettingsStore, section by section. Each Options and panel value is described once in a
 * Field table (name, member pointer, default, sign rule), so the same tables drive both reading
 * and writing. Reader turns stored text into typed values and falls back to the default on
 * anything missing or unreadable. Booleans are stored as "0"/"1" and integers in decimal, and each
 * list is a Count followed by entries keyed "0", "1" and so on.
 */
#include "core/settings/Settings.h"

#include "platform/SettingsStore.h"
#include "platform/VolumeControl.h"

#include <variant>

namespace sonavex {

namespace {

// Section names as written to the store; renaming one leaves the values already saved under the
// old name unread.
const QString Options = QStringLiteral("Options");
const QString MainWindow = QStringLiteral("MainWindow");
const QString AviWindow = QStringLiteral("AviWindow");

// Lists hold at most this many entries when read, so a garbled Count
// cannot make loading allocate without end.
constexpr int MaxListEntries = 100000;

using Member = std::variant<bool Settings::*, int Settings::*, QString Settings::*>;
using Default = std::variant<bool, int, QString>;

// One stored value: its name in the section, the Settings member it fills, and its default. The
// default must hold the same alternative as the member's type, because readField takes it with
// std::get, and a mismatch throws std::bad_variant_access.
struct Field {
    const char *name;
    Member member;
    Default fallback;
    bool nonNegative = false; // durations: a negative stored value takes the default
};

// The Options values in load order.
const std::vector<Field> &optionFields()
{
    // Built once on the first call and shared by LoadSettings and SaveSettings, so a field added
    // here is both read and written; SaveSettings writes LastDirectory and IsFirst itself.
    static const std::vector<Field> fields = {
        {"AutoPlay", &Settings::AutoPlay, true},
        {"AutoStart", &Settings::AutoStart, false},
        {"AutoDetect", &Settings::AutoDetect, false},
        {"ExitAfterLast", &Settings::ExitAfterLast, false},
        {"DeleteConfirm", &Settings::DeleteConfirm, true},
        {"DelToRecycle", &Settings::DelToRecycle, true},
        {"AutoRepeat", &Settings::AutoRepeat, false},
        {"RepeatPlayNext", &Settings::RepeatPlayNext, false},
        {"AutoResume", &Settings::AutoResume, true},
        {"StartUpDir", &Settings::StartUpDir, true},
        {"AutoDown", &Settings::AutoDown, true},
        {"AutoLoop", &Settings::AutoLoop, false},
        {"IntroPlay", &Settings::IntroPlay, false},
        {"Shuffle", &Settings::Shuffle, false},
        {"ReverseOrder", &Settings::ReverseOrder, false},
        {"ShowHints", &Settings::ShowHints, false},
        {"ConfirmExit", &Settings::ConfirmExit, true},
        {"ConfirmOverWrite", &Settings::ConfirmOverWrite, true},
        {"RestorePos", &Settings::RestorePos, false},
        {"RestoreSize", &Settings::RestoreSize, false},
        {"ShowShortCut", &Settings::ShowShortCut, false},
        {"SkipBad", &Settings::SkipBad, false},
        {"EnableDrop", &Settings::EnableDrop, false},
        {"EnableDrag", &Settings::EnableDrag, false},
        {"StopCDexit", &Settings::StopCDexit, false},
        {"AutoEject", &Settings::AutoEject, false},
        {"ClearConsole", &Settings::ClearConsole, false},
        {"AlwaysVideoPanel", &Settings::AlwaysVideoPanel, false},
        {"AlwaysOnTop", &Settings::AlwaysOnTop, false},
        {"ShowMSec", &Settings::ShowMSec, false},
        {"ShowMMConsole", &Settings::ShowMMConsole, false},
        {"ShowFloppy", &Settings::ShowFloppy, false},
        {"TimeEstimated", &Settings::TimeEstimated, false},
        {"Volumer", &Settings::Volumer, platform::defaultVolumeProgram()},
        {"ConfirmDrag", &Settings::ConfirmDrag, 0},
        {"Filter", &Settings::Filter, 0},
        {"WinStartState", &Settings::WinStartState, int(wssNormal)},
        {"wsLastSaved", &Settings::wsLastSaved, int(wssNormal)},
        {"SkipBadAfter", &Settings::SkipBadAfter, 500, true},
        {"PlayDelay", &Settings::PlayDelay, 1000, true},
        {"TimeRefreshRate", &Settings::TimeRefreshRate, 1000, true},
        {"IntroLength", &Settings::IntroLength, 15000, true},
        {"CyclePause", &Settings::CyclePause, 2000, true},
        {"SlidePause", &Settings::SlidePause, 1000, true},
        {"DragDropMode", &Settings::DragDropMode, 0},
        {"IncrementalDisplay", &Settings::IncrementalDisplay, true},
        {"Stretch", &Settings::Stretch, false},
        {"Centered", &Settings::Centered, true},
        {"ConfirmStopPlaying", &Settings::ConfirmStopPlaying, true},
        {"SaveHistory", &Settings::SaveHistory, false},
        {"DeviceType", &Settings::DeviceType, 0},
        {"IsFirst", &Settings::IsFirst, true},
        {"CopyPath", &Settings::CopyPath, QStringLiteral("/")},
        {"LastDirectory", &Settings::LastDirectory, QString()},
        {"AcceptDropped", &Settings::AcceptDropped, false},
        {"DropAction", &Settings::DropAction, 0},
        {"RepeatN", &Settings::RepeatN, 0},
        {"Volume", &Settings::Volume, 100},
        {"ResumeLonger", &Settings::ResumeLonger, 20, true},
        {"Gapless", &Settings::Gapless, true},
        {"ReplayGain", &Settings::ReplayGain, 0},
        {"AudioOutput", &Settings::AudioOutput, QString()},
    };
    return fields;
}

const std::vector<Field> &mainWindowPanelFields()
{
    // These fields are read and written whatever RestorePos and RestoreSize say, unlike the
    // window's Left, Top, Width and Height.
    static const std::vector<Field> fields = {
        {"Panel1", &Settings::Panel1, true},
        {"Panel2", &Settings::Panel2, false},
        {"Panel3", &Settings::Panel3, true},
        {"SecondPanel", &Settings::SecondPanel, true},
        {"Dir1Width", &Settings::Dir1Width, 130},
        {"Dir2Width", &Settings::Dir2Width, 130},
        {"Page2Width", &Settings::Page2Width, 280},
        {"Details", &Settings::Details, false},
    };
    return fields;
}

class Reader {
public:
    explicit Reader(const platform::SettingsStore &store) : m_store(store) {}

    // Missing text and unparseable text both give the fallback; for example, a stored "abc" for
    // Volume reads as 100.
    int readInt(const QString &section, const QString &name, int fallback) const
    {
        const auto text = m_store.read(section, name);
        if (!text)
            return fallback;
        return parseStoredInt(*text).value_or(fallback);
    }

    void readField(const QString &section, const Field &field, Settings &s) const
    {
        const QString name = QLatin1String(field.name);
        std::visit(
            [&](auto member) {
                using T = std::remove_reference_t<decltype(s.*member)>;
                // s is non-const here, so decltype(s.*member) is T&. Removing the reference gives
                // the member type, and that type selects both the conversion branch and the
                // fallback alternative.
                const T fallback = std::get<T>(field.fallback);
                if constexpr (std::is_same_v<T, QString>) {
                    s.*member = m_store.read(section, name).value_or(fallback);
                } else if constexpr (std::is_same_v<T, bool>) {
                    // A boolean's default is passed as 1 or 0 so that a missing or garbled value
                    // gives it back. Any non-zero stored integer, "2" included, reads as true.
                    s.*member = readInt(section, name, fallback ? 1 : 0) != 0;
                } else {
                    const int value = readInt(section, name, fallback);
                    // Only fields marked nonNegative reject negatives: PlayDelay stored as "-5"
                    // reads as 1000, while WinStartState keeps any stored value.
                    s.*member = (field.nonNegative && value < 0) ? fallback : value;
                }
            },
            field.member);
    }

    QStringList readList(const QString &section) const
    {
        QStringList list;
        // A missing or unparseable Count gives -1, so the loop does not run and the list is empty,
        // and a larger Count is cut to MaxListEntries. A missing entry becomes an empty string so
        // that later entries keep their positions: Count 3 with only "0"="a" and "2"="c" gives
        // ["a", "", "c"].
        const int count = std::min(readInt(section, QStringLiteral("Count"), -1), MaxListEntries);
        for (int i = 0; i < count; ++i)
            list.append(m_store.read(section, QString::number(i)).value_or(QString()));
        return list;
    }

private:
    const platform::SettingsStore &m_store;
};

// Booleans are written as "1" or "0", the form readField reads back through readInt.
QString boolText(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

void writeField(platform::SettingsStore &store, const QString &section, const Field &field, const Settings &s)
{
    std::visit(
        [&](auto member) {
            using T = std::remove_cvref_t<decltype(s.*member)>;
            QString text;
            if constexpr (std::is_same_v<T, QString>)
                text = s.*member;
            else if constexpr (std::is_same_v<T, bool>)
                text = boolText(s.*member);
            else
                text = QString::number(s.*member);
            store.write(section, QLatin1String(field.name), text);
        },
        field.member);
}

void writeList(platform::SettingsStore &store, const QString &section, const QStringList &list)
{
    // Count is written first. readList reads exactly Count entries, so any numbered entry at or
    // above it is never read back.
    store.write(section, QStringLiteral("Count"), QString::number(list.size()));
    for (int i = 0; i < list.size(); ++i)
        store.write(section, QString::number(i), list.at(i));
}

} // namespace

std::optional<int> parseStoredInt(const QString &text)
{
    bool ok = false;
    // Exactly "0x" is too short for this branch and falls through to the decimal parse, which
    // rejects it; "-0x5" also fails as decimal.
    if (text.size() > 2 && (text.startsWith(QLatin1String("0x")) || text.startsWith(QLatin1String("0X")))) {
        // Hexadecimal is a 32-bit pattern: 0xFFFFFFFF reads as -1.
        const uint value = QStringView(text).mid(2).toUInt(&ok, 16);
        // Parsed as unsigned and then cast, so values above 0x7FFFFFFF wrap to negatives, while
        // more than 32 bits fails toUInt and gives nullopt.
        return ok ? std::optional<int>(static_cast<int>(value)) : std::nullopt;
    }
    // A decimal value must fit an int; "3000000000" fails and gives nullopt.
    const int value = text.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

void LoadSettings(const platform::SettingsStore &store, bool noParams, const QString &currentFolder,
                  Settings &s, PersistedLists &lists)
{
    const Reader reader(store);

    // The AviWindow position is always read, unlike the main window's, which depends on RestorePos
    // and RestoreSize.
    s.AviLeft = reader.readInt(AviWindow, QStringLiteral("Left"), 0);
    s.AviTop = reader.readInt(AviWindow, QStringLiteral("Top"), 0);

    // Options are read first, because the History list and the LastDirectory choice below depend
    // on SaveHistory, StartUpDir and LastDirectory read here. For Filter, an absent value ends at
    // FirstStartFilter, and a garbled one at the table default 0.
    for (const Field &field : optionFields())
        reader.readField(Options, field, s);
    // A first start shows every media kind: WAV and MIDI alone would hide
    // almost any collection of today. A stored value, even a garbled one,
    // reads as before.
    if (!store.read(Options, QStringLiteral("Filter")))
        s.Filter = FirstStartFilter;

    lists.Favorites = reader.readList(QStringLiteral("Favorites"));
    // With SaveHistory off, the stored History is not read at all and the list starts empty.
    lists.History = s.SaveHistory ? reader.readList(QStringLiteral("History")) : QStringList();
    lists.FindMask = reader.readList(QStringLiteral("FindMask"));
    lists.FindPath = reader.readList(QStringLiteral("FindPath"));

    // The stored left folder counts only for a start without parameters.
    if (!noParams || !s.StartUpDir || s.LastDirectory.isEmpty())
        s.LastDirectory = currentFolder;

    // Without RestorePos the position keeps whatever s held on entry, which is 0 for a fresh
    // Settings.
    if (s.RestorePos) {
        s.MainLeft = reader.readInt(MainWindow, QStringLiteral("Left"), 0);
        s.MainTop = reader.readInt(MainWindow, QStringLiteral("Top"), 0);
    }
    if (s.RestoreSize) {
        s.MainWidth = reader.readInt(MainWindow, QStringLiteral("Width"), 0);
        s.MainHeight = reader.readInt(MainWindow, QStringLiteral("Height"), 0);
    }
    for (const Field &field : mainWindowPanelFields())
        reader.readField(MainWindow, field, s);
}

void SaveSettings(platform::SettingsStore &store, bool noParams, const Settings &s, const PersistedLists &lists)
{
    // LastDirectory is written only for a start without parameters, matching LoadSettings, which
    // uses the stored one only then.
    if (noParams)
        store.write(Options, QStringLiteral("LastDirectory"), s.LastDirectory);
    // IsFirst is always saved as false, so the next load reads false instead of the default true.
    // The loop below skips IsFirst and LastDirectory so that neither is written again from s.
    store.write(Options, QStringLiteral("IsFirst"), boolText(false));
    for (const Field &field : optionFields()) {
        const auto *name = field.name;
        if (qstrcmp(name, "LastDirectory") != 0 && qstrcmp(name, "IsFirst") != 0)
            writeField(store, Options, field, s);
    }

    // The geometry is written whatever RestorePos and RestoreSize say; those flags only decide
    // whether it is read back.
    store.write(MainWindow, QStringLiteral("Left"), QString::number(s.MainLeft));
    store.write(MainWindow, QStringLiteral("Top"), QString::number(s.MainTop));
    store.write(MainWindow, QStringLiteral("Width"), QString::number(s.MainWidth));
    store.write(MainWindow, QStringLiteral("Height"), QString::number(s.MainHeight));
    for (const Field &field : mainWindowPanelFields())
        writeField(store, MainWindow, field, s);

    writeList(store, QStringLiteral("Favorites"), lists.Favorites);
    // History entries are written only when SaveHistory is on, matching the load side.
    if (s.SaveHistory)
        writeList(store, QStringLiteral("History"), lists.History);
    writeList(store, QStringLiteral("FindMask"), lists.FindMask);
    writeList(store, QStringLiteral("FindPath"), lists.FindPath);

    store.write(AviWindow, QStringLiteral("Left"), QString::number(s.AviLeft));
    store.write(AviWindow, QStringLiteral("Top"), QString::number(s.AviTop));

    // commit comes last, after every section has been written.
    store.commit();
}

} // namespace sonavex
