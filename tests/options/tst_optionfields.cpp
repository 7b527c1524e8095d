// Storing the Options dialog's controls into the settings, in their order.

#include "core/settings/Settings.h"
#include "options/OptionFields.h"

#include <QHash>
#include <QTest>

using namespace sonavex;

namespace {

// Controls that hold the same new value everywhere: ticked, item 1,
// text "7" (the volume program "/opt/vol"), unless a test says otherwise.
class FakeControls : public OptionControls {
public:
    // Overrides that text() returns before its defaults, and also the record of each set* call
    // that loadOptions makes, keyed by setting name.
    QHash<QString, QString> texts;

    bool checked(const char *) const override { return true; }
    int choice(const char *) const override { return 1; }
    QString text(const char *setting) const override
    {
        // An entry in texts wins. Otherwise Volumer reads as a program path and every other field
        // as "7", so a plain store turns every numeric setting into 7.
        return texts.value(QLatin1String(setting), qstrcmp(setting, "Volumer") == 0 ? "/opt/vol" : "7");
    }
    // Loading writes what it would show as text ("ticked"/"clear", "item N", or the text itself),
    // so tests compare ticks, choices and numbers the same way.
    void setChecked(const char *setting, bool value) override { texts[setting] = value ? "ticked" : "clear"; }
    void setChoice(const char *setting, int index) override { texts[setting] = QString("item %1").arg(index); }
    void setText(const char *setting, const QString &value) override { texts[setting] = value; }
};

} // namespace

class TestOptionFields : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyFieldIsStored()
    {
        FakeControls controls;
        // 2147483647 is the largest int, the last value that still converts; one more is refused
        // in badNumberStopsTheStoring.
        controls.texts = {{"PlayDelay", "0"}, {"SlidePause", "99999"}, {"ColumnsDir1", "2147483647"}};
        Settings s;
        // storeOptions gives an empty optional on success and the error text on failure, as
        // value_or below relies on.
        QVERIFY(!storeOptions(controls, s));
        QCOMPARE(s.PlayDelay, 0); // no range check
        QCOMPARE(s.SlidePause, 99999);
        QCOMPARE(s.ColumnsDir1, 2147483647);
        QCOMPARE(s.ColumnsDir2, 7);
        QCOMPARE(s.RepeatN, 7);
        QCOMPARE(s.Volumer, "/opt/vol");
        QCOMPARE(s.DropAction, 1);
        QVERIFY(s.AutoPlay && s.SaveHistory && s.AutoDetect && s.EnableDrop && s.Centered && s.ShowMMConsole);
        // Modes the main window toggles itself are not the dialog's.
        QVERIFY(!s.AutoLoop && !s.AutoRepeat && !s.TimeEstimated);
    }

    // A number that does not convert stops the storing at its field: the
    // fields stored before it keep their new values, it and the later ones
    // their old values.
    void badNumberStopsTheStoring_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        // stored lists fields that come before the bad one in the storing order and must show new
        // values; kept lists the bad field and fields after it.
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("kept");
        using L = QStringList;
        QTest::newRow("empty delay") << "PlayDelay" << ""
                                     << L{"AutoPlay", "Volumer", "RepeatPlayNext", "SkipBadAfter", "IntroLength"}
                                     << L{"PlayDelay", "TimeRefreshRate", "ConfirmExit", "RepeatN", "SaveHistory"};
        // "+-5" carries two signs and does not convert; SlidePause, DelToRecycle and PlayDelay are
        // stored before RepeatN.
        QTest::newRow("repeat count with a sign") << "RepeatN" << "+-5"
                                                  << L{"SlidePause", "DelToRecycle", "PlayDelay"}
                                                  << L{"RepeatN", "AlwaysVideoPanel", "ColumnsDir1"};
        // 2147483648 is one past the int range, so it is refused rather than wrapped to a negative
        // number.
        QTest::newRow("columns beyond 32 bits") << "ColumnsDir2" << "2147483648"
                                                << L{"ColumnsDir1", "DropAction", "ShowMSec"}
                                                << L{"ColumnsDir2", "IncrementalDisplay", "SaveHistory"};
        // SkipBadAfter fails first among the numbers, so only the fields ahead of it, such as
        // Volumer, keep what the fake gives.
        QTest::newRow("first number") << "SkipBadAfter" << "x"
                                      << L{"Volumer", "RepeatPlayNext", "AutoResume"}
                                      << L{"SkipBadAfter", "IntroLength", "SlidePause"};
    }

    void badNumberStopsTheStoring()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, kept);

        // Each default differs from the fake's ticked, item 1, 7 and "/opt/vol", so any field that
        // was stored shows differently from before.
        Settings before; // false, 0 and empty everywhere
        Settings s = before;
        FakeControls controls;
        controls.texts[field] = text;
        // The error quotes the rejected input; on success the "stored" fallback makes the
        // comparison fail with a readable value.
        QCOMPARE(storeOptions(controls, s).value_or("stored"), QString("'%1' is not a valid integer value").arg(text));

        // Reads a field back through the dialog's own loading.
        const auto shown = [](const Settings &settings, const QString &name) {
            // A fresh fake each call, so texts holds only what loadOptions wrote for these
            // settings.
            FakeControls view;
            loadOptions(settings, view);
            return view.texts.value(name);
        };
        for (const QString &name : stored)
            QVERIFY2(shown(s, name) != shown(before, name), qPrintable(name + " was not stored"));
        for (const QString &name : kept)
            QVERIFY2(shown(s, name) == shown(before, name), qPrintable(name + " was stored"));
    }

    void loadingShowsEverySetting()
    {
        Settings s;
        // A choice index 3 shows as "item 3" through setChoice.
        s.WinStartState = 3;
        // Zero must show as "0", not as an empty field.
        s.PlayDelay = 0;
        s.SlidePause = 250;
        s.ColumnsDir2 = 4;
        s.Volumer = "/usr/bin/pavucontrol-qt";
        s.Stretch = true;
        FakeControls view;
        loadOptions(s, view);
        QCOMPARE(view.texts.value("WinStartState"), "item 3");
        QCOMPARE(view.texts.value("PlayDelay"), "0");
        QCOMPARE(view.texts.value("SlidePause"), "250");
        QCOMPARE(view.texts.value("ColumnsDir2"), "4");
        QCOMPARE(view.texts.value("Volumer"), "/usr/bin/pavucontrol-qt");
        QCOMPARE(view.texts.value("Stretch"), "ticked");
        // Centered is left at its default false, so it shows clear.
        QCOMPARE(view.texts.value("Centered"), "clear");
        // One recorded name per entry of optionFields(), so a field loadOptions skipped would make
        // the count smaller.
        QCOMPARE(view.texts.size(), qsizetype(optionFields().size()));
    }
};

QTEST_MAIN(TestOptionFields)
#include "tst_optionfields.moc"
