// Time from exec to the main window's first paint, and resident memory at
// that moment and a second later (once the work put off until after the
// first paint is done, Sonavex's media engine included), of Sonavex and of a
// minimal Qt Widgets program, started in turns five times each; prints the
// medians and their ratios, with the processor time each used up to its
// first paint.
//   usage: bench_startup [runs]   (QT_QPA_PLATFORM and DISPLAY are passed on)

#include "Median.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Start {
    double ms = 0;
    double cpuMs = 0;
    double rssMb = 0;
    double settledMb = 0;
};

double residentMb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

// Processor time of all the process's threads so far: steadier than the
// wall clock on a busy or virtual machine.
double cpuMs(qint64 pid)
{
    double ns = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (schedstat.open(QIODevice::ReadOnly))
            ns += schedstat.readAll().split(' ').first().toDouble();
    }
    return ns / 1e6;
}

// Starts `program`, waits for its "first paint" line, reads its memory and
// ends it. A program that never paints counts as 0 and is reported.
Start startOnce(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    // As a launcher starts it: in the (fresh) home folder, so the figures do
    // not depend on the folder the bench happens to run in.
    process.setWorkingDirectory(environment.value(QStringLiteral("HOME")));
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.setReadChannel(QProcess::StandardError);
    process.start(program, arguments);
    QByteArray err;
    Start start;
    while (process.waitForReadyRead(20000)) {
        err += process.readAllStandardError();
        if (err.contains("first paint")) {
            start.ms = double(clock.nsecsElapsed()) / 1e6;
            start.cpuMs = cpuMs(process.processId());
            start.rssMb = residentMb(process.processId());
            process.waitForFinished(1000);
            start.settledMb = residentMb(process.processId());
            break;
        }
    }
    if (start.ms == 0)
        std::fprintf(stderr, "%s did not paint:\n%s\n", qPrintable(program), err.constData());
    process.kill();
    process.waitForFinished();
    return start;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("DISPLAY")) && !environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Folders of its own, so that no user's settings or state are read.
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"})
        environment.insert(QLatin1String(name), home.path());
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("sonavex.startup.debug=true"));
    const QStringList sonavexArguments{QStringLiteral("--new-instance")};
    startOnce(QStringLiteral(SONAVEX_PROGRAM), sonavexArguments, environment); // warms the file caches

    std::vector<double> ms[2], cpu[2], rss[2], settled[2], pairRatio;
    for (int i = 0; i < runs; ++i) {
        const Start minimal = startOnce(QStringLiteral(MINIMAL_PROGRAM), {}, environment);
        const Start sonavex = startOnce(QStringLiteral(SONAVEX_PROGRAM), sonavexArguments, environment);
        for (int k = 0; k < 2; ++k) {
            const Start &start = k == 0 ? minimal : sonavex;
            ms[k].push_back(start.ms);
            cpu[k].push_back(start.cpuMs);
            rss[k].push_back(start.rssMb);
            settled[k].push_back(start.settledMb);
        }
        if (minimal.ms > 0 && sonavex.ms > 0)
            pairRatio.push_back(sonavex.ms / minimal.ms);
    }
    const double ms0 = median(ms[0]), ms1 = median(ms[1]), rss0 = median(rss[0]), rss1 = median(rss[1]);
    const double cpu0 = median(cpu[0]), cpu1 = median(cpu[1]);
    const double settled0 = median(settled[0]), settled1 = median(settled[1]);
    std::printf("medians of %d starts each, in turns\n", runs);
    std::printf("%-16s %11s %12s %12s %12s\n", "", "first paint", "processor", "resident", "a second on");
    std::printf("%-16s %8.1f ms %9.1f ms %9.1f MB %9.1f MB\n", "minimal Qt", ms0, cpu0, rss0, settled0);
    std::printf("%-16s %8.1f ms %9.1f ms %9.1f MB %9.1f MB\n", "Sonavex", ms1, cpu1, rss1, settled1);
    // The machine's speed drifts between runs (a virtual machine more so):
    // each Sonavex start is compared with the minimal start just before it.
    if (ms0 > 0 && rss0 > 0 && cpu0 > 0 && settled0 > 0)
        std::printf("Sonavex / minimal: %.2fx time (goal: within 1.2x; %.2fx of the medians), "
                    "%.2fx processor time, %.2fx memory at the first paint, "
                    "%.2fx a second on (goal: within 1.3x)\n",
                    median(pairRatio), ms1 / ms0, cpu1 / cpu0, rss1 / rss0, settled1 / settled0);
    return 0;
}
