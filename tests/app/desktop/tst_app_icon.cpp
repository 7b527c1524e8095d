// The icon the windows carry.

#include "app/desktop/AppIcon.h"

#include <QGuiApplication>
#include <QtTest>

using namespace sonavex;

class AppIconTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shipsEverySize()
    {
        const QIcon icon = applicationIcon();
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.availableSizes(), (QList<QSize>{{32, 32}, {64, 64}, {128, 128}}));
        for (const QSize &size : icon.availableSizes()) {
            const QImage image = icon.pixmap(size).toImage();
            QCOMPARE(image.size(), size);
            // Drawn, not an empty square: the middle is opaque.
            QCOMPARE(qAlpha(image.pixel(size.width() / 2, size.height() / 2)), 255);
        }
    }
};

QTEST_MAIN(AppIconTest)
#include "tst_app_icon.moc"
