// Reading the tags of 10,000 small tagged files (MP3, FLAC, Ogg, M4A) through
// the left list's tag cache, against a bare TagLib loop over the same files
// reading the same fields. Prints the time per file of both, their ratio and
// the memory the cache holds for 10,000 rows.

#include "RatioReporter.h"
#include "TagFixtures.h"
#include "browse/TagCache.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fileref.h>
#include <tag.h>

#include <malloc.h>

namespace {

// Files made and read per pass; the per-file times divide the millisecond totals by it, so 3000 ms
// over 10000 files is 300 us.
constexpr int FileCount = 10000;
QStringList g_paths;

// Writes one model per kind, all with the same tags, copies it to numbered files and removes it;
// returns false at the first failure, with the copies made so far left in g_paths.
bool makeFiles(const QString &folder)
{
    const TagFixtures fixtures;
    if (!fixtures.ready())
        return false;
    const sonavex::tags::TrackTags tags{"A song of some length", "The Band", "The Record", 7, 1999, 0};
    for (TagFixtures::Kind kind : TagFixtures::AllKinds) {
        const QString model = folder + "/model." + TagFixtures::suffix(kind);
        if (!fixtures.write(model, kind, tags))
            return false;
        // Each kind takes every fourth number, starting from its own value: a kind of value 1 gets
        // 1, 5, 9 and so on, and with width 5 and zero fill, number 7 becomes "track 00007." plus
        // the suffix.
        for (int i = kind; i < FileCount; i += 4) {
            const QString path = folder + QStringLiteral("/track %1.").arg(i, 5, 10, QLatin1Char('0'))
                                 + TagFixtures::suffix(kind);
            if (!QFile::copy(model, path))
                return false;
            g_paths.append(path);
        }
        QFile::remove(model);
    }
    return true;
}

// File names are encoded once, outside the timed loop, so only TagLib's opening and reading is
// measured; unreadable files are skipped, and the summed sizes keep the reads from being optimized
// away.
void BM_BareTagLib(benchmark::State &state)
{
    QList<QByteArray> names;
    for (const QString &path : g_paths)
        names.append(QFile::encodeName(path));
    for (auto _ : state) {
        qint64 sum = 0;
        for (const QByteArray &name : names) {
            const TagLib::FileRef ref(name.constData(), true, TagLib::AudioProperties::Fast);
            if (ref.isNull())
                continue;
            sum += ref.tag()->title().size() + ref.tag()->artist().size() + ref.tag()->album().size()
                   + ref.tag()->track() + ref.tag()->year() + ref.audioProperties()->lengthInMilliseconds();
        }
        benchmark::DoNotOptimize(sum);
    }
}

// Every path asked for, then the events run until each has come back.
void fill(sonavex::TagCache &cache)
{
    int read = 0;
    QEventLoop loop;
    // Connected before the lookups so that no reply is missed; fill returns only after FileCount
    // tagsRead signals have arrived.
    QObject::connect(&cache, &sonavex::TagCache::tagsRead, &loop, [&] {
        if (++read == FileCount)
            loop.quit();
    });
    for (const QString &path : g_paths)
        cache.lookup(path);
    loop.exec();
}

void BM_TagCache(benchmark::State &state)
{
    for (auto _ : state) {
        sonavex::TagCache cache;
        fill(cache);
        benchmark::DoNotOptimize(cache.size());
    }
}

double cacheBytes()
{
    // Free heap is trimmed, then in-use heap bytes are read before and after filling; the cache is
    // still alive at the second reading, so the difference holds its rows plus anything else
    // allocated meanwhile.
    malloc_trim(0);
    const size_t before = mallinfo2().uordblks;
    auto cache = std::make_unique<sonavex::TagCache>();
    fill(*cache);
    const size_t after = mallinfo2().uordblks;
    return double(after) - double(before);
}

// Three fixed iterations give the run names ending in "/iterations:3" that the reporter looks up.
BENCHMARK(BM_BareTagLib)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TagCache)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid() || !makeFiles(dir.path())) {
        fprintf(stderr, "bench_tags: could not make the tagged files (gst-launch-1.0 and its encoders needed)\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    const double bytes = cacheBytes();
    // Example: 360 ms cached against 300 ms bare gives a ratio of 1.20; 15,728,640 bytes print as
    // 15.0 MB.
    RatioReporter reporter([bytes](const RatioReporter::Times &times) {
        const double bare = times.at("BM_BareTagLib/iterations:3");
        const double cached = times.at("BM_TagCache/iterations:3");
        printf("\nper file: tag cache %.1f us, bare TagLib %.1f us; ratio %.2f (goal: at most 1.2)\n",
               cached * 1000 / FileCount, bare * 1000 / FileCount, cached / bare);
        printf("cache memory for %d rows: %.1f MB (goal: under 20 MB)\n", FileCount, bytes / (1024 * 1024));
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return 0;
}
