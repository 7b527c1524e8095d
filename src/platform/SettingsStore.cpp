#include "platform/SettingsStore.h"

#include "platform/fs/FileName.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

namespace sonavex::platform {

namespace {
QString key(const QString &section, const QString &name) { return section + QLatin1Char('/') + name; }
} // namespace

IniSettingsStore::IniSettingsStore() : IniSettingsStore(defaultPath()) {}

IniSettingsStore::IniSettingsStore(const QString &path)
    : m_settings(std::make_unique<QSettings>(path, QSettings::IniFormat))
{
}

IniSettingsStore::~IniSettingsStore() = default;

QString IniSettingsStore::defaultPath()
{
    const QSettings probe(QSettings::IniFormat, QSettings::UserScope,
                          QStringLiteral("Brenvik"), QStringLiteral("Sonavex"));
    return probe.fileName();
}

QString IniSettingsStore::fileName() const { return m_settings->fileName(); }

std::optional<QString> IniSettingsStore::read(const QString &section, const QString &name) const
{
    const QVariant value = m_settings->value(key(section, name));
    if (!value.isValid())
        return std::nullopt;
    if (value.typeId() == QMetaType::QByteArray)
        return decodeName(value.toByteArray());
    // An unquoted value with commas, written by hand, comes back as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

void IniSettingsStore::write(const QString &section, const QString &name, const QString &value)
{
    // A file name that is not UTF-8 would come back with U+FFFD in place of
    // its bytes; it is written as Qt's byte array form, @ByteArray(...) with
    // \xNN escapes, which reads back exactly. Other text is written as it is.
    if (hasEscapedBytes(value))
        m_settings->setValue(key(section, name), encodeName(value));
    else
        m_settings->setValue(key(section, name), value);
}

void IniSettingsStore::commit()
{
    QDir().mkpath(QFileInfo(fileName()).absolutePath());
    m_settings->sync();
    if (m_settings->status() == QSettings::AccessError)
        throw SettingsWriteError(QStringLiteral("Cannot write the settings file %1.")
                                     .arg(QDir::toNativeSeparators(fileName()))
                                     .toStdString());
}

} // namespace sonavex::platform
