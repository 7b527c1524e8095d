// Broken files in the left list, played with the GStreamer device: each is
// skipped (or what it holds is played), the player never waits on it and
// goes on to the good file after it.

#include "GstPlayerRig.h"
#include "SkipOrFail.h"
#include "Unprivileged.h"
#include "platform/media/MediaFixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

using namespace sonavex;

namespace {

enum class Broken { Truncated, Empty, Folder, Fifo, Vanished, Unreadable };

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

Q_DECLARE_METATYPE(Broken)

class TestBadMedia : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void brokenItemIsPassedOver_data();
    void brokenItemIsPassedOver();

private:
    std::unique_ptr<MediaFixtures> m_fixtures;
};

void TestBadMedia::initTestCase()
{
    m_fixtures = std::make_unique<MediaFixtures>();
    if (!m_fixtures->ready())
        SKIP_OR_FAIL("sox or a GStreamer encoder is missing: cannot make the fixtures");
}

void TestBadMedia::brokenItemIsPassedOver_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Broken>("broken");
    QTest::addColumn<QString>("fixture"); // cut to a third for Truncated
    QTest::newRow("truncated WAV") << "a.wav" << Broken::Truncated << "tone.wav";
    QTest::newRow("truncated MP3") << "a.mp3" << Broken::Truncated << "tone.mp3";
    QTest::newRow("truncated FLAC") << "a.flac" << Broken::Truncated << "tone.flac";
    QTest::newRow("truncated MP4") << "a.m4a" << Broken::Truncated << "tone.m4a";
    QTest::newRow("zero length") << "a.wav" << Broken::Empty << QString();
    QTest::newRow("a folder named x.wav") << "x.wav" << Broken::Folder << QString();
    QTest::newRow("a FIFO named y.mp3") << "y.mp3" << Broken::Fifo << QString();
    QTest::newRow("gone between selection and open") << "a.wav" << Broken::Vanished << QString();
    QTest::newRow("unreadable") << "a.wav" << Broken::Unreadable << QString();
}

void TestBadMedia::brokenItemIsPassedOver()
{
    QFETCH(QString, name);
    QFETCH(Broken, broken);
    QFETCH(QString, fixture);
    if (broken == Broken::Unreadable && RAN_AS_UNPRIVILEGED_USER())
        return;

    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    const QByteArray bytes = fixture.isEmpty() ? QByteArray() : readAll(m_fixtures->path(fixture));
    switch (broken) {
    case Broken::Folder:
        QVERIFY(QDir().mkdir(path));
        break;
    case Broken::Fifo:
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
        break;
    case Broken::Truncated:
    case Broken::Empty:
    case Broken::Vanished:
    case Broken::Unreadable: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes.left(bytes.size() / 3));
        if (broken == Broken::Unreadable)
            QVERIFY(file.setPermissions(QFileDevice::Permissions()));
        break;
    }
    }
    QVERIFY(QFile::copy(m_fixtures->path("tone.wav"), dir.filePath("z.wav")));

    test::GstPlayerRig r(dir.path(), "*.wav;*.mp3;*.flac;*.m4a");
    r.start();

    r.files.setItemIndex(0);
    if (broken == Broken::Vanished) {
        // Selected while it was there; gone before the delayed open.
        QCOMPARE(r.parts.label.text(), "Wait...");
        QVERIFY(QFile::remove(path));
    }

    // The good file plays to its end; a cut file may play what it holds first.
    QTRY_VERIFY_WITH_TIMEOUT(!r.playing.isEmpty() && r.playing.last().contains("z.wav") && r.atTheEnd(), 20000);
    QCOMPARE(r.files.itemIndex(), r.files.count() - 1);
    if (broken != Broken::Truncated)
        QCOMPARE(r.playing.size(), 1);
}

QTEST_MAIN(TestBadMedia)
#include "tst_bad_media.moc"
