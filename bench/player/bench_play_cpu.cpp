// CPU and wake-ups while Sonavex plays a 40 s MP3 with its default settings,
// beside a bare playbin with the same sinks (gst-launch-1.0), run in turns.
// Each process is measured over the same stretch of play, after it has
// started: CPU seconds per second and thread wake-ups (context switches)
// per second, medians of the rounds.
//   usage: bench_play_cpu [rounds]

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

constexpr int SettleMs = 4000;  // start-up and the play delay
constexpr int MeasureMs = 15000;

struct Sample {
    double cpuSeconds = 0;
    long long switches = 0;
};

// The process's CPU time and the context switches of all its threads.
Sample sample(qint64 pid)
{
    Sample s;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        s.cpuSeconds = double(fields.value(11).toLongLong() + fields.value(12).toLongLong()) / sysconf(_SC_CLK_TCK);
    }
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(task + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &row : status.readAll().split('\n'))
            if (row.contains("ctxt_switches:"))
                s.switches += row.mid(row.indexOf(':') + 1).trimmed().toLongLong();
    }
    return s;
}

struct Figures {
    double cpu = 0;     // s per s
    double wakeups = 0; // per s
};

// Exited threads take their switches with them: only counted while alive,
// which holds for both programs over the stretch measured.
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
    return {(after.cpuSeconds - before.cpuSeconds) / seconds, (after.switches - before.switches) / seconds};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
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

    std::vector<double> ourCpu, bareCpu, ourWakeups, bareWakeups;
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
        bareCpu.push_back(baseline.cpu);
        ourWakeups.push_back(ours.wakeups);
        bareWakeups.push_back(baseline.wakeups);
        printf("round %d: Sonavex %.4f s/s %.0f wake-ups/s, playbin %.4f s/s %.0f wake-ups/s\n", round + 1, ours.cpu,
               ours.wakeups, baseline.cpu, baseline.wakeups);
    }
    const double cpuRatio = median(ourCpu) / std::max(median(bareCpu), 1e-6);
    printf("\nPlaying a 40 s MP3 (medians of %d rounds; goal: CPU at most 1.10x)\n", rounds);
    printf("  %-10s %8.4f s/s  %6.0f wake-ups/s\n", "Sonavex", median(ourCpu), median(ourWakeups));
    printf("  %-10s %8.4f s/s  %6.0f wake-ups/s\n", "playbin", median(bareCpu), median(bareWakeups));
    printf("  ratio %.2fx CPU, %.2fx wake-ups\n", cpuRatio, median(ourWakeups) / std::max(median(bareWakeups), 1.0));
    return 0;
}
