// Opening a folder of 1,000,000 sound files in the left file list, against
// what the file system allows: a readdir loop that matches each name against
// the same mask. Prints both times, their ratio, the list's memory and the
// longest time the window could not paint while the list filled.

#include "RatioReporter.h"
#include "browse/FileListBox.h"
#include "browse/MediaFilters.h"
#include "platform/MallocArenas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <malloc.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int FileCount = 1000000;
QString g_folder;
double g_listBytes = 0;
double g_longestFrozenMs = 0;

// The longest stretch in which the event loop did not run, measured by a
// timer that asks to run every few milliseconds.
class FrozenFrameWatch {
public:
    FrozenFrameWatch()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_timer.start(5);
        m_clock.start();
    }
    ~FrozenFrameWatch() { g_longestFrozenMs = std::max(g_longestFrozenMs, tick()); }

private:
    double tick()
    {
        const double ms = double(m_clock.nsecsElapsed()) / 1e6;
        m_clock.restart();
        m_longest = std::max(m_longest, ms);
        return m_longest;
    }
    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_longest = 0;
};

const QString &soundMask()
{
    return sonavex::mediaFilters().first().mask;
}

void makeFolder(const QString &folder)
{
    const char *extensions[] = {"wav", "mid", "rmi", "WAV"};
    const QByteArray base = QFile::encodeName(folder) + '/';
    for (int i = 0; i < FileCount; ++i) {
        const QByteArray name = base + "track " + QByteArray::number(qint64(i) * 7919 % FileCount) + '.' + extensions[i % 4];
        const int fd = ::open(name.constData(), O_CREAT | O_WRONLY, 0644);
        if (fd >= 0)
            ::close(fd);
    }
}

void BM_ReaddirAndMatch(benchmark::State &state)
{
    QList<QByteArray> patterns;
    for (const QString &pattern : soundMask().split(u';'))
        patterns.append(pattern.toUtf8());
    const QByteArray folder = QFile::encodeName(g_folder);
    for (auto _ : state) {
        DIR *dir = opendir(folder.constData());
        int matched = 0;
        while (const dirent *entry = readdir(dir))
            for (const QByteArray &pattern : patterns)
                if (fnmatch(pattern.constData(), entry->d_name, FNM_CASEFOLD) == 0) {
                    ++matched;
                    break;
                }
        closedir(dir);
        benchmark::DoNotOptimize(matched);
    }
}

void BM_FileListFill(benchmark::State &state)
{
    const size_t before = mallinfo2().uordblks;
    sonavex::FileListBox list;
    list.resize(400, 600);
    list.setMask(soundMask());
    list.show();
    for (auto _ : state) {
        list.clear();
        list.setDirectory(QString());
        FrozenFrameWatch watch;
        list.setDirectory(g_folder);
        list.doItemsLayout();
    }
    const size_t after = mallinfo2().uordblks;
    const double listBytes = double(after - before);
    g_listBytes = std::max(g_listBytes, listBytes);
    state.counters["entries"] = list.count();
    state.counters["list_MB"] = listBytes / (1024.0 * 1024.0);
}

BENCHMARK(BM_ReaddirAndMatch)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FileListFill)->Unit(benchmark::kMillisecond)->UseRealTime();

// The ratio to the readdir loop and the list's memory, after the table.
void printSummary(const RatioReporter::Times &ms)
{
    const auto at = [&](const char *name) { return ms.count(name) ? ms.at(name) : 0.0; };
    const double loop = at("BM_ReaddirAndMatch/real_time"), fill = at("BM_FileListFill/real_time");
    if (loop > 0)
        std::printf("\nfile list fill / readdir loop: %.2fx (goal: within 1.2x)\n", fill / loop);
    std::printf("memory of the list with %d entries, at most: %.1f MB (goal: under 60 MB)\n", FileCount,
                g_listBytes / (1024.0 * 1024.0));
    std::printf("longest frozen frame while it fills: %.0f ms (goal: none over 100 ms)\n", g_longestFrozenMs);
}

} // namespace

int main(int argc, char **argv)
{
    // The program's malloc: where freed memory goes decides how much of the
    // next fill is fresh pages.
    sonavex::platform::limitMallocArenas();
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // Making the files takes minutes on a busy disk: SONAVEX_BENCH_FOLDER
    // names a folder an earlier run has made, which is then kept.
    QTemporaryDir dir;
    g_folder = qEnvironmentVariable("SONAVEX_BENCH_FOLDER");
    if (g_folder.isEmpty()) {
        g_folder = dir.path();
        std::printf("making %d files in %s ...\n", FileCount, qPrintable(g_folder));
        std::fflush(stdout);
        makeFolder(g_folder);
    }

    // Reading a folder this large drifts in speed over tens of seconds (the
    // bare loop has taken 405 ms and 660 ms a minute apart on one machine):
    // both loops are repeated, interleaved, and compared by their medians.
    // Flags given on the command line come later and win.
    std::vector<char *> args(argv, argv + argc);
    char repeated[] = "--benchmark_repetitions=5", interleaved[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, {repeated, interleaved});
    int argCount = int(args.size());
    benchmark::Initialize(&argCount, args.data());
    RatioReporter reporter(printSummary);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
