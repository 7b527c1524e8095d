// CPU and wake-ups while Sonavex plays a 40 s MP3 with its default settings,
// beside a bare playbin with the same sinks (gst-launch-1.0), run in turns.
// Each process is measured over the same stretch of play, after it has
// started: CPU seconds per second (the scheduler's run time of each thread,
// in nanoseconds) and thread wake-ups (context switches) per second, medians
// of the rounds. The pipeline's threads cost the same in both programs but
// vary from run to run by more than the goal's margin, so the cost of
// Sonavex's threads that the bare run does not have (its main thread among
// them) is given apart: that is what the player adds. The last round's
// threads are listed by name, busiest first.
//   usage: bench_play_cpu [rounds]

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

constexpr int SettleMs = 4000;  // start-up and the play delay
constexpr int MeasureMs = 30000; // ends before the file does

struct ThreadSample {
    QByteArray name;
    qint64 runNs = 0;
    qint64 switches = 0;
};

using Sample = std::map<QString, ThreadSample>; // by thread id

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Run time and context switches of each live thread of the process. The
// clock-tick totals of /proc/PID/stat are too coarse: a quiet player runs
// about 20 ticks in the stretch measured.
Sample sample(qint64 pid)
{
    Sample threads;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        ThreadSample &thread = threads[task];
        thread.name = readFile(tasks.filePath(task + QStringLiteral("/comm"))).trimmed();
        thread.runNs = readFile(tasks.filePath(task + QStringLiteral("/schedstat"))).split(' ').value(0).toLongLong();
        for (const QByteArray &row : readFile(tasks.filePath(task + QStringLiteral("/status"))).split('\n'))
            if (row.contains("ctxt_switches:"))
                thread.switches += row.mid(row.indexOf(':') + 1).trimmed().toLongLong();
    }
    return threads;
}

struct Figures {
    double cpu = 0;     // s per s
    double wakeups = 0; // per s
    std::vector<ThreadSample> threads; // what each did in the stretch
};

// A thread that started in the stretch counts from zero; one that ended in
// it takes its figures with it, which holds for neither program while it
// plays.
Figures measure(QProcess &process)
{
    QThread::msleep(SettleMs);
    const Sample before = sample(process.processId());
    QElapsedTimer clock;
    clock.start();
    QThread::msleep(MeasureMs);
    const Sample after = sample(process.processId());
    const double seconds = clock.nsecsElapsed() / 1e9;
    process.kill();
    process.waitForFinished();

    Figures figures;
    for (const auto &[id, end] : after) {
        const auto start = before.find(id);
        ThreadSample used = end;
        if (start != before.end()) {
            used.runNs -= start->second.runNs;
            used.switches -= start->second.switches;
        }
        figures.cpu += used.runNs / 1e9 / seconds;
        figures.wakeups += used.switches / seconds;
        figures.threads.push_back(used);
    }
    std::sort(figures.threads.begin(), figures.threads.end(),
              [](const ThreadSample &a, const ThreadSample &b) { return a.runNs > b.runNs; });
    for (ThreadSample &thread : figures.threads) {
        thread.runNs = qint64(thread.runNs / seconds);
        thread.switches = qint64(thread.switches / seconds);
    }
    return figures;
}

// What Sonavex's threads named unlike any of the bare pipeline's cost.
double ownCpu(const Figures &ours, const Figures &bare)
{
    double own = 0;
    for (const ThreadSample &thread : ours.threads) {
        const bool inBare = std::any_of(bare.threads.begin(), bare.threads.end(),
                                        [&](const ThreadSample &other) { return other.name == thread.name; });
        if (!inBare)
            own += thread.runNs / 1e9;
    }
    return own;
}

