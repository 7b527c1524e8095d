// Video drawn by the X video sink straight into the display window (X11 only;
// ctest runs this on a private Xvfb).

#include "platform/media/engine/GstMediaDevice.h"
#include "platform/media/engine/GstRuntime.h"
#include "platform/media/engine/OverlayVideoOutput.h"
#include "platform/media/engine/VideoOutput.h"
#include "platform/media/engine/VideoSurface.h"

#include "MediaFixtures.h"
#include "SkipOrFail.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

using namespace sonavex::media;

namespace {

// What the X server shows in `window`, child windows drawn by the sink included.
QColor screenPixel(QWidget &window, int x, int y)
{
    return window.screen()->grabWindow(window.winId(), x, y, 1, 1).toImage().pixelColor(0, 0);
}

// Whether the top-left corner of a picture `width` wide is at `origin`:
// videotestsrc's seven bars start with light grey and yellow.
bool showsPicture(QWidget &window, QPoint origin, int width = 160)
{
    const QColor grey = screenPixel(window, origin.x() + 2, origin.y() + 2);
    const QColor yellow = screenPixel(window, origin.x() + width / 7 + 8, origin.y() + 2);
    return grey.lightness() > 150 && grey.saturation() < 30 && yellow.red() > 150 && yellow.green() > 150
        && yellow.blue() < 100;
}

// Top-level windows mapped on the screen: a sink that opened a window of its
// own would add one.
int viewableTopLevels()
{
    auto *c = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    int viewable = 0;
    xcb_window_t *children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        auto *attributes = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr);
        viewable += attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
    }
    std::free(tree);
    return viewable;
}

// There is no window manager: windows stay where they are put.
std::unique_ptr<QWidget> shownWindow(QSize size, QPoint at = {0, 0})
{
    auto window = std::make_unique<QWidget>();
    window->setGeometry(QRect(at, size));
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}

} // namespace

class TestVideoOverlay : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { m_fixtures.reset(); }
    void x11PicksTheSink();
    void pictureAtItsPlaceBlackAround();
    void followsTheDisplayWindow();
    void survivesTheWindowGoing();
    void placedAboveWhatCameSince();
    void fullScreenFitsThePicture_data();
    void fullScreenFitsThePicture();

private:
    std::unique_ptr<MediaFixtures> m_fixtures;
};

void TestVideoOverlay::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        SKIP_OR_FAIL("needs an X server");
    m_fixtures = std::make_unique<MediaFixtures>();
    QVERIFY(m_fixtures->ready());
    QVERIFY2(x11VideoSink(), "no X video sink opens on this display");
}

void TestVideoOverlay::x11PicksTheSink()
{
    QVERIFY(dynamic_cast<OverlayVideoOutput *>(makeVideoOutput().get()));
}

// Natural size at the rectangle's left and top, black around it, cut by a
// smaller window; no frame through Qt and no window of the sink's own.
void TestVideoOverlay::pictureAtItsPlaceBlackAround()
{
    auto window = shownWindow(QSize(400, 300));
    QVERIFY(window);
    const int topLevels = viewableTopLevels();
    GstMediaDevice device;
    QCOMPARE(device.setDisplayWindow(window.get()), 0);
    QCOMPARE(device.open(m_fixtures->path(QStringLiteral("clip.avi")), QString()), 0);
    QCOMPARE(device.setDisplayRect(QRect(20, 10, 0, 0)), 0);
    QTRY_VERIFY(showsPicture(*window, {20, 10}));
    QTRY_COMPARE(screenPixel(*window, 10, 5), QColor(Qt::black));
    QCOMPARE(screenPixel(*window, 20 + 160 + 5, 10 + 120 + 5), QColor(Qt::black));
    QVERIFY(!window->findChild<VideoSurface *>());

    QCOMPARE(device.play(), 0);
    QTRY_VERIFY(device.position() > 200);
    QCOMPARE(viewableTopLevels(), topLevels);

    window->resize(100, 80);
    QTRY_VERIFY(showsPicture(*window, {20, 10}));
    window->resize(500, 400);
    QTRY_COMPARE(screenPixel(*window, 490, 390), QColor(Qt::black));
    QVERIFY(showsPicture(*window, {20, 10}));
    QCOMPARE(device.setDisplayRect(QRect(0, 0, 0, 0)), 0);
    QTRY_COMPARE(screenPixel(*window, 170, 5), QColor(Qt::black));
    QTRY_VERIFY(showsPicture(*window, {0, 0}));
}

