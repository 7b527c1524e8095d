/*
 * Walks a folder tree for entries that match a ";"-separated list of masks and hands each folder's
 * matches to a callback. walkFolders compiles the masks once and seeds a queue with the start
 * folder. searchFolder lists one folder and returns the matches mask by mask, each group sorted,
 * together with the sorted subfolders. The walk appends those subfolders to the back of the queue,
 * so the search goes level by level. A folder that cannot be listed is logged under lcSearch and
 * yields nothing. A false return from the callback ends the walk.
 */
#include "search/FolderSearch.h"

#include "platform/fs/FileMask.h"
#include "platform/fs/FileName.h"
#include "platform/fs/FileSystemError.h"
#include "platform/fs/FolderReader.h"
#include "platform/fs/NameOrder.h"
#include "search/SearchLog.h"

#include <QQueue>

Q_LOGGING_CATEGORY(lcSearch, "sonavex.search")

namespace sonavex {

namespace {

// The prefix lets entry names be appended directly: "/music" becomes "/music/", while "/" stays as
// it is.
QString withSlash(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

// The positions in `listing` of the entries `keep` accepts, alphabetically.
template <typename Keep>
QList<qsizetype> sortedMatches(const platform::NativeListing &listing, Keep keep)
{
    // positions and names are parallel lists, so k from alphabeticalOrder indexes both. For
    // example, with listing {b, x, a} and keep accepting 0 and 2, positions is {0,2} and names is
    // {b,a}; the order {1,0} gives the result {2,0}.
    QList<qsizetype> positions;
    QList<QByteArrayView> names;
    for (qsizetype i = 0; i < listing.count(); ++i) {
        if (keep(i)) {
            positions.append(i);
            names.append(listing.name(i));
        }
    }
    QList<qsizetype> ordered;
    ordered.reserve(positions.size());
    for (qsizetype k : platform::alphabeticalOrder(names))
        ordered.append(positions[k]);
    return ordered;
}

} // namespace

QStringList splitMasks(const QString &filter)
{
    QStringList masks;
    QString rest = filter;
    // The do-while always appends at least one mask. For "*.wav;" the first pass takes "*.wav" and
    // leaves rest empty, so the loop stops and no trailing empty mask is added. For ";a" the
    // result is {"", "a"}.
    do {
        const qsizetype separator = rest.indexOf(u';');
        masks.append(separator < 0 ? rest : rest.left(separator));
        rest = separator < 0 ? QString() : rest.mid(separator + 1);
    } while (!rest.isEmpty());
    return masks;
}

namespace {

// Masks made once per walk, not once per folder. An empty mask names the
// folder itself, which holds no entry of that name: it matches nothing.
QList<platform::FileMask> compileMasks(const QStringList &masks)
{
    QList<platform::FileMask> compiled;
    for (const QString &text : masks)
        compiled.append(platform::FileMask(text));
    return compiled;
}

FolderFindings searchFolder(const QString &folder, const QList<platform::FileMask> &masks)
{
    const QString prefix = withSlash(folder);
    platform::NativeListing listing;
    // A listing failure is caught here, so one unreadable folder drops only its own entries and
    // subfolders, and the walk carries on with the rest of the queue.
    try {
        listing = platform::readFolderForWalk(prefix);
    } catch (const platform::FileSystemError &error) {
        qCDebug(lcSearch) << "skipped:" << error.what();
        return {};
    }

    FolderFindings findings;
    // The mask is the outer loop, so results are grouped by mask and the listing is scanned once
    // per mask.
    for (const platform::FileMask &mask : masks) {
        for (qsizetype i : sortedMatches(listing, [&](qsizetype i) { return mask.matches(listing.name(i)); }))
            findings.found.append(prefix + platform::decodeName(listing.name(i)));
    }
    // Subfolders are picked by attribute alone, apart from the masks. A folder whose name matches
    // a mask is therefore both reported and searched.
    const auto isFolder = [&](qsizetype i) { return listing.attributes(i).testFlag(FileAttribute::Directory); };
    for (qsizetype i : sortedMatches(listing, isFolder))
        findings.subfolders.append(prefix + platform::decodeName(listing.name(i)));
    return findings;
}

} // namespace

// This overload compiles the masks on every call; walkFolders uses the compiled overload so that
// it compiles them only once per walk.
FolderFindings searchFolder(const QString &folder, const QStringList &masks)
{
    return searchFolder(folder, compileMasks(masks));
}

void walkFolders(const QString &directory, const QString &filter, bool recurse, const AfterFolder &afterFolder)
{
    // An empty start folder returns before afterFolder is ever called.
    if (directory.isEmpty())
        return;
    const QList<platform::FileMask> masks = compileMasks(splitMasks(filter));
    // Without recursion there is exactly one callback call, and its return value is ignored.
    if (!recurse) {
        afterFolder(searchFolder(directory, masks).found);
        return;
    }
    QQueue<QString> queue;
    queue.enqueue(withSlash(directory));
    while (!queue.isEmpty()) {
        FolderFindings findings = searchFolder(queue.dequeue(), masks);
        // Subfolders are queued before the callback runs. A false return then drops them with the
        // rest of the queue, and first-in-first-out order keeps the walk breadth-first.
        for (QString &sub : findings.subfolders)
            queue.enqueue(std::move(sub));
        if (!afterFolder(findings.found))
            return;
    }
}

} // namespace sonavex
