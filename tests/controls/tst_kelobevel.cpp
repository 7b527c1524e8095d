/*
 * Tests TKeloBevel: its defaults, whether mouse events still reach a child label, the range of its
 * rounding values, and how each shape and style paints. In shapes, each bevel is rendered onto a
 * green image, and the listed pixels are checked as the top-left colour, the bottom-right colour
 * or unpainted. Which of color1 and color2 is the top-left colour depends on the style.
 */
#include "controls/ExLabel.h"
#include "controls/KeloBevel.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

using namespace sonavex;

namespace {
const QColor Color1(255, 0, 0);
const QColor Color2(0, 0, 255);
const QColor Background(0, 255, 0);
} // namespace

class TestKeloBevel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initialState()
    {
        TKeloBevel bevel;
        QCOMPARE(bevel.size(), QSize(50, 50));
        QCOMPARE(bevel.bevelStyle(), TKeloBevel::bsLowered);
        QCOMPARE(bevel.shape(), TKeloBevel::bsBox);
        QCOMPARE(bevel.color1(), bevel.palette().color(QPalette::Light));
        QCOMPARE(bevel.color2(), bevel.palette().color(QPalette::Dark));
        // Default line thickness is 1, and both corner radii are 20.
        QCOMPARE(bevel.bold(), 1);
        QCOMPARE(bevel.roundX(), 20);
        QCOMPARE(bevel.roundY(), 20);
    }

    // The time display sits inside a bevel and takes double-clicks.
    void childrenStillGetTheMouse()
    {
        QWidget window;
        auto *bevel = new TKeloBevel(&window);
        // The same 149x18 size as the "time display frame" row in shapes.
        bevel->setGeometry(10, 10, 149, 18);
        auto *label = new TExLabel(bevel);
        label->setText(QStringLiteral("00:00"));
        label->setGeometry(4, 1, 141, 16);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy doubleClicks(label, &TExLabel::doubleClicked);
        // The click is sent to the window, so it goes through normal hit-testing. The bevel at
        // (10, 10) and the label at (4, 1) inside it put the label at x 14 to 154 and y 11 to 26,
        // which contains (30, 15).
        QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, QPoint(30, 15));
        QCOMPARE(doubleClicks.count(), 1);
    }

    void roundRange_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("result");

        // A value outside 1 to 149 is ignored: 0, 150 and -5 all leave the earlier 30.
        QTest::newRow("zero") << 0 << 30;
        QTest::newRow("150") << 150 << 30;
        QTest::newRow("negative") << -5 << 30;
        QTest::newRow("lowest") << 1 << 1;
        QTest::newRow("highest") << 149 << 149;
    }

    void roundRange()
    {
        QFETCH(int, value);
        QFETCH(int, result);

        TKeloBevel bevel;
        // Setting 30 first means an ignored value shows as 30 rather than the default 20.
        bevel.setRoundX(30);
        bevel.setRoundY(30);
        bevel.setRoundX(value);
        bevel.setRoundY(value);
        QCOMPARE(bevel.roundX(), result);
        QCOMPARE(bevel.roundY(), result);
    }

    // Each expectation is "x,y=C": C is A (the top-left colour), B (the
    // bottom-right colour) or - (left unpainted).
    void shapes_data()
    {
        QTest::addColumn<int>("shape");
        QTest::addColumn<int>("style");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("bold");
        QTest::addColumn<QString>("pixels");

        // Box: the left column and top row are A, except the top-right corner (19,0), which is B.
        // The right column and bottom row are B, except (0,9), which is A. The inside is left
        // unpainted.
        QTest::newRow("box") << int(TKeloBevel::bsBox) << int(TKeloBevel::bsLowered) << QSize(20, 10) << 1
                             << "0,9=A 0,5=A 0,0=A 18,0=A 19,0=B 19,8=B 19,9=B 1,9=B 10,5=-";
        // Frame: an outer A line and an inner B line, one pixel each. The corners (0,9) and (19,0)
        // and the middle stay unpainted.
        QTest::newRow("frame") << int(TKeloBevel::bsFrame) << int(TKeloBevel::bsLowered) << QSize(20, 10) << 1
                               << "0,0=A 0,4=A 1,4=B 18,4=A 19,4=B 10,0=A 10,1=B 10,8=A 10,9=B "
                                  "0,8=A 1,9=B 19,9=B 0,9=- 19,0=- 10,4=-";
        QTest::newRow("time display frame") << int(TKeloBevel::bsFrame) << int(TKeloBevel::bsRaised)
                                            << QSize(149, 18) << 1 << "0,9=A 1,9=B 147,9=A 148,9=B 70,0=A 70,1=B 70,16=A 70,17=B";
        // Two pixels high: row 0 is A and row 1 is B across the full width.
        QTest::newRow("top line, 2 high") << int(TKeloBevel::bsTopLine) << int(TKeloBevel::bsRaised) << QSize(20, 2) << 1
                                          << "0,0=A 10,0=A 19,0=A 0,1=B 10,1=B 19,1=B";
        QTest::newRow("bottom line") << int(TKeloBevel::bsBottomLine) << int(TKeloBevel::bsLowered) << QSize(20, 10) << 1
                                     << "0,8=A 19,8=A 0,9=B 19,9=B 10,7=-";
        QTest::newRow("left line") << int(TKeloBevel::bsLeftLine) << int(TKeloBevel::bsRaised) << QSize(6, 33) << 1
                                   << "0,0=A 0,32=A 1,0=B 1,32=B 2,10=-";
        QTest::newRow("right line") << int(TKeloBevel::bsRightLine) << int(TKeloBevel::bsLowered) << QSize(20, 10) << 1
                                    << "18,0=A 18,9=A 19,0=B 19,9=B 17,5=-";
        QTest::newRow("left line, bold 2") << int(TKeloBevel::bsLeftLine) << int(TKeloBevel::bsLowered)
                                           << QSize(10, 20) << 2 << "0,0=A 0,10=A 1,10=B 1,19=B 4,10=-";
        // Rounded: each edge midpoint has A outside and B inside; the corners beyond the radius
        // and the middle stay unpainted.
        QTest::newRow("rounded") << int(TKeloBevel::bsRounded) << int(TKeloBevel::bsLowered) << QSize(60, 40) << 1
                                 << "30,0=A 30,1=B 0,20=A 1,20=B 58,20=A 59,20=B 30,38=A 30,39=B "
                                    "0,0=- 1,1=- 59,39=- 30,20=-";
        // A diagonal from top left to bottom right; the two other corners stay unpainted.
        QTest::newRow("top left to end right") << int(TKeloBevel::bsTopLeftEndRight) << int(TKeloBevel::bsLowered)
                                               << QSize(20, 20) << 1 << "0,0=A 10,10=A 19,19=A 19,0=- 0,19=-";
        QTest::newRow("end left to top right") << int(TKeloBevel::bsEndLeftTopRight) << int(TKeloBevel::bsRaised)
                                               << QSize(20, 20) << 1 << "1,19=A 10,10=A 19,1=A 0,0=- 19,19=-";
    }

    void shapes()
    {
        QFETCH(int, shape);
        QFETCH(int, style);
        QFETCH(QSize, size);
        QFETCH(int, bold);
        QFETCH(QString, pixels);

        TKeloBevel bevel;
        bevel.resize(size);
        bevel.setShape(TKeloBevel::TBevelShape(shape));
        bevel.setBevelStyle(TKeloBevel::TBevelStyle(style));
        bevel.setColor1(Color1);
        bevel.setColor2(Color2);
        bevel.setBold(bold);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Background);
        bevel.render(&image, {}, {}, QWidget::DrawChildren);

        const bool lowered = style == TKeloBevel::bsLowered;
        // Lowered takes color1 as the top-left colour A; raised swaps the two colours.
        const QColor a = lowered ? Color1 : Color2;
        const QColor b = lowered ? Color2 : Color1;
        // "19,0=B" gives the point (19, 0) and expects the B colour.
        for (const QString &item : pixels.split(u' ')) {
            const QStringList parts = item.split(u'=');
            const QStringList xy = parts[0].split(u',');
            const QPoint point(xy[0].toInt(), xy[1].toInt());
            // Any letter other than A or B means the pixel keeps the green background.
            const QColor expected = parts[1] == u"A" ? a : parts[1] == u"B" ? b : Background;
            QVERIFY2(image.pixelColor(point) == expected,
                     qPrintable(QStringLiteral("pixel %1 is %2").arg(parts[0], image.pixelColor(point).name())));
        }
    }
};

QTEST_MAIN(TestKeloBevel)
#include "tst_kelobevel.moc"
