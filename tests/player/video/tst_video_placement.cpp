// Where an opened video is drawn, and the video window itself.
#include "player/FakeMediaDevice.h"

#include "core/settings/Settings.h"
#include "player/video/AviWin.h"
#include "player/video/VideoPlacement.h"

#include <QLabel>
#include <QTabWidget>
#include <QTest>

using namespace sonavex;
using namespace sonavex::test;

namespace {

// A video device of 320x240 that remembers where it was told to draw.
class VideoDevice : public FakeMediaDevice {
public:
    // Holds the last window the device was told to draw into, so a test can see which surface the
    // placement chose.
    QWidget *window = nullptr;
    // Counts setDisplayRect calls, so a test can check that a single resize puts exactly one
    // rectangle.
    int rectsPut = 0;
    // Starts non-empty, so a later QRect(0, 0, 0, 0) proves that a rectangle was really put.
    QRect rect{1, 1, 5, 5};
    media::MediaError setDisplayWindow(QWidget *w) override
    {
        window = w;
        return media::NoError;
    }
    media::MediaError setDisplayRect(const QRect &r) override
    {
        rect = r;
        ++rectsPut;
        return media::NoError;
    }
    media::MediaError setFitToWindow(bool on) override
    {
        fit = on;
        return media::NoError;
    }
    bool fit = false;
    // Keeps the top-left of the last rectangle put but always reports the natural 320x240, so a
    // zero rectangle comes back as the video at the origin.
    QRect displayRect() const override { return QRect(rect.topLeft(), QSize(320, 240)); }
    QSize naturalSize() const override { return {320, 240}; }
    bool isOpen() const override { return true; }
    media::Capabilities capabilities() const override { return {true, false, true, true, "AVIVideo"}; }
};

} // namespace

class TestVideoPlacement : public QObject {
    Q_OBJECT
private slots:
    void videoWindowAtNaturalSize();
    void alwaysVideoPanel();
    void resizeKeepsNaturalSizeAtOrigin();
    void videoWindowDoesNotKeepTheProgramAlive();
    void fullScreenAndBack();
};

// Members are built in order, so placement gets fully constructed pages and window; the two tab
// sheets are added only afterwards, in the constructor body.
struct Rig {
    Settings settings;
    VideoDevice device;
    QWidget main;
    QTabWidget page2{&main};
    QWidget *tabSheet1 = new QWidget;
    QWidget *tabSheet3 = new QWidget;
    QLabel *panel7 = new QLabel("- view -", tabSheet3);
    TAviWin window{40, 50};
    VideoPlacement placement{settings, device,
                             {.rightPages = &page2, .videoPage = tabSheet3, .viewPanel = panel7, .videoWindow = &window,
                              .mainWindow = &main}};
    Rig()
    {
        page2.addTab(tabSheet1, "Right");
        page2.addTab(tabSheet3, "Video frame");
    }
};

void TestVideoPlacement::videoWindowAtNaturalSize()
{
    Rig rig;
    QCOMPARE(rig.window.pos(), QPoint(40, 50));
    // The device already draws into Panel1 once the placement is built, before any video is
    // placed.
    QCOMPARE(rig.device.window, rig.window.Panel1); // the first display window
    rig.placement.placeVideo("/media/clips/Dance Clip.avi");
    QCOMPARE(rig.window.windowTitle(), "Dance Clip.avi");
    QCOMPARE(rig.window.size(), QSize(320, 240));
    QVERIFY(rig.window.isVisible());
    QVERIFY(rig.window.windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(rig.device.window, rig.window.Panel1);
    // A zero rectangle is what the placement puts for natural size at the origin, replacing the
    // fake's starting 1,1,5,5.
    QCOMPARE(rig.device.rect, QRect(0, 0, 0, 0));
    // The separate window leaves the right pages on their first tab.
    QCOMPARE(rig.page2.currentWidget(), rig.tabSheet1);

    rig.placement.hideVideoWindow();
    QVERIFY(!rig.window.isVisible());
}

void TestVideoPlacement::alwaysVideoPanel()
{
    Rig rig;
    rig.placement.placeVideo("/a/one.avi");
    // AlwaysVideoPanel is read again at each placeVideo, so changing it between the two calls
    // affects only the second.
    rig.settings.AlwaysVideoPanel = true;
    rig.placement.placeVideo("/a/two.mpg");
    QCOMPARE(rig.device.window, rig.panel7);
    QCOMPARE(rig.device.rect, QRect(0, 0, 0, 0));
    QCOMPARE(rig.page2.currentWidget(), rig.tabSheet3);
    QVERIFY(!rig.window.isVisible());
    // The panel path does not retitle the video window, so it keeps the first clip's name.
    QCOMPARE(rig.window.windowTitle(), "one.avi");
}

void TestVideoPlacement::resizeKeepsNaturalSizeAtOrigin()
{
    Rig rig;
    rig.placement.placeVideo("/a/one.avi");
    // Sets a rectangle no placement would put, so the check below shows that the resize put a new
    // one.
    rig.device.rect = QRect(7, 7, 9, 9);
    const int before = rig.device.rectsPut;
    rig.window.resize(500, 100);
    QCOMPARE(rig.device.rectsPut, before + 1);
    QCOMPARE(rig.device.rect, QRect(0, 0, 0, 0));
}

void TestVideoPlacement::videoWindowDoesNotKeepTheProgramAlive()
{
    TAviWin window(0, 0);
    // With WA_QuitOnClose off, closing the video window does not end the program even when it is
    // the last window shown.
    QVERIFY(!window.testAttribute(Qt::WA_QuitOnClose));
    QCOMPARE(window.size(), TAviWin::DesignSize);
}

// Double click or F switch full screen on and off, Esc leaves it; the device
// fills the window meanwhile, and the next item of the film stays there.
void TestVideoPlacement::fullScreenAndBack()
{
    Rig rig;
    rig.placement.placeVideo("/a/one.avi");
    // Double click and full screen need a window that is on screen, so the test waits until it is
    // exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
    QTest::mouseDClick(rig.window.Panel1, Qt::LeftButton);
    QVERIFY(rig.window.isFullScreen());
    QVERIFY(rig.device.fit);
    QTest::keyClick(&rig.window, Qt::Key_Escape);
    QVERIFY(!rig.window.isFullScreen());
    QVERIFY(!rig.device.fit);

    QTest::keyClick(&rig.window, Qt::Key_F);
    QVERIFY(rig.window.isFullScreen());
    // A new video placed during full screen keeps the window full screen and the device fitting
    // it.
    rig.placement.placeVideo("/a/two.avi");
    QVERIFY(rig.window.isFullScreen());
    QVERIFY(rig.device.fit);
    QTest::keyClick(&rig.window, Qt::Key_F);
    QVERIFY(!rig.window.isFullScreen());
    QVERIFY(!rig.device.fit);
    // On leaving full screen the window goes back to the video's natural 320x240.
    QCOMPARE(rig.window.size(), QSize(320, 240));
}

QTEST_MAIN(TestVideoPlacement)
#include "tst_video_placement.moc"
