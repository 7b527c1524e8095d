/*
 * Tests LoadSettings and SaveSettings against an IniSettingsStore file that the test writes or
 * reads directly. init() gives each case its own numbered folder, so QSettings never serves a
 * cached copy of an earlier case's file. writeIni() puts exact bytes there, load() reads them with
 * "/current/folder" as the working folder, and storedValue() reads one key back through QSettings.
 * The cases cover defaults, number and boolean parsing, list sections with a Count key, options
 * read or written only under some flags, the text a save writes, names that are not UTF-8 and a
 * failing save.
 */
#include "core/settings/Settings.h"
#include "platform/SettingsStore.h"
#include "platform/fs/FileName.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace sonavex;
using platform::IniSettingsStore;

class TestSettings : public QObject {
    Q_OBJECT

private:
    // One directory for the whole run; each case works in its own numbered subfolder of it.
    QTemporaryDir m_dir;
    // Incremented by init() before every case, so the first case uses folder "1".
    int m_case = 0;
    // A fresh file per case: QSettings caches files by path, size and time.
    QString iniPath() const { return m_dir.filePath(QStringLiteral("%1/Sonavex.ini").arg(m_case)); }

    // Writes raw bytes, so malformed or cut-off files can be tested; a failed open records a
    // failure for the current case.
    void writeIni(const QByteArray &content)
    {
        QFile file(iniPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    QString storedValue(const QString &key) const
    {
        // A key such as "Options/PlayDelay" names a group and an entry; reading through QSettings
        // checks the file as a plain INI reader sees it.
        return QSettings(iniPath(), QSettings::IniFormat).value(key).toString();
    }

    // Every load passes "/current/folder", which is where LastDirectory lands in the rows that
    // reject the stored folder.
    void load(bool noParams, Settings &s, PersistedLists &lists)
    {
        IniSettingsStore store(iniPath());
        LoadSettings(store, noParams, QStringLiteral("/current/folder"), s, lists);
    }

private Q_SLOTS:
    void init()
    {
        ++m_case;
        QDir(m_dir.path()).mkpath(QString::number(m_case));
    }

    // With no file at all, every field takes its default and LastDirectory takes the folder passed
    // in.
    void emptyStoreGivesDefaults()
    {
        Settings s;
        PersistedLists lists;
        load(true, s, lists);
        QCOMPARE(s.AutoPlay, true);
        QCOMPARE(s.DeleteConfirm, true);
        QCOMPARE(s.ConfirmExit, true);
        QCOMPARE(s.IsFirst, true);
        QCOMPARE(s.AutoLoop, false);
        QCOMPARE(s.WinStartState, 2);
        QCOMPARE(s.Filter, 11); // a first start shows "All"
        QCOMPARE(s.Details, false);
        QCOMPARE(s.wsLastSaved, 2);
        QCOMPARE(s.SkipBadAfter, 500);
        QCOMPARE(s.PlayDelay, 1000);
        QCOMPARE(s.TimeRefreshRate, 1000);
        QCOMPARE(s.IntroLength, 15000);
        QCOMPARE(s.CyclePause, 2000);
        QCOMPARE(s.SlidePause, 1000);
        QCOMPARE(s.CopyPath, QStringLiteral("/"));
        QCOMPARE(s.Volumer, QStringLiteral("/usr/bin/pavucontrol"));
        QCOMPARE(s.LastDirectory, QStringLiteral("/current/folder"));
        QCOMPARE(s.Panel1, true);
        QCOMPARE(s.Panel2, false);
        QCOMPARE(s.Panel3, true);
        QCOMPARE(s.SecondPanel, true);
        QCOMPARE(s.Dir1Width, 130);
        QCOMPARE(s.Page2Width, 280);
        QVERIFY(lists.Favorites.isEmpty() && lists.History.isEmpty());
        QVERIFY(lists.FindMask.isEmpty() && lists.FindPath.isEmpty());
    }

    // Each row gives a file and the Filter, PlayDelay and AutoPlay values expected from it; 11,
    // 1000 and true are the defaults that stand wherever a value is absent or rejected.
    void readingRules_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("filter");
        QTest::addColumn<int>("playDelay");
        QTest::addColumn<bool>("autoPlay");

        // Numbers may be hex with 0x or 0X: 0x3E8 reads as 1000 and 0X0a as 10.
        QTest::newRow("hex") << QByteArray("[Options]\nFilter=0x3\nPlayDelay=0x3E8\n") << 3 << 1000 << true;
        QTest::newRow("stored first entry") << QByteArray("[Options]\nFilter=0\n") << 0 << 1000 << true;
        QTest::newRow("upper hex prefix") << QByteArray("[Options]\nFilter=0X0a\n") << 10 << 1000 << true;
        // Text that is not a number gives Filter 0, while PlayDelay=12ms keeps the default 1000
        // and AutoPlay=yes leaves true; a bare 0x also gives 0.
        QTest::newRow("not a number") << QByteArray("[Options]\nFilter=abc\nPlayDelay=12ms\nAutoPlay=yes\n") << 0 << 1000 << true;
        QTest::newRow("bare 0x") << QByteArray("[Options]\nFilter=0x\n") << 0 << 1000 << true;
        // Any nonzero number is true and only 0 is false.
        QTest::newRow("boolean 2 is true") << QByteArray("[Options]\nAutoPlay=2\n") << 11 << 1000 << true;
        QTest::newRow("boolean 0") << QByteArray("[Options]\nAutoPlay=0\n") << 11 << 1000 << false;
        // A negative delay, or one past the int range, falls back to the default 1000 rather than
        // being clipped.
        QTest::newRow("negative delay takes default") << QByteArray("[Options]\nPlayDelay=-5\n") << 11 << 1000 << true;
        QTest::newRow("out of int range") << QByteArray("[Options]\nPlayDelay=99999999999\n") << 11 << 1000 << true;
        // The explicit length keeps all twelve bytes, including the leading NUL. Junk with no
        // usable section leaves every value at its default.
        QTest::newRow("binary junk") << QByteArray("\x00\xff\xfe[[[\n=\x01\x02\n\x7f", 12) << 11 << 1000 << true;
        // A file cut off mid-key still yields the entries before the cut, so Filter=4 is read.
        QTest::newRow("truncated") << QByteArray("[Options]\nFilter=4\nPlayDel") << 4 << 1000 << true;
    }

    void readingRules()
    {
        QFETCH(QByteArray, ini);
        writeIni(ini);
        Settings s;
        PersistedLists lists;
        load(true, s, lists);
        QTEST(s.Filter, "filter");
        QTEST(s.PlayDelay, "playDelay");
        QTEST(s.AutoPlay, "autoPlay");
    }

    // Favorites are read as Count entries keyed 0 to Count-1. A missing key gives an empty string
    // in its place, a zero or negative Count gives an empty list, keys at or past Count are
    // ignored, and Count itself may be hex.
    void listLoading_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QStringList>("favorites");

        QTest::newRow("missing value in the middle")
            << QByteArray("[Favorites]\nCount=3\n0=/a\n2=/c\n") << QStringList{"/a", "", "/c"};
        QTest::newRow("zero count") << QByteArray("[Favorites]\nCount=0\n0=/a\n") << QStringList{};
        QTest::newRow("negative count") << QByteArray("[Favorites]\nCount=-4\n0=/a\n") << QStringList{};
        QTest::newRow("stale entries beyond count ignored")
            << QByteArray("[Favorites]\nCount=1\n0=/a\n1=/old\n") << QStringList{"/a"};
        QTest::newRow("hex count") << QByteArray("[Favorites]\nCount=0x2\n0=/a\n1=/b\n") << QStringList{"/a", "/b"};
    }

