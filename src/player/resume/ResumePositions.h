#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace sonavex {

// Where long items were left, so that opening one again starts there. Items
// count by the bytes of their path, whatever the names' encoding; the most
// recently left ones are kept. The file is rewritten whole and atomically
// each time the positions change.
class ResumePositions {
public:
    static constexpr int MaxItems = 500;
    // An item left this close to its end starts from the beginning again.
    static constexpr qint64 EndMarginMs = 30000;

    // Reads `file`; a missing or unreadable one starts empty.
    explicit ResumePositions(QString file);

    // $XDG_STATE_HOME/sonavex/positions, ~/.local/state without the variable.
    static QString defaultFile();

    // Whether the rule holds for an item of `lengthMs`: `limitMinutes` is
    // the setting (0 = never).
    static bool isLong(qint64 lengthMs, int limitMinutes);

    // Play leaves the item at `path`: a long one remembers where, unless it
    // is at its start or near its end, which forgets it.
    void leave(const QString &path, qint64 positionMs, qint64 lengthMs, int limitMinutes);
    // Play has reached the item's end: it starts from the beginning again.
    void finish(const QString &path);
    // Where opening the item starts: 0 for the beginning.
    qint64 startOf(const QString &path, qint64 lengthMs, int limitMinutes) const;
    // Whether a position is kept for the item at `path`, its length unknown yet.
    bool remembers(const QString &path) const;

    int count() const { return int(m_items.size()); }
    QString file() const { return m_file; }

private:
    void load();
    void save() const;
    qsizetype indexOf(const QByteArray &key) const;

    QString m_file;
    QList<std::pair<QByteArray, qint64>> m_items; // oldest first
};

} // namespace sonavex
