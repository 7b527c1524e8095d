/*
 * Tests the layout properties of TCheckBox95: its defaults, where the mark and caption land for
 * each alignment, vertical placement with and without wrap, clicks anywhere on the box, and
 * repaints. Placement is measured by ink(), which renders the box over magenta and takes the
 * bounding box of every pixel that differs. The last test counts paint events to show that setting
 * a property to its current value repaints nothing.
 */
#include "controls/CheckBox95.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace sonavex;

namespace {

// Counts the paint events of one widget.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false lets every event through, so counting does not stop any paint.
        return false;
    }
};

// Bounds of everything drawn on a plain background.
QRect ink(TCheckBox95 &box)
{
    QImage image(box.size(), QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    // Only DrawChildren is passed, without DrawWindowBackground, so undrawn pixels stay magenta.
    box.render(&image, {}, {}, QWidget::DrawChildren);
    // The rect starts empty and grows by union with each inked pixel. It stays empty if nothing
    // was drawn.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != QColor(Qt::magenta).rgb())
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

class TestCheckBox95 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void defaults()
    {
        TCheckBox95 box;
        QCOMPARE(box.alignment(), TCheckBox95::taLeftJustify);
        QCOMPARE(box.alignmentBtn(), TCheckBox95::taLeftJustify);
        QCOMPARE(box.likePushButton(), false);
        QCOMPARE(box.verticalAlignment(), TCheckBox95::vaTop);
        QCOMPARE(box.wordWrap(), false);
        box.setAlignmentBtn(TCheckBox95::taCenter);
        // taCenter is refused for the mark, which stays on the left.
        QCOMPARE(box.alignmentBtn(), TCheckBox95::taLeftJustify);
    }

    void captionAndMarkPlacement_data()
    {
        QTest::addColumn<int>("alignmentBtn");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("inkLeft");
        QTest::addColumn<bool>("inkRight");

        // The box is 400 pixels wide. Ink left of x=100 or right of x=300 shows which sides hold
        // the mark or the caption, and only a split layout has ink on both sides.
        QTest::newRow("mark left, caption left") << int(TCheckBox95::taLeftJustify)
                                                 << int(TCheckBox95::taLeftJustify) << true << false;
        QTest::newRow("mark right, caption right") << int(TCheckBox95::taRightJustify)
                                                   << int(TCheckBox95::taRightJustify) << false << true;
        QTest::newRow("mark right, caption left") << int(TCheckBox95::taRightJustify)
                                                  << int(TCheckBox95::taLeftJustify) << true << true;
        QTest::newRow("mark left, caption right") << int(TCheckBox95::taLeftJustify)
                                                  << int(TCheckBox95::taRightJustify) << true << true;
    }

    void captionAndMarkPlacement()
    {
        QFETCH(int, alignmentBtn);
        QFETCH(int, alignment);
        QFETCH(bool, inkLeft);
        QFETCH(bool, inkRight);

        TCheckBox95 box;
        box.setText(QStringLiteral("Go"));
        box.resize(400, 30);
        box.setAlignmentBtn(TCheckBox95::TLeftRight(alignmentBtn));
        box.setAlignment(TCheckBox95::TAlignment(alignment));
        const QRect bounds = ink(box);
        QCOMPARE(bounds.left() < 100, inkLeft);
        QCOMPARE(bounds.right() > 300, inkRight);
    }

    void verticalPlacementAndWrap_data()
    {
        QTest::addColumn<int>("vertical");
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<bool>("inkTop");
        QTest::addColumn<bool>("inkBottom");

        // Unwrapped, the text is a single line at the top, the bottom or the middle. Centred, it
        // reaches neither the top 50 nor the bottom 50 pixels.
        QTest::newRow("top") << int(TCheckBox95::vaTop) << false << true << false;
        QTest::newRow("bottom") << int(TCheckBox95::vaBottom) << false << false << true;
        QTest::newRow("centre") << int(TCheckBox95::vaCenter) << false << false << false;
        // Wrapped, 60 words fill the whole 200-pixel box from the top down.
        QTest::newRow("top, wrapped over the whole box") << int(TCheckBox95::vaTop) << true << true << true;
    }

    // A box 200 pixels high: the top and bottom quarters hold ink or not.
    void verticalPlacementAndWrap()
    {
        QFETCH(int, vertical);
        QFETCH(bool, wrap);
        QFETCH(bool, inkTop);
        QFETCH(bool, inkBottom);

        TCheckBox95 box;
        box.setText(QStringLiteral("word ").repeated(60));
        box.resize(200, 200);
        box.setVerticalAlignment(TCheckBox95::TVAlignment(vertical));
        box.setWordWrap(wrap);
        const QRect bounds = ink(box);
        QCOMPARE(bounds.top() < 50, inkTop);
        QCOMPARE(bounds.bottom() >= 150, inkBottom);
    }

    void wholeControlToggles()
    {
        TCheckBox95 box;
        box.setText(QStringLiteral("Go"));
        box.resize(400, 30);
        box.setAlignmentBtn(TCheckBox95::taRightJustify);
        // The click at x=200 lands between the caption on the left and the mark on the right, and
        // it still toggles the box.
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(200, 15));
        QVERIFY(box.isChecked());
    }

    void equalValueDoesNotRebuild()
    {
        QWidget window;
        auto *box = new TCheckBox95(&window);
        box->setText(QStringLiteral("Go"));
        box->setCheckState(Qt::PartiallyChecked);
        box->setTristate(true);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        box->setFocus();
        QCoreApplication::processEvents();
        PaintCounter counter;
        box->installEventFilter(&counter);

        // Each value here equals the current default, so none of these calls may repaint.
        box->setAlignment(TCheckBox95::taLeftJustify);
        box->setAlignmentBtn(TCheckBox95::taLeftJustify);
        box->setLikePushButton(false);
        box->setVerticalAlignment(TCheckBox95::vaTop);
        box->setWordWrap(false);
        QCoreApplication::processEvents();
        QCOMPARE(counter.paints, 0);

        // A real change repaints, and the box keeps its partial check state and its focus.
        box->setLikePushButton(true);
        QTRY_VERIFY(counter.paints > 0);
        QCOMPARE(box->checkState(), Qt::PartiallyChecked);
        QVERIFY(box->hasFocus());
    }
};

QTEST_MAIN(TestCheckBox95)
#include "tst_checkbox95.moc"
