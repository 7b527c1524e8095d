/*
 * Tests TFlashLabel: its defaults, the blink phases driven by calling blinkTick directly, and the
 * colours it paints in each phase. It also checks the 3D relief pixel by pixel against a plain
 * render, transparent painting, the accessible name and passing focus on a mouse press. setUp
 * fixes a solid font and exact colours, so that each rendered pixel tells which part of the label
 * drew it. render paints onto an image filled beforehand, so that pixels left unpainted show the
 * fill colour.
 */
#include "controls/FlashLabel.h"

#include <QAccessible>
#include <QImage>
#include <QTest>

using namespace sonavex;

namespace {

// Five distinct colours, so a pixel's colour names the part that painted it.
const QColor Background(0, 200, 0);
const QColor Show(0, 0, 0);
const QColor Hide(200, 200, 0);
const QColor Light(255, 255, 255);
const QColor Dark(128, 128, 128);

// A left-aligned label with solid glyphs, so that every text pixel is in one
// exact colour.
void setUp(TFlashLabel &label)
{
    QFont font = label.font();
    font.setPixelSize(30);
    font.setBold(true);
    // Without antialiasing no blended edge pixels appear, so text pixels match Show exactly.
    font.setStyleStrategy(QFont::NoAntialias);
    label.setFont(font);
    label.setText(QStringLiteral("08:88"));
    label.resize(160, 40);
    label.setAlignment(Qt::AlignLeft);
    label.setShowColor(Show);
    label.setHideColor(Hide);
    label.setStyleColor(Light);
    label.setStyle2Color(Dark);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, Background);
    label.setPalette(palette);
}

QImage render(TFlashLabel &label, const QColor &under = Qt::magenta)
{
    QImage image(label.size(), QImage::Format_RGB32);
    // The fill colour differs from every label colour, so any pixel the label does not paint
    // stands out.
    image.fill(under);
    label.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

QColor at(const QImage &image, int x, int y)
{
    // Neighbours outside the image count as background, so the relief check at the borders never
    // reads out of range.
    if (!image.rect().contains(x, y))
        return Background;
    return image.pixelColor(x, y);
}

} // namespace

