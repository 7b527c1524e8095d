#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QList>
#include <QLoggingCategory>
#include <QObject>

#include <memory>

Q_DECLARE_LOGGING_CATEGORY(lcInstance)

namespace sonavex {

// The Sonavex that runs on the session bus. A later start hands its
// parameters to it and ends, so files opened from the desktop go to the
// player already there instead of starting a second one. Parameters travel
// as bytes: file names that are not UTF-8 keep them.
class InstanceService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.brenvik.Sonavex.Instance")
public:
    static constexpr const char *ServiceName = "com.brenvik.Sonavex.Instance";
    static constexpr const char *ObjectPath = "/com/brenvik/Sonavex/Instance";

    // Takes the name on `bus`; null without a usable bus or when another
    // copy holds the name already.
    static std::unique_ptr<InstanceService> claim(QDBusConnection bus);
    ~InstanceService() override;

public Q_SLOTS:
    // `arguments` as the later start got them, the program first;
    // `workingDirectory` the folder it was started in.
    Q_SCRIPTABLE void Open(const QList<QByteArray> &arguments, const QByteArray &workingDirectory);

Q_SIGNALS:
    void openRequested(const QList<QByteArray> &arguments, const QString &workingDirectory);

private:
    explicit InstanceService(QDBusConnection bus);

    QDBusConnection m_bus;
    bool m_named = false;
};

// Gives a start's arguments to the Sonavex holding the name on `bus`;
// false when none takes them (no bus, none running, no answer in time).
bool handOverToRunning(QDBusConnection bus, const QList<QByteArray> &arguments, const QByteArray &workingDirectory);

} // namespace sonavex
