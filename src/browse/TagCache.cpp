/*
 * The cache runs across two threads. lookup, recheckAll and take run on the object's own thread
 * and are the only code that touches m_entries, m_queued and m_generation. The worker thread sees
 * only the mutex-guarded request deque and the stop flag. Results travel back as queued calls to
 * take, which discards any that come from an older generation.
 */
#include "browse/TagCache.h"

#include "platform/fs/FileName.h"
#include "platform/tags/TagReader.h"

#include <sys/stat.h>

namespace sonavex {

namespace {

// Nanoseconds since the epoch, or -1 for a file that is gone.
qint64 modificationTime(const QString &path)
{
    struct stat st {};
    if (::stat(platform::encodeName(path).constData(), &st) != 0)
        return -1;
    // Example: st_mtim of 2 s and 5 ns gives 2000000005.
    return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

} // namespace

// m_worker is declared last, so every other member is constructed before the thread starts running
// work().
TagCache::TagCache(QObject *parent) : QObject(parent), m_worker([this] { work(); }) {}

TagCache::~TagCache()
{
    {
        std::lock_guard lock(m_mutex);
        // The flag is set under the lock so the wait predicate cannot miss it. The join waits for
        // the thread to leave work() before the members it reads are destroyed.
        m_stopping = true;
    }
    m_wake.notify_one();
    m_worker.join();
}

std::optional<tags::TrackTags> TagCache::lookup(const QString &path)
{
    const auto it = m_entries.constFind(path);
    const bool known = it != m_entries.cend();
    // m_queued keeps at most one outstanding request per path. A stale known entry sends its
    // modification time so the worker can skip rereading an unchanged file.
    if ((!known || it->checkedIn != m_generation) && !m_queued.contains(path)) {
        m_queued.insert(path);
        {
            std::lock_guard lock(m_mutex);
            m_requests.push_back({path, known ? it->modified : -1, m_generation});
        }
        m_wake.notify_one();
    }
    if (!known)
        return std::nullopt;
    return it->tags;
}

void TagCache::recheckAll()
{
    // Raising the generation makes results already in flight fail the check in take, and it also
    // marks every entry as stale.
    ++m_generation;
    m_queued.clear();
    std::lock_guard lock(m_mutex);
    m_requests.clear();
}

void TagCache::work()
{
    for (;;) {
        Request request;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_requests.empty(); });
            if (m_stopping)
                return;
            request = std::move(m_requests.back());
            m_requests.pop_back();
        }
        const qint64 modified = modificationTime(request.path);
        std::optional<tags::TrackTags> read;
        // A new file has knownModified -1; if stat also fails, both are -1, and the `modified < 0`
        // test still forces a read.
        if (modified != request.knownModified || modified < 0)
            read = tags::readTags(request.path).tags;
        QMetaObject::invokeMethod(
            this, [this, request, modified, read] { take(request, modified, read); }, Qt::QueuedConnection);
    }
}

void TagCache::take(const Request &request, qint64 modified, std::optional<tags::TrackTags> tags)
{
    if (request.generation != m_generation)
        return; // dropped by recheckAll(); a newer request may follow
    m_queued.remove(request.path);
    // operator[] creates the entry if the path has none yet.
    Entry &entry = m_entries[request.path];
    entry.checkedIn = request.generation;
    if (!tags)
        return; // unchanged
    entry.modified = modified;
    entry.tags = std::move(*tags);
    Q_EMIT tagsRead(request.path);
}

} // namespace sonavex
