/*
 * Tests TVersionLabel, a label whose text is one field of a VersionInfo, optionally after a
 * prefix. captions() applies info, field and prefix switch to a fresh label and compares its text
 * against a table built from one sample with single parts removed or changed. The error captions
 * tell apart absent data, an empty value, a missing key, no translation, no matching string table
 * and no fixed part. Other cases check the defaults taken from BuildInfo, how the key, prefix and
 * field setters overwrite each other, and how the language/charset key is chosen.
 */
#include "controls/VersionLabel.h"

#include "BuildInfo.h"

#include <QTest>

using namespace sonavex;

// Registered so VersionInfo can serve as a QTest data column.
Q_DECLARE_METATYPE(VersionInfo)

namespace {

// The one translation pair (0x0409, 0x04E4), written as eight hex digits, gives the table key
// "040904E4", so the label finds this table. Comments is stored empty and ProductName is not
// stored at all, which the captions rows tell apart.
VersionInfo sample()
{
    VersionInfo info;
    // Two flag bits set, captioned as "Debug Build, Private Build".
    info.fileFlags = VersionInfo::DebugBuild | VersionInfo::PrivateBuild;
    info.translations = {{0x0409, 0x04E4}};
    info.strings[QStringLiteral("040904E4")] = {
        {QStringLiteral("FileVersion"), QStringLiteral("1.5.0")},
        {QStringLiteral("CompanyName"), QStringLiteral("Brenvik")},
        {QStringLiteral("Comments"), QString()},
    };
    return info;
}

} // namespace

