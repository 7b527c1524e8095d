/*
 * Keeps one running copy per session bus. claim exports the object and asks for the fixed bus name
 * with neither queueing nor replacement; the copy that gets it keeps it until destruction, which
 * releases both the name and the path. A later start calls handOverToRunning instead, which sends
 * its raw argument bytes and working folder to Open on the holder. Open decodes the folder and
 * re-emits both values as openRequested. Both sides register the QList<QByteArray> D-Bus type
 * first, so the argument list can be marshalled.
 */
#include "app/desktop/InstanceService.h"

#include "platform/fs/FileName.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>

Q_LOGGING_CATEGORY(lcInstance, "sonavex.instance")

namespace sonavex {

namespace {

constexpr const char *Interface = "com.brenvik.Sonavex.Instance";
// A running copy busy opening its window answers late; past this the start
// goes on by itself rather than leave the user with nothing.
constexpr int HandOverTimeoutMs = 20000;

void registerTypes()
{
    // Both claim and handOverToRunning call this, so either one may run first.
    qDBusRegisterMetaType<QList<QByteArray>>();
}

} // namespace

InstanceService::InstanceService(QDBusConnection bus) : m_bus(bus) {}

InstanceService::~InstanceService()
{
    // Only a service that got the name has both the path and the name registered; otherwise there
    // is nothing to withdraw.
    if (!m_named)
        return;
    m_bus.unregisterService(QLatin1String(ServiceName));
    m_bus.unregisterObject(QLatin1String(ObjectPath));
}

std::unique_ptr<InstanceService> InstanceService::claim(QDBusConnection bus)
{
    if (!bus.isConnected()) {
        qCDebug(lcInstance) << "no session bus, this start runs on its own:" << bus.lastError().message();
        return nullptr;
    }
    registerTypes();
    std::unique_ptr<InstanceService> service(new InstanceService(bus));
    // ExportScriptableSlots exposes only the Q_SCRIPTABLE slots, so Open is the only method on the
    // bus.
    if (!bus.registerObject(QLatin1String(ObjectPath), service.get(), QDBusConnection::ExportScriptableSlots)) {
        qCDebug(lcInstance) << "the instance object path is taken on this connection";
        return nullptr;
    }
    // Not queued: a start that does not get the name hands over at once.
    const auto reply = bus.interface()->registerService(QLatin1String(ServiceName),
                                                        QDBusConnectionInterface::DontQueueService,
                                                        QDBusConnectionInterface::DontAllowReplacement);
    // An invalid reply counts as not getting the name. The path is withdrawn so the connection is
    // left as before, and the unique_ptr deletes the service with m_named still false.
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        bus.unregisterObject(QLatin1String(ObjectPath));
        return nullptr;
    }
    service->m_named = true;
    return service;
}

void InstanceService::Open(const QList<QByteArray> &arguments, const QByteArray &workingDirectory)
{
    Q_EMIT openRequested(arguments, platform::decodeName(workingDirectory));
}

bool handOverToRunning(QDBusConnection bus, const QList<QByteArray> &arguments, const QByteArray &workingDirectory)
{
    if (!bus.isConnected())
        return false;
    registerTypes();
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(InstanceService::ServiceName),
                                                       QLatin1String(InstanceService::ObjectPath),
                                                       QLatin1String(Interface), QStringLiteral("Open"));
    call << QVariant::fromValue(arguments) << workingDirectory;
    // BlockWithGui keeps events flowing during the wait. Any message other than a method return,
    // such as an error or a timeout after 20 s, means no copy took the call.
    const QDBusMessage reply = bus.call(call, QDBus::BlockWithGui, HandOverTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qCDebug(lcInstance) << "no running Sonavex took the parameters:" << reply.errorMessage();
        return false;
    }
    return true;
}

} // namespace sonavex
