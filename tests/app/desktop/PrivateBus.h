#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QStringList>

namespace sonavex::test {

// A D-Bus daemon of the test's own, so tests never touch the desktop's
// session bus. connect() gives a new connection (a new client) each call.
class PrivateBus {
public:
    PrivateBus()
    {
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (m_daemon.waitForReadyRead(10000))
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        for (const QString &name : std::as_const(m_names))
            QDBusConnection::disconnectFromBus(name);
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
    PrivateBus(const PrivateBus &) = delete;
    PrivateBus &operator=(const PrivateBus &) = delete;

    QString address() const { return m_address; }

    QDBusConnection connect()
    {
        const QString name = QStringLiteral("test-bus-%1").arg(m_names.size());
        m_names.append(name);
        return QDBusConnection::connectToBus(m_address, name);
    }

    // Calls and waits with the event loop running, so a service in this same
    // process answers.
    static QDBusMessage call(QDBusConnection bus, const QDBusMessage &message)
    {
        return bus.call(message, QDBus::BlockWithGui, 5000);
    }

private:
    QProcess m_daemon;
    QString m_address;
    QStringList m_names;
};

} // namespace sonavex::test
