/*
 * Checks parseCommand against one table of command strings. Each row gives the text, the error
 * code parseCommand must return, and the verb and item it must leave in the Command. The rows
 * cover letter case in verbs and keywords, item phrases of several words that share a first word,
 * words that only begin like a keyword, and words that trail after the item. words() runs once for
 * each row of words_data().
 */
#include "platform/media/CommandParser.h"
#include "platform/media/MediaError.h"

#include <QTest>

using namespace sonavex::media;

// These macros let Verb and Item serve as QTest column types, so that addColumn and QFETCH below
// can carry them.
Q_DECLARE_METATYPE(sonavex::media::Verb)
Q_DECLARE_METATYPE(sonavex::media::Item)

// How command words map to verbs and items: letter case, phrases of several
// words that share a first word, words that only start like a keyword.
class TestCommandParser : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void words_data();
    void words();
};

void TestCommandParser::words_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("error");
    QTest::addColumn<Verb>("verb");
    QTest::addColumn<Item>("item");

    // A default-constructed Item stands for no item parsed; rows that use it expect the command's
    // item to compare equal to this empty value.
    const Item none;
    QTest::newRow("verb upper case") << "PAUSE a wait" << 0 << Verb::Pause << none;
    QTest::newRow("verb mixed case") << "SysInfo all quantity" << 0 << Verb::Sysinfo << Item(SysinfoItem::Quantity);
    // Verbs match whole words only: a prefix ("pla") or a longer word ("playing") gives
    // UnknownCommand. The Verb::Open in these rows is never checked, because words() returns
    // before comparing the verb.
    QTest::newRow("verb cut short") << "pla a" << int(UnknownCommand) << Verb::Open << none;
    QTest::newRow("verb run on") << "playing a" << int(UnknownCommand) << Verb::Open << none;
    QTest::newRow("item is no verb") << "length a" << int(UnknownCommand) << Verb::Open << none;

    QTest::newRow("phrase mixed case") << "status a Number Of Tracks" << 0 << Verb::Status
                                       << Item(StatusItem::NumberOfTracks);
    QTest::newRow("start position") << "status a START POSITION" << 0 << Verb::Status
                                    << Item(StatusItem::StartPosition);
    // Words after a complete phrase do not stop it matching: "position track 2" still yields
    // Position.
    QTest::newRow("position of track") << "status a position track 2" << 0 << Verb::Status
                                       << Item(StatusItem::Position);
    // An unfinished phrase, or a shared first word alone, is BadParameter, while no item at all is
    // MissingParameter; in these rows the item stays empty.
    QTest::newRow("half a phrase") << "status a number of" << int(BadParameter) << Verb::Status << none;
    QTest::newRow("first word only") << "status a current" << int(BadParameter) << Verb::Status << none;
    QTest::newRow("no item") << "status a" << int(MissingParameter) << Verb::Status << none;

    QTest::newRow("can save") << "capability a can save" << 0 << Verb::Capability << Item(CapabilityItem::CanSave);
    QTest::newRow("can record") << "capability a can record" << 0 << Verb::Capability
                                << Item(CapabilityItem::CanRecord);
    QTest::newRow("compound device") << "capability a Compound Device" << 0 << Verb::Capability
                                     << Item(CapabilityItem::CompoundDevice);
    QTest::newRow("uses files") << "capability a uses files" << 0 << Verb::Capability
                                << Item(CapabilityItem::UsesFiles);
    QTest::newRow("can alone") << "capability a can" << int(BadParameter) << Verb::Capability << none;
    QTest::newRow("identity") << "info a IDENTITY" << 0 << Verb::Info << Item(InfoItem::Identity);

    QTest::newRow("seek end") << "seek a to END" << 0 << Verb::Seek << Item(SeekTarget::End);
    QTest::newRow("seek start") << "seek a to start" << 0 << Verb::Seek << Item(SeekTarget::Start);
    QTest::newRow("seek number") << "seek a to 5" << 0 << Verb::Seek << Item(SeekTarget::Position);

    QTest::newRow("format ms") << "set a time format MS" << 0 << Verb::Set << Item(SetItem::TimeFormat);
    // An error other than UnknownCommand can still come with an item. Here "time format" is taken
    // as the item, and the rest of the format gives UnsupportedTimeFormat, or BadParameter in the
    // next row.
    QTest::newRow("smpte 30 drop") << "set a time format smpte 30 drop" << int(UnsupportedTimeFormat) << Verb::Set
                                   << Item(SetItem::TimeFormat);
    QTest::newRow("smpte alone") << "set a time format smpte" << int(BadParameter) << Verb::Set
                                 << Item(SetItem::TimeFormat);
    QTest::newRow("door") << "set a Door Closed" << 0 << Verb::Set << Item(SetItem::Door);
    QTest::newRow("audio") << "set a audio all ON" << 0 << Verb::Set << Item(SetItem::Audio);
    // Without "all", the audio phrase is rejected and no item is set, unlike "installname open"
    // below, which keeps InstallName.
    QTest::newRow("audio without all") << "set a audio on" << int(BadParameter) << Verb::Set << none;

    QTest::newRow("installname") << "sysinfo a installname" << 0 << Verb::Sysinfo << Item(SysinfoItem::InstallName);
    QTest::newRow("installname open") << "sysinfo a installname open" << int(BadParameter) << Verb::Sysinfo
                                      << Item(SysinfoItem::InstallName);
    // "open" after "name 3" is accepted, though after "installname" it is BadParameter.
    QTest::newRow("name open") << "sysinfo all name 3 open" << 0 << Verb::Sysinfo << Item(SysinfoItem::Name);

    QTest::newRow("where source") << "where v Source" << 0 << Verb::Where << Item(WhereItem::Source);
    QTest::newRow("put") << "put v destination" << 0 << Verb::Put << Item(WhereItem::Destination);
    QTest::newRow("handle default") << "window v handle Default" << 0 << Verb::Window
                                    << Item(WindowItem::HandleDefault);
    QTest::newRow("handle number") << "window v handle 7" << 0 << Verb::Window << Item(WindowItem::Handle);
    // A quoted string with a space in it is read as one argument.
    QTest::newRow("window text") << "window v text \"two words\"" << 0 << Verb::Window << Item(WindowItem::Text);
    QTest::newRow("close") << "close all" << 0 << Verb::Close << none;
}

void TestCommandParser::words()
{
    QFETCH(QString, text);
    QFETCH(int, error);
    QFETCH(Verb, verb);
    QFETCH(Item, item);

    Command command;
    // The return value is compared as int, so every error row stores its enum as int and success
    // as 0.
    QCOMPARE(parseCommand(text, command), error);
    if (error == UnknownCommand)
        return; // nothing after the verb is read
    QCOMPARE(command.verb, verb);
    // Comparing index() first makes a wrong kind of item fail on its own line, before the full
    // equality on the next line checks the value.
    QCOMPARE(command.item.index(), item.index());
    QVERIFY(command.item == item);
}

QTEST_GUILESS_MAIN(TestCommandParser)
#include "tst_commandparser.moc"
