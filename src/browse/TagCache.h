#pragma once

#include "platform/tags/TrackTags.h"

#include <QHash>
#include <QObject>
#include <QSet>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace sonavex {

// Tags of the files the left list shows, read on a worker thread and kept
// per path and modification time. Looking up a file that is not known, or
// not checked since the files may have changed, queues it; tagsRead()
// follows once its tags are known. The newest request is served first, so
// the rows on screen fill in before those scrolled past.
class TagCache : public QObject {
    Q_OBJECT
public:
    explicit TagCache(QObject *parent = nullptr);
    ~TagCache() override;

    // What is known of the file, stale or not; nothing until first read.
    std::optional<tags::TrackTags> lookup(const QString &path);
    // The files may have changed (a folder was read anew): known entries are
    // checked again when next looked up, and queued reads are dropped.
    void recheckAll();
    qsizetype size() const { return m_entries.size(); }

Q_SIGNALS:
    void tagsRead(const QString &path);

private:
    struct Entry {
        qint64 modified = -1;
        tags::TrackTags tags;
        quint64 checkedIn = 0; // the generation it was last checked in
    };
    struct Request {
        QString path;
        qint64 knownModified;
        quint64 generation;
    };

    void work();
    void take(const Request &request, qint64 modified, std::optional<tags::TrackTags> tags);

    QHash<QString, Entry> m_entries;
    QSet<QString> m_queued;
    quint64 m_generation = 1;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Request> m_requests;
    bool m_stopping = false;
    std::thread m_worker;
};

} // namespace sonavex