class TestVersionLabel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void captions_data()
    {
        QTest::addColumn<VersionInfo>("info");
        QTest::addColumn<int>("field");
        QTest::addColumn<bool>("showPrefix");
        QTest::addColumn<QString>("caption");

        // Each variant copies the sample and breaks one part. absent clears present, noTranslation
        // empties the translations, and noFixedPart resets fileFlags so there is no fixed part at
        // all. noFlags keeps the fixed part with zero flags, allFlags sets the low six bits, and
        // otherTable points the only translation at a table that is not stored.
        const VersionInfo full = sample();
        VersionInfo absent;
        absent.present = false;
        VersionInfo noTranslation = full;
        noTranslation.translations.clear();
        VersionInfo noFixedPart = full;
        noFixedPart.fileFlags.reset();
        VersionInfo noFlags = full;
        noFlags.fileFlags = 0;
        VersionInfo allFlags = full;
        allFlags.fileFlags = 0x3F;
        VersionInfo otherTable = full;
        otherTable.translations = {{0x0407, 0x04E4}};

        QTest::newRow("file version") << full << int(TVersionLabel::vrFileVersion) << true << "File Version: 1.5.0";
        QTest::newRow("without prefix") << full << int(TVersionLabel::vrFileVersion) << false << "1.5.0";
        QTest::newRow("company") << full << int(TVersionLabel::vrCompanyName) << true << "Company Name: Brenvik";
        // Absent data outranks every field; without the prefix, the flags field shows only the
        // bare marker.
        QTest::newRow("no data") << absent << int(TVersionLabel::vrFileVersion) << true
                                 << "File Version: < No Data Available >";
        QTest::newRow("no data, flags") << absent << int(TVersionLabel::vrFlags) << false << "< No Data Available >";
        // An empty value and a missing key give different markers: Comments is stored empty,
        // ProductName not at all.
        QTest::newRow("empty value") << full << int(TVersionLabel::vrComments) << true
                                     << "Comments: < No Version Info >";
        QTest::newRow("missing value") << full << int(TVersionLabel::vrProductName) << true
                                       << "Product Name: < Error retrieving version info >";
        // With no translation the label cannot build a table key; with a translation whose key has
        // no stored table it reports the value as unretrievable instead.
        QTest::newRow("no translation") << noTranslation << int(TVersionLabel::vrFileVersion) << true
                                        << "File Version: < Error retrieving translation info >";
        QTest::newRow("no such string table") << otherTable << int(TVersionLabel::vrFileVersion) << true
                                              << "File Version: < Error retrieving version info >";
        QTest::newRow("flags") << full << int(TVersionLabel::vrFlags) << true << "Flags: Debug Build, Private Build";
        // Zero flags keep the prefix and its trailing space with nothing after them.
        QTest::newRow("no flags set") << noFlags << int(TVersionLabel::vrFlags) << true << "Flags: ";
        // 0x3F sets six bits, and all six names appear in this order, joined by a comma and a
        // space.
        QTest::newRow("every flag") << allFlags << int(TVersionLabel::vrFlags) << false
                                    << "Debug Build, Pre-Release Build, Patched Build, Private Build, InfoInferred, "
                                       "Special Build";
        // A reset fileFlags is an error, unlike the zero flags above, which give an empty list.
        QTest::newRow("no fixed part") << noFixedPart << int(TVersionLabel::vrFlags) << true
                                       << "Flags: < Error retrieving version info >";
    }

    void captions()
    {
        QFETCH(VersionInfo, info);
        QFETCH(int, field);
        QFETCH(bool, showPrefix);
        QFETCH(QString, caption);

        TVersionLabel label;
        label.setVersionInfo(info);
        // The int column is cast back to the field enum.
        label.setVersionResource(TVersionLabel::TVersionResources(field));
        label.setShowInfoPrefix(showPrefix);
        QCOMPARE(label.text(), caption);
    }

    // A label with no info set shows the build's own file version from BuildInfo after the default
    // prefix; its default language/charset key is "040904B0".
    void initialStateShowsTheBuild()
    {
        TVersionLabel label;
        QCOMPARE(label.versionResource(), TVersionLabel::vrFileVersion);
        QCOMPARE(label.versionResourceKey(), QStringLiteral("FileVersion"));
        QCOMPARE(label.infoPrefix(), QStringLiteral("File Version:"));
        QVERIFY(label.showInfoPrefix());
        QVERIFY(!label.wordWrap());
        QCOMPARE(label.text(), QStringLiteral("File Version: ") + QString::fromUtf8(buildinfo::FileVersion));
        QCOMPARE(label.langCharset(), QStringLiteral("040904B0"));
    }

    void setterRules()
    {
        TVersionLabel label;
        label.setVersionInfo(sample());
        QCOMPARE(label.langCharset(), QStringLiteral("040904E4")); // kept from the translation table

        // A raw key also becomes the prefix as it stands, with no colon, and the caption joins
        // prefix, one space and value.
        label.setVersionResourceKey(QStringLiteral("CompanyName"));
        QCOMPARE(label.infoPrefix(), QStringLiteral("CompanyName"));
        QCOMPARE(label.text(), QStringLiteral("CompanyName Brenvik"));

        // A custom prefix replaces the key-derived one while the key stays as it was.
        label.setInfoPrefix(QStringLiteral("By:"));
        QCOMPARE(label.text(), QStringLiteral("By: Brenvik"));
        // Even the current field sets its key and prefix again.
        label.setVersionResource(TVersionLabel::vrFileVersion);
        // This custom prefix is what the second setVersionResource call below must overwrite.
        label.setInfoPrefix(QStringLiteral("Version"));
        label.setVersionResource(TVersionLabel::vrFileVersion);
        QCOMPARE(label.infoPrefix(), QStringLiteral("File Version:"));
        QCOMPARE(label.text(), QStringLiteral("File Version: 1.5.0"));
    }

    // A second stored table, "040704E4", with its own value shows that setLangCharset picks the
    // table. Setting "-1" makes the label take the key from the translation table again, which
    // gives back "040904E4" and that table's value.
    void langCharsetIsReadAfreshAfterMinusOne()
    {
        VersionInfo info = sample();
        info.strings[QStringLiteral("040704E4")] = {{QStringLiteral("FileVersion"), QStringLiteral("1.5.0-de")}};
        TVersionLabel label;
        label.setVersionInfo(info);
        QCOMPARE(label.langCharset(), QStringLiteral("040904E4"));

        label.setLangCharset(QStringLiteral("040704E4"));
        QCOMPARE(label.text(), QStringLiteral("File Version: 1.5.0-de"));
        label.setLangCharset(QStringLiteral("-1"));
        QCOMPARE(label.langCharset(), QStringLiteral("040904E4"));
        QCOMPARE(label.text(), QStringLiteral("File Version: 1.5.0"));
    }
};

QTEST_MAIN(TestVersionLabel)
#include "tst_versionlabel.moc"