    void listLoading()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QStringList, favorites);
        writeIni(ini);
        Settings s;
        PersistedLists lists;
        load(true, s, lists);
        QCOMPARE(lists.Favorites, favorites);
    }

    // With SaveHistory off, a load ignores the stored History and a save leaves "/old.wav" on
    // disk. Once SaveHistory is on, the save writes the new list and a later load reads it back.
    void historyOnlyWithSaveHistory()
    {
        writeIni("[Options]\nSaveHistory=0\n[History]\nCount=1\n0=/old.wav\n");
        Settings s;
        PersistedLists lists;
        load(true, s, lists);
        QVERIFY(lists.History.isEmpty());

        lists.History = {QStringLiteral("/new.wav")};
        IniSettingsStore store(iniPath());
        SaveSettings(store, true, s, lists);
        QCOMPARE(storedValue("History/0"), QStringLiteral("/old.wav"));

        s.SaveHistory = true;
        SaveSettings(store, true, s, lists);
        QCOMPARE(storedValue("History/0"), QStringLiteral("/new.wav"));
        Settings again;
        PersistedLists loaded;
        load(true, again, loaded);
        QCOMPARE(loaded.History, QStringList{QStringLiteral("/new.wav")});
    }

    // Each row after the first breaks one condition for using the stored folder: a parameter
    // given, StartUpDir off, or an empty stored value.
    void lastDirectoryRules_data()
    {
        QTest::addColumn<bool>("noParams");
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("expected");

        QTest::newRow("stored used") << true << QByteArray("[Options]\nLastDirectory=/music\n") << "/music";
        QTest::newRow("with parameter") << false << QByteArray("[Options]\nLastDirectory=/music\n") << "/current/folder";
        QTest::newRow("StartUpDir off")
            << true << QByteArray("[Options]\nLastDirectory=/music\nStartUpDir=0\n") << "/current/folder";
        QTest::newRow("empty stored") << true << QByteArray("[Options]\nLastDirectory=\n") << "/current/folder";
    }

    void lastDirectoryRules()
    {
        QFETCH(bool, noParams);
        QFETCH(QByteArray, ini);
        QFETCH(QString, expected);
        writeIni(ini);
        Settings s;
        PersistedLists lists;
        load(noParams, s, lists);
        QCOMPARE(s.LastDirectory, expected);
    }

    // When not started with noParams, a save leaves LastDirectory as stored ("/music") though it
    // changed in memory, while other options such as CopyPath are still written.
    void lastDirectoryWrittenOnlyWithoutParams()
    {
        writeIni("[Options]\nLastDirectory=/music\nCopyPath=/copy\n");
        Settings s;
        PersistedLists lists;
        load(false, s, lists);
        s.LastDirectory = QStringLiteral("/elsewhere");
        s.CopyPath = QStringLiteral("/target");
        IniSettingsStore store(iniPath());
        SaveSettings(store, false, s, lists);
        QCOMPARE(storedValue("Options/LastDirectory"), QStringLiteral("/music"));
        QCOMPARE(storedValue("Options/CopyPath"), QStringLiteral("/target"));
    }

    // With RestoreSize set, Width and Height are read while Left and Top stay 0.
    void geometryReadOnlyWhenRestoring()
    {
        writeIni("[MainWindow]\nLeft=10\nTop=20\nWidth=700\nHeight=500\n[Options]\nRestoreSize=1\n");
        Settings s;
        PersistedLists lists;
        load(true, s, lists);
        QCOMPARE(s.MainLeft, 0);
        QCOMPARE(s.MainTop, 0);
        QCOMPARE(s.MainWidth, 700);
        QCOMPARE(s.MainHeight, 500);
    }

    // A save writes plain decimal text: hex 0x3E8 becomes "1000", the boolean 2 becomes "1", and
    // -30 keeps its sign. IsFirst is stored as 0 and reads back false. Favorites with a comma and
    // a leading @, which QSettings text treats specially, come back unchanged.
    void saveWritesNormalisedText()
    {
        writeIni("[Options]\nPlayDelay=0x3E8\nAutoLoop=2\nRepeatN=5\n[AviWindow]\nLeft=-30\n");
        Settings s;
        PersistedLists lists;
        load(true, s, lists);
        lists.Favorites = {QStringLiteral("/a, b"), QStringLiteral("@odd;name")};
        IniSettingsStore store(iniPath());
        SaveSettings(store, true, s, lists);

        QCOMPARE(storedValue("Options/PlayDelay"), QStringLiteral("1000"));
        QCOMPARE(storedValue("Options/AutoLoop"), QStringLiteral("1"));
        QCOMPARE(storedValue("Options/IsFirst"), QStringLiteral("0"));
        QCOMPARE(storedValue("Options/ConfirmExit"), QStringLiteral("1"));
        QCOMPARE(storedValue("AviWindow/Left"), QStringLiteral("-30"));
        QCOMPARE(storedValue("MainWindow/Panel1"), QStringLiteral("1"));
        QCOMPARE(storedValue("Favorites/Count"), QStringLiteral("2"));

        Settings again;
        PersistedLists loaded;
        load(true, again, loaded);
        QCOMPARE(again.RepeatN, 5);
        QCOMPARE(again.IsFirst, false);
        QCOMPARE(loaded.Favorites, lists.Favorites);
    }

    // Window state values such as 7 and -3 are kept as read and written back unchanged, not
    // clamped.
    void windowStatesKeptAsRead()
    {
        writeIni("[Options]\nWinStartState=7\nwsLastSaved=-3\n");
        Settings s;
        PersistedLists lists;
        load(true, s, lists);
        QCOMPARE(s.WinStartState, 7);
        QCOMPARE(s.wsLastSaved, -3);
        IniSettingsStore store(iniPath());
        SaveSettings(store, true, s, lists);
        QCOMPARE(storedValue("Options/WinStartState"), QStringLiteral("7"));
        QCOMPARE(storedValue("Options/wsLastSaved"), QStringLiteral("-3"));
    }

    // Folders and history entries whose names are not UTF-8 keep their bytes
    // through a save and a start; valid UTF-8 is written as plain text.
    void namesThatAreNotUtf8RoundTrip()
    {
        using platform::decodeName;
        Settings s;
        PersistedLists lists;
        load(true, s, lists);
        s.SaveHistory = true;
        // The checks below compare encodeName of each loaded value with these original bytes.
        s.LastDirectory = decodeName("/music/M\xfcller");       // Latin-1
        s.CopyPath = decodeName("/copy/\xff\xfe");             // no encoding at all
        // The middle entry is valid UTF-8 text, and the last one looks like a QSettings byte-array
        // value; both must come back exactly as they were.
        lists.History = {decodeName("/music/M\xfcller/caf\xe9.wav"), QStringLiteral("/music/caf\u00e9.wav"),
                         QStringLiteral("@ByteArray(plain)")};
        lists.Favorites = {decodeName("/fav\xe9")};
        IniSettingsStore store(iniPath());
        SaveSettings(store, true, s, lists);

        Settings again;
        PersistedLists loaded;
        load(true, again, loaded);
        QCOMPARE(platform::encodeName(again.LastDirectory), QByteArray("/music/M\xfcller"));
        QCOMPARE(platform::encodeName(again.CopyPath), QByteArray("/copy/\xff\xfe"));
        QCOMPARE(loaded.History, lists.History);
        QCOMPARE(platform::encodeName(loaded.History.first()), QByteArray("/music/M\xfcller/caf\xe9.wav"));
        QCOMPARE(loaded.Favorites, lists.Favorites);

        QFile file(iniPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // The valid UTF-8 entry, second in History and so under key 1, appears in the file as its
        // UTF-8 bytes.
        QVERIFY2(text.contains("1=/music/caf\xc3\xa9.wav\n"), text.constData());
        QVERIFY(!text.contains("\xef\xbf\xbd")); // no U+FFFD anywhere
    }

    // A save to a path whose parent is a plain file must throw SettingsWriteError with that path
    // in its message instead of returning normally.
    void failedSaveRaises()
    {
        // The store's folder cannot be made: its parent is a plain file.
        QFile blocker(m_dir.filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        IniSettingsStore store(m_dir.filePath(QStringLiteral("blocker/Sonavex.ini")));
        Settings s;
        PersistedLists lists;
        LoadSettings(store, true, QStringLiteral("/"), s, lists);
        try {
            SaveSettings(store, true, s, lists);
            QFAIL("the save reported success");
        } catch (const platform::SettingsWriteError &error) {
            QVERIFY(QString::fromUtf8(error.what()).contains(QStringLiteral("blocker/Sonavex.ini")));
        }
    }

    // After a save the folder holds only the INI file, and the loaded value 250 is read back from
    // it.
    void rewriteKeepsOldFileUntilReplaced()
    {
        // A save replaces the file as a whole: no temporary files are left beside it.
        writeIni("[Options]\nPlayDelay=250\n");
        Settings s;
        PersistedLists lists;
        load(true, s, lists);
        IniSettingsStore store(iniPath());
        SaveSettings(store, true, s, lists);
        QCOMPARE(QFileInfo(iniPath()).dir().entryList(QDir::Files), QStringList{QStringLiteral("Sonavex.ini")});
        QCOMPARE(storedValue("Options/PlayDelay"), QStringLiteral("250"));
    }
};

// Runs under a QCoreApplication with no GUI, since only files and QSettings are used.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
