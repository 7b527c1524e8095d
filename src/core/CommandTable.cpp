#include "core/CommandTable.h"

namespace sonavex {

void CommandTable::bind(const QString &name, Command command)
{
    m_commands.insert(name, std::move(command));
}

bool CommandTable::isBound(const QString &name) const
{
    return m_commands.contains(name);
}

void CommandTable::run(const QString &name) const
{
    const auto it = m_commands.constFind(name);
    if (it == m_commands.constEnd() || !*it)
        return;
    // A copy: the command may rebind its own name while it runs.
    const Command command = *it;
    command();
}

void CommandTable::run(const QStringList &names) const
{
    for (const QString &name : names)
        run(name);
}

} // namespace sonavex
