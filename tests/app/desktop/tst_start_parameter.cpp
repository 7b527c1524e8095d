// What a command-line parameter opens.

#include "app/StartParameter.h"
#include "player/MediaKind.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

using namespace sonavex;

// Registers the enum as a metatype so it can be a test data column and be read back with QFETCH.
Q_DECLARE_METATYPE(sonavex::StartParameter::Kind)

class StartParameterTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Rows write "@" for this folder; kinds() swaps in its encoded bytes before parsing.
    QString root;

private Q_SLOTS:
    // Lays out the tree once for every row: music/live as a nested folder, elsewhere as the
    // current folder, and files whose kind the rows expect to be told apart.
    void initTestCase()
    {
        root = dir.path();
        QDir().mkpath(root + "/music/live");
        QDir().mkpath(root + "/elsewhere");
        // The files are created empty. Rows still expect media files to be recognised, so contents
        // play no part in the kind.
        for (const char *name : {"/music/song.FLAC", "/music/clip.webm", "/music/old.mp2", "/music/notes.txt"}) {
            QFile file(root + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // A name that is not UTF-8.
        const QByteArray raw = QFile::encodeName(root) + "/music/b\xe9n.wav";
        // Made with POSIX open on raw bytes, because the name must hold the byte 0xE9 on its own,
        // which QString-based file APIs would re-encode.
        const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
    }

    void kinds_data()
    {
        QTest::addColumn<QByteArray>("parameter");
        QTest::addColumn<StartParameter::Kind>("kind");
        QTest::addColumn<QString>("startFolder"); // below the test folder; "" for the current folder

        QTest::newRow("absolute folder") << QByteArray("@/music/live") << StartParameter::Folder << "/music/live";
        QTest::newRow("relative folder") << QByteArray("../music") << StartParameter::Folder << "/music";
        // "." resolves against the current folder, root/elsewhere, so that is the start folder.
        QTest::newRow("current folder") << QByteArray(".") << StartParameter::Folder << "/elsewhere";
        QTest::newRow("media file, modern") << QByteArray("../music/song.FLAC") << StartParameter::MediaFile
                                            << "/music";
        QTest::newRow("media file by *.mp?") << QByteArray("@/music/old.mp2") << StartParameter::MediaFile
                                             << "/music";
        QTest::newRow("media file, not UTF-8") << QByteArray("@/music/b\xe9n.wav") << StartParameter::MediaFile
                                               << "/music";
        // For these rows an empty startFolder means startFolder(current) must hand back the
        // current folder unchanged.
        QTest::newRow("other file") << QByteArray("@/music/notes.txt") << StartParameter::Other << "";
        QTest::newRow("missing") << QByteArray("@/music/gone.wav") << StartParameter::Other << "";
        QTest::newRow("an option") << QByteArray("--fullscreen") << StartParameter::Other << "";
        QTest::newRow("empty") << QByteArray("") << StartParameter::Other << "";
    }
    void kinds()
    {
        QFETCH(QByteArray, parameter);
        QFETCH(StartParameter::Kind, kind);
        QFETCH(QString, startFolder);
        // For example, "@/music/live" becomes root + "/music/live". Relative rows such as
        // "../music" resolve against root/elsewhere and yield root/music.
        parameter.replace("@", QFile::encodeName(root));
        const QString current = root + "/elsewhere";
        // Every row passes a trailing "second" argument, so the expected results must hold with
        // more than one parameter present.
        const StartParameter p = readStartParameter({"sonavex", parameter, "second"}, current);
        QCOMPARE(p.kind, kind);
        QCOMPARE(p.startFolder(current), startFolder.isEmpty() ? current : root + startFolder);
        if (kind == StartParameter::MediaFile)
            QVERIFY(QFile::exists(p.path) || p.path.contains(QChar(0xDCE9)));
    }

    // "Open with Sonavex" on any name of any type the desktop entry claims
    // plays it (sound, video) or shows it (picture). The names are every
    // suffix the desktop's MIME database gives each type.
    void launcherTypesOpen_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("suffix");
        // Aliases hardly seen on files of today, left out rather than
        // guessed at ("ass" are subtitles the database files under AAC).
        const QStringList rareAliases{"mpga", "f4a", "adts", "ass", "avf", "divx", "mpe",
                                      "f4v", "lrv", "moov", "qtvr", "dib"};
        // Reads the desktop entry named by DESKTOP_ENTRY_FILE. mid(9) skips the 9 characters of
        // "MimeType=", and if several such lines exist, the last one wins.
        QFile entry(QStringLiteral(DESKTOP_ENTRY_FILE));
        QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList types;
        for (const QByteArray &line : entry.readAll().split('\n')) {
            if (line.startsWith("MimeType="))
                types = QString::fromUtf8(line.mid(9)).split(u';', Qt::SkipEmptyParts);
        }
        // Fails when the entry has no MimeType line, so an empty row set cannot pass silently.
        QVERIFY(!types.isEmpty());
        const QMimeDatabase db;
        for (const QString &type : types) {
            const QMimeType mime = db.mimeTypeForName(type);
            QVERIFY2(mime.isValid(), qPrintable(type));
            // A type's preferred suffix may not be filtered out, so every listed type keeps at
            // least one row.
            QVERIFY2(!rareAliases.contains(mime.preferredSuffix()), qPrintable(type));
            for (const QString &suffix : mime.suffixes()) {
                if (!rareAliases.contains(suffix))
                    QTest::addRow("%s %s", qPrintable(type), qPrintable(suffix)) << type << suffix;
            }
        }
    }
    void launcherTypesOpen()
    {
        QFETCH(QString, type);
        QFETCH(QString, suffix);
        // Each row makes its own empty sample.<suffix> file and removes it at the end, so rows do
        // not see each other's files.
        const QString path = root + "/music/sample." + suffix;
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const StartParameter p = readStartParameter({"sonavex", QFile::encodeName(path)}, root);
        QCOMPARE(p.kind, StartParameter::MediaFile);
        const MediaKind kind = mediaKind(p.path);
        if (type.startsWith(u"image/")) {
            QCOMPARE(kind, mkPicture);
            const QString ext = upperExtension(p.path);
            // For picture extensions the program claims to read, Qt must have a reader. mid(1)
            // drops the leading character, so for example ".PNG" becomes "png" for the lookup.
            if (isReadablePictureExtension(ext))
                QVERIFY(QImageReader::supportedImageFormats().contains(ext.mid(1).toLower().toLatin1()));
        } else {
            QVERIFY(kind == mkSound || kind == mkVideo);
        }
        QFile::remove(path);
    }

    void noParameter()
    {
        // With only the program name, the kind is NoParameter and the start folder is just the
        // folder passed in.
        const StartParameter p = readStartParameter({"sonavex"}, "/here");
        QCOMPARE(p.kind, StartParameter::NoParameter);
        QCOMPARE(p.startFolder("/here"), "/here");
    }
};

QTEST_GUILESS_MAIN(StartParameterTest)
#include "tst_start_parameter.moc"
