// The Options dialog's audio output box: the system default first, the
// outputs there are now, kept up to date while shown; a chosen output that
// is away stays chosen.

#include "FakeAudioOutputs.h"
#include "core/settings/Settings.h"
#include "options/AudioOutputBox.h"
#include "options/OptForm.h"
#include "platform/media/engine/GstRuntime.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace sonavex;

// The stored output and the plugging of fake outputs drive what the box lists and which entry it
// shows as chosen.
class TestAudioOutputBox : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // GStreamer must be running before the fake provider is registered. Desk Speakers is
        // plugged once here, so it is present in every test.
        QVERIFY(media::ensureGstreamer());
        fakeaudio::registerProvider();
        fakeaudio::plug(QStringLiteral("Desk Speakers"));
    }

    void choosesAmongTheOutputsThereNow()
    {
        Settings s;
        // Gone Speaker is never plugged, so the setting names an output that is away.
        s.AudioOutput = fakeaudio::idOf(QStringLiteral("Gone Speaker"));
        TOptForm form(s);
        form.open();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The box is only visible on page 1.
        form.PageControl1->setCurrentIndex(1); // "Advanced"
        AudioOutputBox *box = form.AudioOutput;
        QVERIFY(box->isVisible());
        const auto items = [box] {
            QStringList texts;
            for (int i = 0; i < box->count(); ++i)
                texts.append(box->itemText(i));
            return texts;
        };
        const QString away = "Not connected: " + fakeaudio::idOf(QStringLiteral("Gone Speaker"));
        // Order: the system default, then the present outputs, then the away one, labelled "Not
        // connected: " plus its id.
        QCOMPARE(items(), (QStringList{"System default", "Desk Speakers", away}));
        QCOMPARE(box->currentText(), away);

        fakeaudio::plug(QStringLiteral("USB Headset"));
        // The list changes asynchronously after a plug, so QTRY_COMPARE polls until it matches.
        // The new output goes before the away entry.
        QTRY_COMPARE(items(), (QStringList{"System default", "Desk Speakers", "USB Headset", away}));
        QCOMPARE(box->currentText(), away); // still the one chosen

        box->setFocus();
        // Home selects System default, and Down then moves to Desk Speakers.
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->currentText(), "Desk Speakers");
        form.OkBtn->click();
        // OK stores the output's id, not the text shown in the box.
        QCOMPARE(s.AudioOutput, fakeaudio::idOf(QStringLiteral("Desk Speakers")));

        // Back to the default.
        form.open();
        form.PageControl1->setCurrentIndex(1);
        QCOMPARE(box->currentText(), "Desk Speakers");
        QTest::keyClick(box, Qt::Key_Home);
        form.OkBtn->click();
        // System default is stored as an empty string.
        QCOMPARE(s.AudioOutput, QString());
    }
};

QTEST_MAIN(TestAudioOutputBox)
#include "tst_audiooutputbox.moc"
