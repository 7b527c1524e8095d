// The picture the desktop's player widget shows for a file.

#include "app/desktop/CoverArt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace sonavex;

// All files of all tests are made inside dir, which lasts as long as the test object, so each row
// works in a folder of its own.
class CoverArtTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // Creates missing parent folders. The path is returned even when the file could not be opened.
    QString touch(const QString &name, const QByteArray &content = "x")
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
        return path;
    }

private Q_SLOTS:
    void ownPictureIsCachedOnceByItsHash()
    {
        const QString song = touch("own/song.mp3");
        // A cover.jpg beside the song must lose to the embedded picture. The URL is expected to
        // point into the cache, not at this file.
        touch("own/cover.jpg"); // the file's own picture goes first
        const QString cache = dir.filePath("cache/covers");
        const tags::CoverPicture own{QByteArray("\x89PNG picture bytes"), "image/png"};

        const QUrl url = mpris::coverArtUrl(song, own, cache);
        QVERIFY(url.isLocalFile());
        const QString cached = url.toLocalFile();
        QCOMPARE(QFileInfo(cached).path(), cache);
        // The extension follows the picture's MIME type, image/png, not the song's folder.
        QVERIFY(cached.endsWith(".png"));
        QFile file(cached);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), own.data);
        file.close();

        // The same picture again: the same file, not written anew.
        const QDateTime written = QFileInfo(cached).lastModified();
        // The wait leaves room for a rewrite to change the modification time. A different song
        // with the same picture must get the same URL, and the cache must still hold one file.
        QTest::qWait(20);
        QCOMPARE(mpris::coverArtUrl(touch("other/song.flac"), own, cache), url);
        QCOMPARE(QFileInfo(cached).lastModified(), written);
        QCOMPARE(QDir(cache).entryList(QDir::Files).size(), 1);
    }

    // The rows fix the order cover, folder, front, with names matched in any letter case. A .png
    // loses even to front.jpg, and .gif or other names give no picture.
    void pictureBeside_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("shown"); // "" for none
        QTest::newRow("cover") << QStringList{"cover.jpg", "folder.jpg"} << "cover.jpg";
        QTest::newRow("any case") << QStringList{"FOLDER.JPG"} << "FOLDER.JPG";
        QTest::newRow("folder before front") << QStringList{"front.jpg", "Folder.jpg"} << "Folder.jpg";
        QTest::newRow("png last") << QStringList{"cover.png", "front.jpg"} << "front.jpg";
        QTest::newRow("none") << QStringList{"back.jpg", "cover.gif"} << "";
    }
    void pictureBeside()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, shown);
        // The row tag names the folder, so rows in the shared dir never see each other's pictures.
        const QString folder = QTest::currentDataTag();
        const QString song = touch(folder + "/song.ogg");
        for (const QString &name : files)
            touch(folder + '/' + name);
        // With an empty embedded picture, only files beside the song can be found.
        const QUrl url = mpris::coverArtUrl(song, {}, dir.filePath("cache"));
        QCOMPARE(url, shown.isEmpty() ? QUrl() : QUrl::fromLocalFile(dir.filePath(folder + '/' + shown)));
    }
};

QTEST_GUILESS_MAIN(CoverArtTest)
#include "tst_cover_art.moc"
