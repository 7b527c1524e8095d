// The picture view as the player uses it: what each kind shows, what stays
// shown when a file fails, and the caption line.
#include "PictureFixtures.h"

#include "core/settings/Settings.h"
#include "player/picture/GifAnimator.h"
#include "player/picture/ImageView.h"
#include "player/picture/PictureView.h"

#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace sonavex;
using namespace sonavex::test;

namespace {

struct ViewRig {
    QTemporaryDir dir;
    Settings settings;
    QTabWidget page2;
    QWidget *tabSheet1 = new QWidget;
    QWidget *tabSheet3 = new QWidget;
    TImage *image = new TImage(tabSheet3);
    TRxGIFAnimator *gif = new TRxGIFAnimator(tabSheet3);
    PictureView view{settings, {.rightPages = &page2, .videoPage = tabSheet3, .pictureImage = image, .gifAnimator = gif}};

    ViewRig()
    {
        settings.Centered = true;
        settings.IncrementalDisplay = true;
        page2.addTab(tabSheet1, "Right");
        page2.addTab(tabSheet3, "Video frame");
        page2.resize(300, 200);
        image->resize(300, 180);
        gif->resize(300, 180);
        gif->hide();
        view.applyImageOptions();
        page2.show();
    }

    QString file(const QString &name, const QByteArray &data)
    {
        const QString path = dir.filePath(name);
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(data);
        return path;
    }

    // The caption line with the folder left out.
    QString show(const QString &name, const QByteArray &data)
    {
        return view.showPicture(file(name, data)).replace(dir.path() + "/", QString());
    }
};

} // namespace

class TestPictureView : public QObject {
    Q_OBJECT
private slots:
    void captionLine_data();
    void captionLine();
    void failureKeepsOrEmpties_data();
    void failureKeepsOrEmpties();
    void iconStretchesAndStretchReturns();
    void gifAnimatesAtItsDelays();
};

void TestPictureView::captionLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("caption");
    QTest::newRow("colour jpeg") << "a.jpg" << jpegFile(640, 480) << "File: a.jpg (640x480 - 16M-24bit)";
    QTest::newRow("grey jpeg") << "b.JPG" << jpegFile(31, 7, true) << "File: b.JPG (31x7 - 256)";
    QTest::newRow("4-bit bitmap") << "c.bmp" << bmpFile(13, 5, 4) << "File: c.bmp (13x5 - 16)";
    QTest::newRow("icon") << "d.ico" << icoFile(16) << "File: d.ico (16x16 - *)";
    QTest::newRow("metafile") << "e.wmf" << wmfFile({}, QRect(0, 0, 1440, 960), 1440) << "File: e.wmf (96x64 - *)";
    QTest::newRow("gif") << "f.gif" << gifFile({0, 0}, 5, 2) << "File: f.gif (5x2 - *)";
}

void TestPictureView::captionLine()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, data);
    QFETCH(QString, caption);
    ViewRig rig;
    rig.page2.setCurrentIndex(0);
    QCOMPARE(rig.show(name, data), caption);
    QCOMPARE(rig.page2.currentWidget(), rig.tabSheet3);
    const bool gif = name.endsWith(".gif");
    QCOMPARE(rig.gif->isVisible(), gif);
    QCOMPARE(rig.image->isVisible(), !gif);
}

void TestPictureView::failureKeepsOrEmpties_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("imageKept");
    // After a 4-bit 13x5 bitmap, a file of each kind that cannot be shown:
    // the bitmap stays on screen, except that a metafile empties the view
    // and a GIF shows its empty player; the caption names the new file at
    // 0x0 whatever stays, never the old picture's size under the new name.
    const QByteArray junk("\x01\x02 no picture here");
    QTest::newRow("jpeg") << "x.jpg" << junk << true;
    QTest::newRow("bitmap") << "x.bmp" << junk << true;
    QTest::newRow("icon") << "x.ico" << junk << true;
    QTest::newRow("metafile") << "x.wmf" << junk << false;
    QTest::newRow("gif") << "x.gif" << junk << true;
    QTest::newRow("jpeg too large") << "x.jpg" << withJpegSize(jpegFile(8, 8), 60000, 60000) << true;
}

void TestPictureView::failureKeepsOrEmpties()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, data);
    QFETCH(bool, imageKept);
    for (const bool missing : {false, true}) {
        ViewRig rig;
        rig.show("first.bmp", bmpFile(13, 5, 4));
        const QString path = rig.dir.filePath(name);
        if (!missing)
            rig.file(name, data);
        QCOMPARE(rig.view.showPicture(path).replace(rig.dir.path() + "/", QString()),
                 QStringLiteral("File: %1 (0x0 - *)").arg(name));
        QCOMPARE(rig.image->picture().size(), imageKept ? QSize(13, 5) : QSize(0, 0));
    }
}

void TestPictureView::iconStretchesAndStretchReturns()
{
    ViewRig rig;
    rig.settings.Stretch = false;
    rig.show("i.ico", icoFile(16));
    QVERIFY(rig.image->stretch());
    rig.show("j.bmp", bmpFile(3, 3, 24));
    QVERIFY(!rig.image->stretch());
}

void TestPictureView::gifAnimatesAtItsDelays()
{
    ViewRig rig;
    rig.show("g.gif", gifFile({0, 4}));
    QVERIFY(rig.gif->animating());
    QCOMPARE(rig.gif->frames().currentDelay(), 100);
    rig.gif->frameTimerTick();
    QCOMPARE(rig.gif->frames().currentIndex(), 1);
    QCOMPARE(rig.gif->frames().currentDelay(), 40);
    rig.gif->frameTimerTick();
    QCOMPARE(rig.gif->frames().currentIndex(), 0);

    // Hidden (another page in front) it does not animate; shown again it does.
    rig.page2.setCurrentIndex(0);
    QVERIFY(!rig.gif->animating());
    rig.page2.setCurrentIndex(1);
    QVERIFY(rig.gif->animating());

    // A still GIF has no timer; a picture after it hides the GIF player.
    rig.show("h.gif", gifFile({0}));
    QVERIFY(!rig.gif->animating());
    rig.show("k.bmp", bmpFile(2, 2, 8));
    QVERIFY(!rig.gif->isVisible());
}

QTEST_MAIN(TestPictureView)
#include "tst_picture_view.moc"
