#pragma once

#include "platform/SettingsStore.h"

#include <QMap>

namespace sonavex::testing {

// Settings read from memory, "Section/Name" keyed; what the program writes
// back is dropped.
class ReadOnlySettings : public platform::SettingsStore {
public:
    std::optional<QString> read(const QString &section, const QString &name) const override
    {
        const auto it = values.find(section + '/' + name);
        return it == values.end() ? std::nullopt : std::optional<QString>(*it);
    }
    void write(const QString &, const QString &, const QString &) override {}
    void commit() override {}

    QMap<QString, QString> values;
};

} // namespace sonavex::testing
