// Tags in the left file list: read on a worker for the rows shown, kept per
// path and modification time, shown in details and in hints.

#include "TagFixtures.h"
#include "browse/FileDetailsDelegate.h"
#include "browse/FileListBox.h"
#include "browse/TagCache.h"

#include <QFile>
#include <QHeaderView>
#include <QSignalSpy>
#include <QtTest>

#include <sys/stat.h>
#include <utime.h>

using namespace sonavex;
using tags::TrackTags;

namespace {

const TrackTags SongTags{"Song", "Band", "Record", 2, 2001, 0};

// Moves the file's modification time, so that a rewrite within the same
// clock tick still counts as a change.
void touchLater(const QString &path, int seconds)
{
    struct stat st {};
    QVERIFY(::stat(QFile::encodeName(path).constData(), &st) == 0);
    const utimbuf times{st.st_atime, st.st_mtime + seconds};
    QVERIFY(::utime(QFile::encodeName(path).constData(), &times) == 0);
}

} // namespace

class FileTagsTest : public QObject {
    Q_OBJECT
    TagFixtures fixtures;
    QTemporaryDir dir;

private Q_SLOTS:
    void initTestCase() { QVERIFY(fixtures.ready()); }

    void cacheReadsOnceAndAgainAfterAChange()
    {
        const QString path = dir.filePath("one.ogg");
        QVERIFY(fixtures.write(path, TagFixtures::Ogg, SongTags));
        TagCache cache;
        QSignalSpy read(&cache, &TagCache::tagsRead);
        QVERIFY(!cache.lookup(path));
        QVERIFY(read.wait());
        QCOMPARE(cache.lookup(path)->title, "Song");

        // Checked again after a re-read of the folder: unchanged, not read.
        cache.recheckAll();
        QCOMPARE(cache.lookup(path)->title, "Song");
        QVERIFY(!read.wait(300));
        QCOMPARE(read.size(), 1);

        // Changed: the old tags until the new ones are in.
        TrackTags renamed = SongTags;
        renamed.title = "Other";
        QVERIFY(fixtures.write(path, TagFixtures::Ogg, renamed));
        touchLater(path, 5);
        cache.recheckAll();
        QCOMPARE(cache.lookup(path)->title, "Song");
        QVERIFY(read.wait());
        QCOMPARE(cache.lookup(path)->title, "Other");
    }

    void tagHint_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("artist");
        QTest::addColumn<qint64>("lengthMs");
        QTest::addColumn<QString>("hint");
        QTest::newRow("all known") << "Song" << "Band" << qint64(187'400) << "Band - Song (3:07)";
        QTest::newRow("over an hour") << "Song" << "Band" << qint64(3'725'000) << "Band - Song (62:05)";
        QTest::newRow("no artist") << "Song" << "" << qint64(5'000) << "Song (0:05)";
        QTest::newRow("no length") << "Song" << "Band" << qint64(0) << "Band - Song";
        QTest::newRow("no title") << "" << "Band" << qint64(5'000) << "";
    }
    void tagHint()
    {
        QFETCH(QString, title);
        QFETCH(QString, artist);
        QFETCH(qint64, lengthMs);
        QFETCH(QString, hint);
        QCOMPARE(FileListModel::tagHint({title, artist, {}, 0, 0, lengthMs}), hint);
    }

    // A folder of many files lists at once; only the rows on screen are
    // read, in details and for a hint, and their texts fill in.
    void detailsReadOnlyTheRowsShown()
    {
        QTemporaryDir many;
        for (int i = 0; i < 300; ++i)
            QVERIFY(QFile::copy(dir.filePath("one.ogg"), many.filePath(QStringLiteral("%1.ogg").arg(i, 3, 10, QChar(u'0')))));
        QVERIFY(fixtures.write(many.filePath("000.ogg"), TagFixtures::Ogg, SongTags));

        FileListBox list;
        TagCache cache;
        list.setTagCache(&cache);
        list.resize(400, 200);
        list.setDirectory(many.path());
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QCOMPARE(list.count(), 300);
        QTest::qWait(200);
        QCOMPARE(cache.size(), 0); // the plain list reads no tags

        list.setDetails(true);
        QVERIFY(list.detailsHeader()->isVisible());
        QCOMPARE(list.detailsHeader()->count(), FileDetailsDelegate::columnTitles().size());
        QTRY_COMPARE(list.model()->index(0, 0).data(FileListModel::ArtistRole).toString(), "Band");
        QCOMPARE(list.model()->index(0, 0).data(FileListModel::TitleRole).toString(), "Song");
        QCOMPARE(list.model()->index(0, 0).data(FileListModel::AlbumRole).toString(), "Record");
        QVERIFY(list.model()->index(0, 0).data(FileListModel::LengthRole).toString().contains(':'));
        QVERIFY(list.model()->index(0, 0).data(Qt::ToolTipRole).toString().startsWith("Band - Song ("));
        QCOMPARE(list.itemText(0), "000.ogg"); // sorted and named as before
        QVERIFY2(cache.size() < 60, qPrintable(QString::number(cache.size())));

        list.setDetails(false);
        QVERIFY(list.detailsHeader()->isHidden());
    }

    void listWithoutCacheShowsNames()
    {
        FileListBox list;
        list.setDirectory(dir.path());
        list.setDetails(true);
        const QModelIndex first = list.model()->index(0, 0);
        QCOMPARE(first.data(Qt::ToolTipRole).toString(), list.itemText(0));
        QVERIFY(first.data(FileListModel::TitleRole).toString().isEmpty());
    }
};

QTEST_MAIN(FileTagsTest)
#include "tst_file_tags.moc"