void printThreads(const char *program, const Figures &figures)
{
    printf("  %s\n", program);
    for (const ThreadSample &thread : figures.threads)
        printf("    %-16s %8.5f s/s %5lld wake-ups/s\n", thread.name.constData(), thread.runNs / 1e9,
               thread.switches);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir dir;
    const QString mp3 = dir.filePath(QStringLiteral("talk.mp3"));
    // 40 s at 44.1 kHz stereo.
    if (QProcess::execute(QStringLiteral("gst-launch-1.0"),
                          {QStringLiteral("-q"), QStringLiteral("audiotestsrc"), QStringLiteral("num-buffers=1723"),
                           QStringLiteral("!"), QStringLiteral("audio/x-raw,channels=2,rate=44100"),
                           QStringLiteral("!"), QStringLiteral("lamemp3enc"), QStringLiteral("!"),
                           QStringLiteral("filesink"), QStringLiteral("location=") + mp3})
        != 0) {
        fprintf(stderr, "gst-launch-1.0 or lamemp3enc is missing\n");
        return 1;
    }
    // Default settings, past the first-start welcome.
    const QString config = dir.filePath(QStringLiteral("config"));
    QDir().mkpath(config + QStringLiteral("/Brenvik"));
    QFile ini(config + QStringLiteral("/Brenvik/Sonavex.ini"));
    if (!ini.open(QIODevice::WriteOnly) || ini.write("[Options]\nIsFirst=0\nConfirmExit=0\n") < 0)
        return 1;
    ini.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("XDG_STATE_HOME"), dir.filePath(QStringLiteral("state")));

    std::vector<double> ourCpu, bareCpu, ourWakeups, bareWakeups, ourOwnCpu;
    Figures lastOurs, lastBare;
    for (int round = 0; round < rounds; ++round) {
        QProcess sonavex;
        sonavex.setProcessEnvironment(env);
        sonavex.setProgram(QStringLiteral(SONAVEX_PROGRAM));
        sonavex.setArguments({QStringLiteral("--new-instance"), mp3});
        sonavex.setStandardOutputFile(QProcess::nullDevice());
        sonavex.setStandardErrorFile(QProcess::nullDevice());
        sonavex.start();
        if (!sonavex.waitForStarted())
            return 1;
        const Figures ours = measure(sonavex);

        // With no desktop output the player plays into a clock-synchronised
        // null sink; the bare pipeline gets the same.
        QProcess bare;
        bare.setProgram(QStringLiteral("gst-launch-1.0"));
        bare.setArguments({QStringLiteral("-q"), QStringLiteral("playbin"),
                           QStringLiteral("uri=file://") + mp3,
                           QStringLiteral("audio-sink=fakesink sync=true")});
        bare.setStandardOutputFile(QProcess::nullDevice());
        bare.start();
        if (!bare.waitForStarted())
            return 1;
        const Figures baseline = measure(bare);

        ourCpu.push_back(ours.cpu);
        ourOwnCpu.push_back(ownCpu(ours, baseline));
        bareCpu.push_back(baseline.cpu);
        ourWakeups.push_back(ours.wakeups);
        bareWakeups.push_back(baseline.wakeups);
        lastOurs = ours;
        lastBare = baseline;
        printf("round %d: Sonavex %.4f s/s (its own threads %.5f) %.0f wake-ups/s, playbin %.4f s/s %.0f wake-ups/s\n",
               round + 1, ours.cpu, ourOwnCpu.back(), ours.wakeups, baseline.cpu, baseline.wakeups);
    }
    printf("\nThreads in the last round, per second of play\n");
    printThreads("Sonavex", lastOurs);
    printThreads("playbin", lastBare);
    const double cpuRatio = median(ourCpu) / std::max(median(bareCpu), 1e-6);
    printf("\nPlaying a 40 s MP3 (medians of %d rounds; goal: CPU at most 1.10x)\n", rounds);
    printf("  %-10s %8.4f s/s  %6.0f wake-ups/s\n", "Sonavex", median(ourCpu), median(ourWakeups));
    printf("  %-10s %8.4f s/s  %6.0f wake-ups/s\n", "playbin", median(bareCpu), median(bareWakeups));
    printf("  ratio %.2fx CPU, %.2fx wake-ups\n", cpuRatio, median(ourWakeups) / std::max(median(bareWakeups), 1.0));
    printf("  Sonavex's own threads %.5f s/s: %.2fx the bare pipeline with them added\n", median(ourOwnCpu),
           1 + median(ourOwnCpu) / std::max(median(bareCpu), 1e-6));
    return 0;
}
