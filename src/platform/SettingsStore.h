#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>

class QSettings;

namespace sonavex::platform {

// Raised when the store cannot be written; the text names what failed.
class SettingsWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The per-user key-value store: sections of named text values. Text that
// holds a file name's bytes that are not UTF-8 (FileName.h) reads back
// with the same bytes.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual std::optional<QString> read(const QString &section, const QString &name) const = 0;
    virtual void write(const QString &section, const QString &name, const QString &value) = 0;
    // Makes every write so far durable at once; throws SettingsWriteError.
    virtual void commit() = 0;
};

// The INI file at $XDG_CONFIG_HOME/Brenvik/Sonavex.ini (or a path of the
// caller's, for tests). Replaced atomically on commit.
class IniSettingsStore : public SettingsStore {
public:
    IniSettingsStore();
    explicit IniSettingsStore(const QString &path);
    ~IniSettingsStore() override;

    std::optional<QString> read(const QString &section, const QString &name) const override;
    void write(const QString &section, const QString &name, const QString &value) override;
    void commit() override;

    QString fileName() const;
    static QString defaultPath();

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace sonavex::platform
