#include "platform/SettingsStore.h"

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
    // An unquoted value with commas, written by hand, comes back as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

void IniSettingsStore::write(const QString &section, const QString &name, const QString &value)
{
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
