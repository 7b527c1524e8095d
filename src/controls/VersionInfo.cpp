/*
 * Builds the program's version data from compiled-in build constants and turns one field of it
 * into display text. fromBuild fills one English/Unicode translation and its string table.
 * versionFieldText resolves the language and code page, replacing "-1" with the first translation,
 * then finds that table and the key without regard to case. Each missing piece maps to one of the
 * bracketed versiontext messages.
 */
#include "controls/VersionInfo.h"

#include "BuildInfo.h"

#include <QStringList>

#include <algorithm>

namespace sonavex {

namespace {

// The caller's marker for "use the first translation"; it is compared exactly.
const QString UnknownLangCharset = QStringLiteral("-1");

// "040904B0" for language 0409 and code page 04B0.
QString langCharsetName(const VersionInfo::Translation &translation)
{
    // Each number is formatted as four zero-padded hex digits in lower case, and toUpper gives the
    // stored form: 0x04B0 gives "04b0", which becomes "04B0".
    return QStringLiteral("%1%2")
        .arg(translation.language, 4, 16, QLatin1Char('0'))
        .arg(translation.codePage, 4, 16, QLatin1Char('0'))
        .toUpper();
}

// Names in the resource are matched without regard to case.
template <typename Map> auto findName(const Map &map, const QString &name)
{
    // A linear scan, because QMap orders its keys by exact case; the first key that is equal apart
    // from case wins.
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it;
    }
    return map.cend();
}

} // namespace

VersionInfo VersionInfo::fromBuild()
{
    VersionInfo info;
    const Translation english{0x0409, 0x04B0};
    info.translations = {english};
    // Fields the build does not name stay empty.
    const QMap<QString, QString> table{
        {QStringLiteral("CompanyName"), QString::fromUtf8(buildinfo::CompanyName)},
        {QStringLiteral("FileDescription"), QString::fromUtf8(buildinfo::FileDescription)},
        {QStringLiteral("FileVersion"), QString::fromUtf8(buildinfo::FileVersion)},
        {QStringLiteral("InternalName"), QString()},
        {QStringLiteral("LegalCopyright"), QString::fromUtf8(buildinfo::LegalCopyright)},
        {QStringLiteral("OriginalFilename"), QString()},
        {QStringLiteral("ProductName"), QString::fromUtf8(buildinfo::ProductName)},
        {QStringLiteral("ProductVersion"), QString::fromUtf8(buildinfo::ProductVersion)},
        {QStringLiteral("Comments"), QString()},
    };
    info.strings.insert(langCharsetName(english), table);
#ifdef NDEBUG
    // The flags hold a value in both builds, so Flags never gives RetrievalError for this data; a
    // release build shows empty flags text.
    info.fileFlags = 0;
#else
    info.fileFlags = DebugBuild;
#endif
    // present is false only when every build string is empty, and then every field, Flags
    // included, reads as NoData.
    info.present = std::any_of(table.cbegin(), table.cend(), [](const QString &v) { return !v.isEmpty(); });
    return info;
}

QString fileFlagsText(quint32 flags)
{
    // The table order fixes the output order; set bits that are not listed here are left out of
    // the text.
    static const std::pair<quint32, const char *> names[] = {
        {VersionInfo::DebugBuild, "Debug Build"},     {VersionInfo::PreReleaseBuild, "Pre-Release Build"},
        {VersionInfo::PatchedBuild, "Patched Build"}, {VersionInfo::PrivateBuild, "Private Build"},
        {VersionInfo::InfoInferred, "InfoInferred"},  {VersionInfo::SpecialBuild, "Special Build"},
    };
    QStringList set;
    for (const auto &[bit, name] : names) {
        if (flags & bit)
            set.append(QString::fromLatin1(name));
    }
    return set.join(QStringLiteral(", "));
}

QString versionFieldText(const VersionInfo &info, bool flagsField, const QString &key, QString &langCharset)
{
    if (!info.present)
        return versiontext::NoData;
    // An unset fileFlags gives RetrievalError, while a set value of 0 gives empty text.
    if (flagsField)
        return info.fileFlags ? fileFlagsText(*info.fileFlags) : versiontext::RetrievalError;

    // langCharset is an in/out parameter: the first resolution is written back, so later calls
    // skip this step and keep the chosen table.
    if (langCharset == UnknownLangCharset) {
        if (info.translations.isEmpty())
            return versiontext::TranslationError;
        langCharset = langCharsetName(info.translations.front());
    }
    // Either lookup failing gives RetrievalError. A key that is present but empty gives
    // NoVersionInfo, as happens for InternalName in fromBuild's table.
    const auto table = findName(info.strings, langCharset);
    if (table == info.strings.cend())
        return versiontext::RetrievalError;
    const auto value = findName(*table, key);
    if (value == table->cend())
        return versiontext::RetrievalError;
    return value->isEmpty() ? versiontext::NoVersionInfo : *value;
}

} // namespace sonavex
