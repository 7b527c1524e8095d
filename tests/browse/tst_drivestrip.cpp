/*
 * Tests TDriveSet, a QTabBar of drive tabs, against fixed drive tables. init installs a table with
 * A floppy, C fixed, D CD-ROM and H network drives, and cleanup puts back whatever table was
 * active before. The cases cover which tabs appear for a set of excluded drive kinds and that
 * SelectDrive matches letters exactly and emits clicked. Others check that RebuildTabs returns to
 * the remembered position and emits clicked even when nothing changed, that spoken tab names
 * follow new mount points, that a remembered position lost in a rebuild throws, and that the
 * active font marks only the selected tab.
 */
#include "browse/DriveSet.h"
#include "platform/fs/DriveTable.h"

#include <QSignalSpy>
#include <QTest>

using namespace sonavex;
using namespace sonavex::platform;

class TestDriveStrip : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void tabsPerExclusion_data();
    void tabsPerExclusion();
    void selectDriveIsExact();
    void refreshReselectsRememberedPosition();
    void unchangedTabsStillSpeakNewMounts();
    void lostPositionFails();
    void selectedTabIsBold();

private:
    static QStringList tabs(const QTabBar &bar);
    // Table replaced in init, restored in cleanup; tests that swap tables themselves rely on this
    // to undo the swap.
    std::unique_ptr<DriveTable> m_previous;
};

void TestDriveStrip::init()
{
    m_previous = setDriveTable(std::make_unique<FixedDriveTable>(QList<Drive>{
        {'A', dtFloppy, "/a", {}}, {'C', dtFixed, "/", {}}, {'D', dtCDROM, "/d", {}}, {'H', dtNetwork, "/h", {}}}));
}

void TestDriveStrip::cleanup()
{
    setDriveTable(std::move(m_previous));
}

QStringList TestDriveStrip::tabs(const QTabBar &bar)
{
    QStringList texts;
    for (int i = 0; i < bar.count(); ++i)
        texts << bar.tabText(i);
    return texts;
}

void TestDriveStrip::tabsPerExclusion_data()
{
    QTest::addColumn<QList<int>>("excluded");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("left strip") << QList<int>{dtFloppy, dtNetwork, dtRAM} << QStringList{"<C:>", "<D:>"};
    QTest::newRow("right strip") << QList<int>{dtFloppy} << QStringList{"<C:>", "<D:>", "<H:>"};
    QTest::newRow("nothing excluded") << QList<int>{} << QStringList{"<A:>", "<C:>", "<D:>", "<H:>"};
}

void TestDriveStrip::tabsPerExclusion()
{
    QFETCH(QList<int>, excluded);
    QFETCH(QStringList, expected);
    TDriveSet strip;
    TExcDrv kinds;
    // The excluded kinds are ORed into one TExcDrv set.
    for (int kind : excluded)
        kinds |= ExcDrv(kind);
    strip.setExcludeDrives(kinds);
    QCOMPARE(tabs(strip), expected);

    // Kinds 0 and 1 never get a tab.
    setDriveTable(std::make_unique<FixedDriveTable>(
        QList<Drive>{{'B', dtUnknown, "/b", {}}, {'C', dtFixed, "/", {}}, {'E', dtNoDrive, "/e", {}}}));
    strip.RebuildTabs();
    QCOMPARE(tabs(strip), QStringList{"<C:>"});
}

void TestDriveStrip::selectDriveIsExact()
{
    TDriveSet strip;
    QSignalSpy clicks(&strip, &TDriveSet::clicked);
    // Lower-case 'd' matches no tab, so C: stays current and no click is emitted. With the default
    // exclusions, index 0 is C: and index 1 is D:.
    strip.SelectDrive('d');
    QCOMPARE(strip.GetCurDisk(), QStringLiteral("C:"));
    QCOMPARE(clicks.count(), 0);
    strip.SelectDrive('D');
    QCOMPARE(strip.GetCurDisk(), QStringLiteral("D:"));
    // Selecting D: stores its index, 1, as the remembered position.
    QCOMPARE(strip.rememberedPosition(), 1);
    QCOMPARE(clicks.count(), 1);
    // A letter missing from the table leaves the selection on D:.
    strip.SelectDrive('Z');
    QCOMPARE(strip.GetCurDisk(), QStringLiteral("D:"));
}

