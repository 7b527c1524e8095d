#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace sonavex {

// Handler name -> command. Menu items, tool buttons and shortcuts run their
// commands by name, so a subsystem plugs in by binding its handler names.
class CommandTable {
public:
    using Command = std::function<void()>;

    // Binds (or rebinds) a handler name.
    void bind(const QString &name, Command command);
    bool isBound(const QString &name) const;

    // Runs the command bound to `name`; an unbound or empty name does nothing.
    void run(const QString &name) const;
    // Runs the commands in order.
    void run(const QStringList &names) const;

private:
    QHash<QString, Command> m_commands;
};

} // namespace sonavex