// Video moves between display windows, as between the video window and the
// view panel; closing leaves nothing shown.
void TestVideoOverlay::followsTheDisplayWindow()
{
    auto first = shownWindow(QSize(200, 150));
    auto second = shownWindow(QSize(200, 150), QPoint(300, 0));
    QVERIFY(first && second);
    GstMediaDevice device;
    QCOMPARE(device.setDisplayWindow(first.get()), 0);
    QCOMPARE(device.open(m_fixtures->path(QStringLiteral("clip.avi")), QString()), 0);
    QTRY_VERIFY(showsPicture(*first, {0, 0}));

    QCOMPARE(device.setDisplayWindow(second.get()), 0);
    QTRY_VERIFY(showsPicture(*second, {0, 0}));
    QTRY_VERIFY(!showsPicture(*first, {0, 0}));

    QCOMPARE(device.setDisplayWindow(first.get()), 0);
    QTRY_VERIFY(showsPicture(*first, {0, 0}));
    QCOMPARE(device.close(), 0);
    QTRY_VERIFY(!showsPicture(*first, {0, 0}));
}

// A display window destroyed while the sink draws into it: playback goes on,
// and a new window shows the picture again.
void TestVideoOverlay::survivesTheWindowGoing()
{
    auto window = shownWindow(QSize(200, 150));
    QVERIFY(window);
    GstMediaDevice device;
    QCOMPARE(device.setDisplayWindow(window.get()), 0);
    QCOMPARE(device.open(m_fixtures->path(QStringLiteral("clip.mpg")), QString()), 0);
    QCOMPARE(device.play(), 0);
    QTRY_VERIFY(device.position() > 100);
    window.reset();
    const qint64 before = device.position();
    QTRY_VERIFY(device.position() > before + 300);

    auto next = shownWindow(QSize(400, 300));
    QVERIFY(next);
    QCOMPARE(device.setDisplayWindow(next.get()), 0);
    QTRY_VERIFY(showsPicture(*next, {0, 0}, 352));
    QCOMPARE(device.close(), 0);
}

// A sibling raised over the video between two items (the GIF player beside
// the video in the view panel) does not hide the next video.
void TestVideoOverlay::placedAboveWhatCameSince()
{
    auto window = shownWindow(QSize(200, 150));
    QVERIFY(window);
    GstMediaDevice device;
    QCOMPARE(device.setDisplayWindow(window.get()), 0);
    QCOMPARE(device.open(m_fixtures->path(QStringLiteral("clip.avi")), QString()), 0);
    QTRY_VERIFY(showsPicture(*window, {0, 0}));
    QCOMPARE(device.close(), 0);

    auto *gif = new QWidget(window.get());
    gif->setAutoFillBackground(true);
    gif->setPalette(QPalette(Qt::red));
    gif->setGeometry(window->rect());
    gif->show();
    gif->raise();
    QTRY_COMPARE(screenPixel(*window, 5, 5), QColor(Qt::red));

    QCOMPARE(device.open(m_fixtures->path(QStringLiteral("clip.avi")), QString()), 0);
    QTRY_VERIFY(showsPicture(*window, {0, 0}));
    QCOMPARE(device.close(), 0);
}

void TestVideoOverlay::fullScreenFitsThePicture_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QRect>("fitted");
    QTest::addColumn<QPoint>("bar");
    QTest::addColumn<bool>("paused");
    // The clip is 352 x 288.
    QTest::newRow("wider than the picture") << QSize(500, 200) << QRect(128, 0, 244, 200) << QPoint(60, 100) << false;
    QTest::newRow("taller than the picture") << QSize(300, 400) << QRect(0, 77, 300, 245) << QPoint(150, 30) << false;
    QTest::newRow("paused") << QSize(500, 200) << QRect(128, 0, 244, 200) << QPoint(60, 100) << true;
}

// In full screen the sink's pictures are scaled to fit, aspect kept, centred
// on black, even where the sink cannot scale; out of it they are back at
// their own size.
void TestVideoOverlay::fullScreenFitsThePicture()
{
    QFETCH(QSize, window);
    QFETCH(QRect, fitted);
    QFETCH(QPoint, bar);
    QFETCH(bool, paused);
    auto shown = shownWindow(window);
    QVERIFY(shown);
    GstMediaDevice device;
    QCOMPARE(device.setDisplayWindow(shown.get()), 0);
    QCOMPARE(device.open(m_fixtures->path(QStringLiteral("clip.mpg")), QString()), 0);
    QCOMPARE(device.play(), 0);
    QTRY_VERIFY(showsPicture(*shown, {0, 0}, 352));
    if (paused)
        QCOMPARE(device.pause(), 0);

    QCOMPARE(device.setFitToWindow(true), 0);
    QTRY_VERIFY(showsPicture(*shown, fitted.topLeft(), fitted.width()));
    QTRY_COMPARE(screenPixel(*shown, bar.x(), bar.y()), QColor(Qt::black));
    const QPoint otherBar(window.width() - 1 - bar.x(), window.height() - 1 - bar.y());
    QTRY_COMPARE(screenPixel(*shown, otherBar.x(), otherBar.y()), QColor(Qt::black));

    QCOMPARE(device.setFitToWindow(false), 0);
    QTRY_VERIFY(showsPicture(*shown, {0, 0}, 352));
    QCOMPARE(device.close(), 0);
}

QTEST_MAIN(TestVideoOverlay)
#include "tst_videooverlay.moc"
