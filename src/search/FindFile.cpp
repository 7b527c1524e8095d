#include "search/FindFile.h"

#include "search/FolderSearch.h"

namespace sonavex {

TFindFile::TFindFile(QObject *parent) : QObject(parent) {}

TFindFile::~TFindFile()
{
    {
        std::lock_guard lock(m_mutex);
        m_answer = Answer::Stop;
    }
    m_answered.notify_one();
    joinWorker();
}

void TFindFile::joinWorker()
{
    if (m_worker.joinable())
        m_worker.join();
}

void TFindFile::Execute()
{
    if (m_running)
        return;
    joinWorker();
    m_files.clear();
    if (BeforeExecute)
        BeforeExecute();
    m_running = true;
    m_worker = std::thread([this, directory = Directory, filter = Filter, recurse = Recurse] {
        walkFolders(directory, filter, recurse, [this](const QStringList &found) {
            std::unique_lock lock(m_mutex);
            if (m_answer == Answer::Stop)
                return false;
            m_answer = Answer::Pending;
            QMetaObject::invokeMethod(this, [this, found] { takeFolder(found); }, Qt::QueuedConnection);
            m_answered.wait(lock, [this] { return m_answer != Answer::Pending; });
            return m_answer == Answer::GoOn;
        });
        QMetaObject::invokeMethod(this, [this] { finish(); }, Qt::QueuedConnection);
    });
}

void TFindFile::takeFolder(const QStringList &found)
{
    m_files.append(found);
    bool canceled = false;
    if (OnProcess)
        OnProcess(found, canceled);
    {
        std::lock_guard lock(m_mutex);
        if (m_answer == Answer::Pending)
            m_answer = canceled ? Answer::Stop : Answer::GoOn;
    }
    m_answered.notify_one();
}

void TFindFile::finish()
{
    joinWorker();
    {
        std::lock_guard lock(m_mutex);
        m_answer = Answer::Pending;
    }
    m_running = false;
    if (AfterExecute)
        AfterExecute();
}

} // namespace sonavex
