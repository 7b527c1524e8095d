/*
 * Keeps, for each item path, the millisecond position where play left it, in a list ordered oldest
 * to newest and mirrored to a file of NUL-ended records. The constructor loads the file once.
 * leave and finish change the list and then rewrite the whole file through save; startOf and
 * remembers only read the list. Paths are compared as the bytes platform::encodeName gives, and
 * indexOf searches from the newest end. The list is cut to MaxItems from its oldest end both when
 * loading and when adding.
 */
#include "player/resume/ResumePositions.h"

#include "platform/fs/FileName.h"
#include "player/PlayerLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace sonavex {

namespace {

// One record per item: decimal milliseconds, a tab, the path's bytes and a
// NUL, which no path holds; newlines in names stay what they are.
constexpr char RecordEnd = '\0';
constexpr char FieldSeparator = '\t';

// Even a corrupt file cannot make loading hold more than this.
constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;

} // namespace

ResumePositions::ResumePositions(QString file) : m_file(std::move(file))
{
    load();
}

QString ResumePositions::defaultFile()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is to be ignored, as the other XDG folders are.
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QStringLiteral("/sonavex/positions");
}

bool ResumePositions::isLong(qint64 lengthMs, int limitMinutes)
{
    // A limit of 0 or below turns the rule off. With limitMinutes 45 an item counts as long only
    // above 2,700,000 ms; one of exactly that length does not. The qint64 cast keeps the product
    // from overflowing an int.
    return limitMinutes > 0 && lengthMs > qint64(limitMinutes) * 60000;
}

void ResumePositions::leave(const QString &path, qint64 positionMs, qint64 lengthMs, int limitMinutes)
{
    if (!isLong(lengthMs, limitMinutes))
        return;
    const QByteArray key = platform::encodeName(path);
    const qsizetype at = indexOf(key);
    // A position is kept only strictly between 0 and length minus EndMarginMs. For a 3,600,000 ms
    // item, 0 forgets it, and so does 3,570,000 or anything later.
    const bool keep = positionMs > 0 && positionMs < lengthMs - EndMarginMs;
    // With nothing to store and nothing to forget, the file is not rewritten.
    if (!keep && at < 0)
        return;
    // Removing and re-appending moves the item to the newest end, so trimming drops the least
    // recently left items first.
    if (at >= 0)
        m_items.removeAt(at);
    if (keep) {
        m_items.append({key, positionMs});
        if (m_items.size() > MaxItems)
            m_items.remove(0, m_items.size() - MaxItems);
    }
    save();
}

void ResumePositions::finish(const QString &path)
{
    const qsizetype at = indexOf(platform::encodeName(path));
    if (at < 0)
        return;
    m_items.removeAt(at);
    save();
}

qint64 ResumePositions::startOf(const QString &path, qint64 lengthMs, int limitMinutes) const
{
    if (!isLong(lengthMs, limitMinutes))
        return 0;
    const qsizetype at = indexOf(platform::encodeName(path));
    if (at < 0)
        return 0;
    const qint64 position = m_items.at(at).second;
    // A stored position that lies within EndMarginMs of the length given now, or beyond it, starts
    // from 0 instead.
    return position < lengthMs - EndMarginMs ? position : 0;
}

bool ResumePositions::remembers(const QString &path) const
{
    return indexOf(platform::encodeName(path)) >= 0;
}

qsizetype ResumePositions::indexOf(const QByteArray &key) const
{
    for (qsizetype i = m_items.size() - 1; i >= 0; --i)
        if (m_items.at(i).first == key)
            return i;
    return -1;
}

void ResumePositions::load()
{
    QFile in(m_file);
    if (!in.open(QIODevice::ReadOnly)) {
        if (in.exists())
            qCDebug(lcPlayer) << "resume positions not readable:" << m_file << in.errorString();
        return;
    }
    // Bytes past MaxFileBytes are ignored. A record cut at that point is still read, with its path
    // shortened.
    const QByteArray data = in.read(MaxFileBytes);
    for (const QByteArray &record : data.split(RecordEnd)) {
        const qsizetype tab = record.indexOf(FieldSeparator);
        // Skips records with no tab, an empty number before the tab or an empty path after it. The
        // empty piece after the last NUL is skipped here too.
        if (tab <= 0 || tab + 1 == record.size())
            continue;
        bool ok = false;
        const qint64 position = record.left(tab).toLongLong(&ok);
        // toLongLong fails on anything but a decimal number, so malformed records are dropped, as
        // are zero and negative positions.
        if (!ok || position <= 0)
            continue;
        const QByteArray key = record.mid(tab + 1);
        // When a path appears twice, its later record wins and takes the later place in the list.
        if (const qsizetype at = indexOf(key); at >= 0)
            m_items.removeAt(at);
        m_items.append({key, position});
    }
    if (m_items.size() > MaxItems)
        m_items.remove(0, m_items.size() - MaxItems);
}

void ResumePositions::save() const
{
    // The state folder may not exist yet on the first save. If it cannot be made, open below fails
    // and the failure is logged.
    QDir().mkpath(QFileInfo(m_file).absolutePath());
    // QSaveFile writes to a temporary file and replaces m_file only on commit, so a failed write
    // leaves the previous positions in place.
    QSaveFile out(m_file);
    if (!out.open(QIODevice::WriteOnly)) {
        qCDebug(lcPlayer) << "resume positions not saved:" << m_file << out.errorString();
        return;
    }
    for (const auto &[key, position] : m_items) {
        out.write(QByteArray::number(position));
        out.write(&FieldSeparator, 1);
        out.write(key);
        out.write(&RecordEnd, 1);
    }
    if (!out.commit())
        qCDebug(lcPlayer) << "resume positions not saved:" << m_file << out.errorString();
}

} // namespace sonavex