class TestFlashLabel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initialState()
    {
        TFlashLabel label;
        QCOMPARE(label.canBlink(), false);
        QCOMPARE(label.style3D(), TFlashLabel::fsNone);
        QCOMPARE(label.showTime(), quint16(500));
        QCOMPARE(label.hideTime(), quint16(500));
        QCOMPARE(label.styleColor(), QColor(255, 255, 255));
        QCOMPARE(label.style2Color(), QColor(128, 128, 128));
        QCOMPARE(label.hideColor(), label.palette().color(QPalette::Button));
        QCOMPARE(label.showColor(), label.palette().color(QPalette::WindowText));
        QVERIFY(label.isShownPhase());
        QVERIFY(!label.blinkTimer().isActive());
    }

    void phaseSequence()
    {
        TFlashLabel label;
        label.setShowTime(2000);
        label.setHideTime(500);
        const QTimer &timer = label.blinkTimer();
        auto expectPhase = [&](bool shown, int interval) {
            QCOMPARE(label.isShownPhase(), shown);
            QVERIFY(timer.isActive());
            QCOMPARE(timer.interval(), interval);
        };

        // Turning blinking on starts the timer in the shown phase with the show length: 2000, then
        // 500, then 2000 on each tick.
        label.setCanBlink(true);
        expectPhase(true, 2000);
        label.blinkTick();
        expectPhase(false, 500);
        label.blinkTick();
        expectPhase(true, 2000);
        label.blinkTick();
        expectPhase(false, 500);

        // Switching on again restarts neither the phase nor the timer.
        const int timerId = timer.timerId();
        // Already blinking and in the hidden phase, so the phase and the timer id must stay the
        // same.
        label.setCanBlink(true);
        expectPhase(false, 500);
        QCOMPARE(timer.timerId(), timerId);

        // A new length waits for its phase.
        label.setShowTime(1000);
        // The running hidden phase keeps its 500 ms; the new 1000 ms applies only from the next
        // shown phase.
        expectPhase(false, 500);
        label.blinkTick();
        expectPhase(true, 1000);
        // Back in a hidden phase, so that switching off can be checked from there.
        label.blinkTick();

        // Off in a hidden phase shows the text at once and stops the timer.
        label.setCanBlink(false);
        QVERIFY(label.isShownPhase());
        QVERIFY(!timer.isActive());

        // A late tick after switching off changes nothing.
        label.blinkTick();
        QVERIFY(label.isShownPhase());
        QVERIFY(!timer.isActive());
    }

    void phaseColours()
    {
        TFlashLabel label;
        setUp(label);
        label.setCanBlink(true);
        const QImage shown = render(label);
        label.blinkTick();
        const QImage hidden = render(label);
        label.setCanBlink(false);
        const QImage again = render(label);

        auto count = [](const QImage &image, const QColor &color) {
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    n += image.pixelColor(x, y) == color;
            return n;
        };
        const int textPixels = count(shown, Show);
        // Over 50 pixels proves the text was really drawn, so the comparisons below are not
        // vacuous.
        QVERIFY(textPixels > 50);
        QCOMPARE(count(hidden, Show), 0);
        // In the hidden phase every text pixel takes the hide colour, and no more or fewer pixels
        // do.
        QCOMPARE(count(hidden, Hide), textPixels);
        // After switching off, the render matches the first shown phase exactly.
        QCOMPARE(again, shown);
    }

    // Expected relief at every pixel, from the plain text's mask: the text
    // on top, then the left-up copy, then the right-down copy, else background.
    void relief_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QColor>("rightDown");
        QTest::addColumn<QColor>("leftUp");

        QTest::newRow("none") << int(TFlashLabel::fsNone) << true << Background << Background;
        // Lowered puts the light copy to the right and down and the dark copy to the left and up;
        // raised swaps them.
        QTest::newRow("lowered") << int(TFlashLabel::fsLowered) << true << Light << Dark;
        QTest::newRow("raised") << int(TFlashLabel::fsRaised) << true << Dark << Light;
        // Disabled keeps the relief colours; only the text takes the palette's disabled
        // WindowText.
        QTest::newRow("raised, disabled") << int(TFlashLabel::fsRaised) << false << Dark << Light;
    }

    void relief()
    {
        QFETCH(int, style);
        QFETCH(bool, enabled);
        QFETCH(QColor, rightDown);
        QFETCH(QColor, leftUp);

        TFlashLabel label;
        setUp(label);
        const QImage plain = render(label);
        label.setStyle3D(TFlashLabel::TStyle3D(style));
        label.setEnabled(enabled);
        const QImage image = render(label);
        const QColor text = enabled ? Show : label.palette().color(QPalette::Disabled, QPalette::WindowText);

        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                QColor expected = Background;
                // If the pixel one step right and down in the plain render is text, this pixel
                // belongs to the copy shifted one left and up. The reverse holds for the
                // right-down copy.
                if (at(plain, x, y) == Show)
                    expected = text;
                else if (at(plain, x + 1, y + 1) == Show)
                    expected = leftUp;
                else if (at(plain, x - 1, y - 1) == Show)
                    expected = rightDown;
                // Stops at the first wrong pixel and names its position and both colours.
                if (image.pixelColor(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")
                                         .arg(x).arg(y).arg(image.pixelColor(x, y).name(), expected.name())));
            }
        }
    }

    // Transparent: nothing filled, so a hidden colour equal to the background
    // leaves only the relief.
    void transparentHiddenText()
    {
        TFlashLabel label;
        setUp(label);
        label.setTransparent(true);
        label.setStyle3D(TFlashLabel::fsLowered);
        // The hide colour equals the fill under the label, so hidden text cannot be told from the
        // fill.
        label.setHideColor(Qt::magenta);
        label.setCanBlink(true);
        // One tick moves into the hidden phase.
        label.blinkTick();
        const QImage image = render(label, Qt::magenta);
        bool relief = false;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // A transparent label fills no background, so each pixel is the fill or a relief
                // colour.
                QVERIFY(c == QColor(Qt::magenta) || c == Light || c == Dark);
                relief = relief || c != QColor(Qt::magenta);
            }
        }
        // At least one relief pixel must show, so the label did draw something.
        QVERIFY(relief);
    }

    void screenReadersGetTheText()
    {
        TFlashLabel label;
        label.setText(QStringLiteral("01:23"));
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&label);
        QVERIFY(accessible);
        // The accessible name is the label's text.
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("01:23"));
    }

    void mousePressFocusesFocusControl()
    {
        QWidget window;
        auto *label = new TFlashLabel(&window);
        label->setText(QStringLiteral("00:00"));
        auto *target = new QWidget(&window);
        target->setFocusPolicy(Qt::StrongFocus);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The focus control is set after the window is active; a right-button press still moves
        // focus to it.
        label->setFocusControl(target);
        QTest::mousePress(label, Qt::RightButton);
        QVERIFY(target->hasFocus());
    }
};

QTEST_MAIN(TestFlashLabel)
#include "tst_flashlabel.moc"