void TestDriveStrip::refreshReselectsRememberedPosition()
{
    TDriveSet strip;
    strip.SelectDrive('C');
    strip.setCurrentIndex(1); // the user clicks <D:>
    // Changing the current tab directly does not update the remembered position, which stays 0.
    QCOMPARE(strip.rememberedPosition(), 0);
    QSignalSpy clicks(&strip, &TDriveSet::clicked);
    strip.RebuildTabs();
    // The rebuild goes back to the remembered index 0, C:, and emits clicked once.
    QCOMPARE(strip.GetCurDisk(), QStringLiteral("C:"));
    QCOMPARE(clicks.count(), 1);
    // Unchanged selection still announces itself.
    strip.RebuildTabs();
    QCOMPARE(clicks.count(), 2);
}

void TestDriveStrip::unchangedTabsStillSpeakNewMounts()
{
    TDriveSet strip;
    strip.setExcludeDrives({dtFloppy, dtNetwork, dtRAM});
    // The accessible name is "Drive", the letter with a colon, and the drive's folder.
    QCOMPARE(strip.accessibleTabName(1), QStringLiteral("Drive D: /d"));
    // The same letters and kinds, D: now mounted elsewhere: the tabs stay, their spoken names follow.
    setDriveTable(std::make_unique<FixedDriveTable>(
        QList<Drive>{{'C', dtFixed, "/", {}}, {'D', dtCDROM, "/media/disc", {}}}));
    strip.RebuildTabs();
    QCOMPARE(tabs(strip), (QStringList{"<C:>", "<D:>"}));
    QCOMPARE(strip.accessibleTabName(1), QStringLiteral("Drive D: /media/disc"));
}

void TestDriveStrip::lostPositionFails()
{
    TDriveSet strip;
    strip.setExcludeDrives({dtFloppy});
    // With only floppies excluded the tabs are C:, D:, H:, so H: is remembered as index 2.
    strip.SelectDrive('H');
    setDriveTable(std::make_unique<FixedDriveTable>(QList<Drive>{{'C', dtFixed, "/", {}}}));
    try {
        // The new table gives a single tab, so index 2 no longer exists and the rebuild throws
        // std::out_of_range.
        strip.RebuildTabs();
        QFAIL("no error");
    } catch (const std::out_of_range &error) {
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Tab index out of bounds"));
    }
    // The tabs are still rebuilt, but no drive is current and no tab is bold.
    QCOMPARE(tabs(strip), QStringList{"<C:>"});
    QCOMPARE(strip.GetCurDisk(), QString());
    QVERIFY(!strip.tabFont(0).bold());
    // Choosing the only tab selects it and raises the click.
    QSignalSpy clicks(&strip, &TDriveSet::clicked);
    strip.SelectDrive('C');
    QCOMPARE(strip.GetCurDisk(), QStringLiteral("C:"));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(strip.rememberedPosition(), 0);
}

void TestDriveStrip::selectedTabIsBold()
{
    TDriveSet strip;
    QFont active = strip.font();
    active.setPointSize(13);
    active.setBold(true);
    // Only the selected tab gets the active font, here bold at 13 points; tab 0 keeps a font that
    // is not bold.
    strip.setFontActive(active);
    strip.SelectDrive('D');
    QVERIFY(strip.tabFont(1).bold());
    QCOMPARE(strip.tabFont(1).pointSize(), 13);
    QVERIFY(!strip.tabFont(0).bold());
}

QTEST_MAIN(TestDriveStrip)
#include "tst_drivestrip.moc"
