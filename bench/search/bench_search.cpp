// The Find dialog searching a generated tree of 100,000 files in 5,000
// folders for "*.wav;*.mid", with "Update in process" off and on, against
// find(1) with the same two patterns over the same tree in the same run.
// Prints the times, their ratios and the memory of a found list of 100,000.

#include "RatioReporter.h"
#include "controls/CheckBox95.h"
#include "controls/ComboBox98.h"
#include "search/FindForm.h"
#include "search/FolderSearch.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each top folder and each of its subfolders gets FilesPerFolder files: 50 × (1 + 99) × 20 =
// 100,000 files.
constexpr int TopFolders = 50;
constexpr int SubFolders = 99; // per top folder: 50 + 50 * 99 = 5,000 folders
constexpr int FilesPerFolder = 20;
// Set by main before any benchmark runs; every benchmark searches this same tree.
QString g_root;
// Written by BM_FoundListMemory and read by printSummary once all benchmarks have run.
double g_listBytes = 0;
qsizetype g_listed = 0;

void makeTree(const QString &root)
{
    // The extension follows n % 5 over a counter that runs across all folders, so "track 7" gets
    // "mp3". For find -iname, three extensions in five match (wav, mid, WAV), which is 60,000
    // files.
    const char *extensions[] = {"wav", "mid", "mp3", "WAV", "txt"};
    int n = 0;
    const auto fill = [&](const QByteArray &folder) {
        // A failed mkdir is not checked; the files in that folder then fail to open and are
        // skipped.
        mkdir(folder.constData(), 0755);
        for (int i = 0; i < FilesPerFolder; ++i, ++n) {
            const QByteArray name = folder + "/track " + QByteArray::number(n) + '.' + extensions[n % 5];
            // The files are created empty, and each descriptor is closed at once so 100,000 opens
            // do not exhaust the descriptor limit.
            const int fd = ::open(name.constData(), O_CREAT | O_WRONLY, 0644);
            if (fd >= 0)
                ::close(fd);
        }
    };
    // encodeName turns the root into the local byte encoding that mkdir and open expect.
    const QByteArray base = QFile::encodeName(root);
    for (int t = 0; t < TopFolders; ++t) {
        const QByteArray top = base + "/album " + QByteArray::number(t);
        // The top folder must exist before its "disc" subfolders can be created inside it.
        fill(top);
        for (int s = 0; s < SubFolders; ++s)
            fill(top + "/disc " + QByteArray::number(s));
    }
}

void BM_FindCommand(benchmark::State &state)
{
    // Each iteration starts a new find process, so process start-up is part of the time. Its
    // output goes to the null device, so nothing is read back.
    for (auto _ : state) {
        QProcess find;
        find.setStandardOutputFile(QProcess::nullDevice());
        // The parentheses group the two -iname tests joined by -o.
        find.start(QStringLiteral("find"), {g_root, "(", "-iname", "*.wav", "-o", "-iname", "*.mid", ")"});
        find.waitForFinished(-1);
    }
}

// The walk alone, on this thread: what the worker costs without the dialog.
void BM_Walk(benchmark::State &state)
{
    qsizetype found = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter reports the files found by a single walk rather than
        // a running total.
        found = 0;
        sonavex::walkFolders(g_root, QStringLiteral("*.wav;*.mid"), true, [&](const QStringList &f) {
            found += f.size();
            return true;
        });
    }
    state.counters["found"] = double(found);
}

qsizetype searchWith(sonavex::TFindForm &form, const QString &mask)
{
    // These three calls set the mask and folder, then start the search; the search runs on while
    // the loop below pumps events.
    form.setStartValues(mask, g_root);
    form.FormActivate();
    form.Button1Click();
    // WaitForMoreEvents blocks until an event arrives, so the wait sleeps instead of spinning and
    // does not compete with the search for CPU.
    while (form.Searching())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return form.foundEntries().size();
}

void BM_FindDialog(benchmark::State &state)
{
    sonavex::TFindForm form;
    // Arg(0) and Arg(1) below select Update in process off or on. The same form is reused on every
    // iteration.
    form.UpdateProcess->setChecked(state.range(0) != 0);
    qsizetype found = 0;
    for (auto _ : state)
        found = searchWith(form, QStringLiteral("*.wav;*.mid"));
    state.counters["found"] = double(found);
}

void BM_FoundListMemory(benchmark::State &state)
{
    for (auto _ : state) {
        // uordblks is the number of bytes malloc has handed out. The difference therefore covers
        // the form, its widgets and the found list together.
        const size_t before = mallinfo2().uordblks;
        sonavex::TFindForm form;
        form.show();
        g_listed = searchWith(form, QStringLiteral("*.wav;*.mid;*.mp3;*.txt"));
        g_listBytes = double(mallinfo2().uordblks - before);
    }
    state.counters["entries"] = double(g_listed);
}

BENCHMARK(BM_FindCommand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Walk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindDialog)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
// Run once only: each run builds a new form, and the globals keep the last result.
BENCHMARK(BM_FoundListMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// The ratios to find(1) and the list's memory, after the table.
void printSummary(const RatioReporter::Times &ms)
{
    // A benchmark left out by a filter reads as 0. The find > 0 check below keeps the ratios from
    // dividing by zero.
    const auto at = [&](const char *name) { return ms.count(name) ? ms.at(name) : 0.0; };
    const double find = at("BM_FindCommand");
    if (find > 0) {
        std::printf("\nFind dialog / find -iname, Update in process off: %.2fx (goal: within 1.2x)\n",
                    at("BM_FindDialog/0") / find);
        std::printf("Find dialog / find -iname, Update in process on:  %.2fx (goal: within 1.5x)\n",
                    at("BM_FindDialog/1") / find);
        std::printf("bare walk / find -iname: %.2fx\n", at("BM_Walk") / find);
    }
    std::printf("memory of the found list with %lld entries: %.1f MB (goal: under 40 MB)\n",
                qlonglong(g_listed), g_listBytes / (1024.0 * 1024.0));
}

} // namespace

int main(int argc, char **argv)
{
    // A platform already set in the environment is kept; otherwise the offscreen platform is used.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QTemporaryDir dir;
    g_root = dir.path();
    std::printf("making %d files in %d folders in %s ...\n", TopFolders * (SubFolders + 1) * FilesPerFolder,
                TopFolders * (SubFolders + 1), qPrintable(g_root));
    // The tree is built before benchmark::Initialize, so every benchmark sees the same files.
    // QTemporaryDir removes them when main returns.
    makeTree(g_root);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(printSummary);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
