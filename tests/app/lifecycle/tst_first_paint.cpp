// The main window's first paint waits for nothing it does not show: no
// picture is read on the way to it, since the first one loads every image
// format plugin and the libraries they bring.
#include "app/MusicForm.h"
#include "app/ReadOnlySettings.h"

#include <QFile>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

using namespace sonavex;

namespace {

QStringList loadedImagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("/proc/self/maps unreadable")};
    QStringList plugins;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        if (line.contains("/imageformats/"))
            plugins.append(QString::fromLocal8Bit(line.mid(line.lastIndexOf(' ') + 1)));
    }
    plugins.removeDuplicates();
    return plugins;
}

bool hasInk(const QIcon &icon)
{
    const QImage picture = icon.pixmap(16, 16).toImage();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(picture.pixel(x, y)) > 0)
                return true;
        }
    }
    return false;
}

} // namespace

class TestFirstPaint : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstPaintReadsNoPicture()
    {
        testing::ReadOnlySettings store;
        store.values = {{"Options/IsFirst", "0"}};
        Settings settings;
        PersistedLists lists;
        LoadSettings(store, true, QStringLiteral("/"), settings, lists);
        TMusicForm form({settings, lists, store, true});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.grab();
        QCOMPARE(loadedImagePlugins(), QStringList());

        // The menu bar's arrow to the items it has no room for is drawn, not read.
        auto *more = form.menuBar()->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(more);
        QVERIFY(hasInk(more->icon()));
        QCOMPARE(loadedImagePlugins(), QStringList());
    }
};

QTEST_MAIN(TestFirstPaint)
#include "tst_first_paint.moc"
