#include "controls/DrawnIcon.h"

#include <QPainter>
#include <QtTest>

using namespace sonavex;

class TestDrawnIcon : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drawsOnlyTheSizesAskedFor();
    void disabledLooksDifferent();
};

namespace {

// A filled square in the middle of the 16x16 design, counting its paints.
QIcon countingIcon(int &paints)
{
    return drawnIcon([&paints](QPainter &p) {
        ++paints;
        p.fillRect(QRectF(4, 4, 8, 8), Qt::red);
    });
}

} // namespace

void TestDrawnIcon::drawsOnlyTheSizesAskedFor()
{
    int paints = 0;
    const QIcon icon = countingIcon(paints);
    QCOMPARE(paints, 0);

    // The double size is drawn from the design, not scaled up: its square
    // covers 16 device pixels from (8, 8).
    const QImage sharp = icon.pixmap(QSize(16, 16), 2.0).toImage();
    QCOMPARE(sharp.size(), QSize(32, 32));
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    QCOMPARE(sharp.pixelColor(8, 8), QColor(Qt::red));
    QCOMPARE(sharp.pixelColor(7, 7).alpha(), 0);
    QCOMPARE(paints, 1);

    // A size once drawn is kept; copies of the icon share it.
    const QIcon copy = icon;
    copy.pixmap(QSize(16, 16), 2.0);
    QCOMPARE(paints, 1);
    QCOMPARE(icon.pixmap(QSize(16, 16), 1.0).size(), QSize(16, 16));
    QCOMPARE(paints, 2);
}

void TestDrawnIcon::disabledLooksDifferent()
{
    int paints = 0;
    const QIcon icon = countingIcon(paints);
    const QImage normal = icon.pixmap(QSize(16, 16), 1.0).toImage();
    const QImage disabled = icon.pixmap(QSize(16, 16), 1.0, QIcon::Disabled).toImage();
    QCOMPARE(disabled.size(), normal.size());
    QVERIFY(disabled.pixelColor(8, 8) != normal.pixelColor(8, 8));
    QCOMPARE(disabled.pixelColor(1, 1).alpha(), 0);
}

QTEST_MAIN(TestDrawnIcon)
#include "tst_drawnicon.moc"
