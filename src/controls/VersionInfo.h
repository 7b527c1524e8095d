#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace sonavex {

// The program's version data, laid out like a version resource: the file
// flags of the fixed part, a translation table, and one string table per
// language and code page (keyed like "040904B0").
struct VersionInfo {
    struct Translation {
        quint16 language;
        quint16 codePage;
    };

    enum FileFlag : quint32 {
        DebugBuild = 0x01,
        PreReleaseBuild = 0x02,
        PatchedBuild = 0x04,
        PrivateBuild = 0x08,
        InfoInferred = 0x10,
        SpecialBuild = 0x20,
    };

    bool present = true; // false: the program carries no version data at all
    std::optional<quint32> fileFlags;
    QList<Translation> translations;
    QMap<QString, QMap<QString, QString>> strings;

    // The fields compiled into this build.
    static VersionInfo fromBuild();
};

namespace versiontext {
inline const QString NoData = QStringLiteral("< No Data Available >");
inline const QString RetrievalError = QStringLiteral("< Error retrieving version info >");
inline const QString TranslationError = QStringLiteral("< Error retrieving translation info >");
inline const QString NoVersionInfo = QStringLiteral("< No Version Info >");
} // namespace versiontext

// "Debug Build, Private Build", ...: the set flags in their fixed order.
QString fileFlagsText(quint32 flags);

// Text of one field: the flags text when `flagsField`, else the string
// `key` of the table `langCharset`; a bracketed text when data is missing.
// A `langCharset` of "-1" is first replaced by the first translation entry.
QString versionFieldText(const VersionInfo &info, bool flagsField, const QString &key, QString &langCharset);

} // namespace sonavex
