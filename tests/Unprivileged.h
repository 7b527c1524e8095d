#pragma once

// Root passes every permission check, so a test of what a user without a
// right sees would prove nothing as root. There the current row runs again in
// a child process of this test program as the user nobody (through setpriv),
// and its result is the row's result.
//
//   if (RAN_AS_UNPRIVILEGED_USER())
//       return;

#include "SkipOrFail.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

namespace sonavex::testing {

inline constexpr uid_t UnprivilegedId = 65534; // nobody / nogroup

// Runs the current test function's current row as nobody when this process
// runs as root and reports the child's failure or skip as this row's. Returns
// whether the row ran in the child (the caller then returns).
inline bool ranAsUnprivilegedUser(const char *file, int line)
{
    if (::geteuid() != 0)
        return false;
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty()) {
        const char *reason = "setpriv is missing: cannot run as an unprivileged user";
        underCi() ? void(QTest::qFail(reason, file, line)) : QTest::qSkip(reason, file, line);
        return true;
    }
    // A home of its own: the build folder's settings folders are root's.
    QTemporaryDir home;
    if (!home.isValid() || ::chown(QFile::encodeName(home.path()).constData(), UnprivilegedId, UnprivilegedId) != 0) {
        QTest::qFail("cannot make a home for the unprivileged user", file, line);
        return true;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        environment.insert(QLatin1String(name), home.path());
    QString row = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        row += QLatin1Char(':') + QString::fromLocal8Bit(QTest::currentDataTag());
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(setpriv, {QStringLiteral("--reuid=%1").arg(UnprivilegedId),
                          QStringLiteral("--regid=%1").arg(UnprivilegedId), QStringLiteral("--clear-groups"),
                          QStringLiteral("--"), QFile::symLinkTarget(QStringLiteral("/proc/self/exe")), row});
    const bool finished = child.waitForFinished(120000);
    const QByteArray output = "as user nobody:\n" + child.readAll();
    if (!finished || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        QTest::qFail(output.constData(), file, line);
    else if (output.contains("SKIP   :"))
        QTest::qSkip(output.constData(), file, line);
    return true;
}

} // namespace sonavex::testing

#define RAN_AS_UNPRIVILEGED_USER() ::sonavex::testing::ranAsUnprivilegedUser(__FILE__, __LINE__)
