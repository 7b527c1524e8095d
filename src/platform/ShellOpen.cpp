#include "platform/ShellOpen.h"

#include "platform/fs/FileName.h"

#include <QProcess>
#include <QStandardPaths>
#include <cerrno>
#include <sys/wait.h>
#include <unistd.h>

namespace sonavex::platform {

namespace {

const QString Opener = QStringLiteral("xdg-open");

// QProcess passes its arguments as UTF-8 text; a name that is not UTF-8 goes
// to the opener as its exact bytes through a detached child of our own.
bool startDetachedWithBytes(const QString &program, const QByteArray &argument)
{
    QByteArray file = encodeName(program);
    QByteArray arg = argument;
    char *argv[] = {file.data(), arg.data(), nullptr};
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        // Only async-signal-safe calls from here on.
        const pid_t grandchild = ::fork();
        if (grandchild == 0) {
            ::setsid();
            ::execv(argv[0], argv);
            ::_exit(127);
        }
        ::_exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

bool openWithAssociatedProgram(const QString &path)
{
    const QString program = QStandardPaths::findExecutable(Opener);
    if (program.isEmpty() || path.isEmpty())
        return false;
    if (hasEscapedBytes(path))
        return startDetachedWithBytes(program, encodeName(path));
    return QProcess::startDetached(program, {path});
}

} // namespace sonavex::platform
