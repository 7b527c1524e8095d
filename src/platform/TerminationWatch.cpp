/*
 * Forwards SIGTERM through a socket pair. The handler writes a byte, and a QSocketNotifier on the
 * other end wakes the event loop, which drains the socket and emits terminationRequested. The
 * descriptors are process-wide, so only the first watch installs the handler.
 */
#include "platform/TerminationWatch.h"

#include "platform/PlatformLog.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace sonavex::platform {

namespace {

// [0] is written by the handler, [1] read in the event loop.
int signalPair[2] = {-1, -1};

void onTerminate(int)
{
    const char byte = 1;
    // Only async-signal-safe calls here; a full pipe already holds a wake-up.
    [[maybe_unused]] const ssize_t written = ::write(signalPair[0], &byte, 1);
}

} // namespace

TerminationWatch::TerminationWatch(QObject *parent) : QObject(parent)
{
    // A pair that is still open means another watch is active; this one then watches nothing.
    if (signalPair[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPair) != 0) {
        qCDebug(lcPlatform) << "SIGTERM is not watched";
        return;
    }
    m_notifier = new QSocketNotifier(signalPair[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        // The socket is non-blocking, so the loop ends once every pending byte is read, and
        // several signals emit once.
        while (::read(signalPair[1], bytes, sizeof bytes) > 0) {
        }
        Q_EMIT terminationRequested();
    });

    struct sigaction action = {};
    action.sa_handler = onTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    if (::sigaction(SIGTERM, &action, nullptr) != 0)
        qCDebug(lcPlatform) << "SIGTERM handler not installed";
}

TerminationWatch::~TerminationWatch()
{
    if (!m_notifier)
        return;
    // Default handling is restored before the sockets close, so the handler never writes to a
    // closed descriptor.
    std::signal(SIGTERM, SIG_DFL);
    delete m_notifier;
    ::close(signalPair[0]);
    ::close(signalPair[1]);
    signalPair[0] = signalPair[1] = -1;
}

} // namespace sonavex::platform
