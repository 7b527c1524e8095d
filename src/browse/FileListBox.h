#pragma once

#include "browse/FileListModel.h"
#include "platform/fs/FileAttributes.h"
#include "platform/fs/FileMask.h"

#include <QListView>

class QHeaderView;
class QLineEdit;
class QMimeData;
class QStandardItemModel;

namespace sonavex {

class TagCache;

// A file list: the entries of one folder that match its mask and attribute
// set, sorted, folders in brackets, one entry selectable. Every change of
// selection or content writes the echo edit (the selected item, or the mask
// when nothing is selected).
class FileListBox : public QListView {
    Q_OBJECT
public:
    explicit FileListBox(QWidget *parent = nullptr);

    // Empty until a folder is set (the linked folder list sets it).
    QString directory() const { return m_directory; }
    // These three re-read the folder when the value differs. A folder that
    // cannot be read throws platform::FileSystemError and leaves the entries
    // as they were (a new mask or set is kept, a new folder is not).
    void setDirectory(const QString &folder);
    QString mask() const { return m_mask.text(); }
    void setMask(const QString &mask);
    FileAttributeSet fileType() const { return m_fileType; }
    void setFileType(FileAttributeSet set);
    // Lists just this one name of the folder: the mask becomes the name itself.
    void showAlone(const QString &name);

    void reread();
    // Start-up sets the folder, mask and attributes one after another: while
    // reads are held each change is only noted, and the release reads once,
    // with what they are then (and throws as a re-read would).
    void holdReads() { m_readsHeld = true; }
    void releaseReads();
    void clear();
    // Replaces the entries with these items as they are (full paths of found
    // files, for example); the folder stays. They last until the next re-read.
    void setItems(const QStringList &items);

    int count() const { return m_model.count(); }
    QString itemText(int index) const { return m_model.itemText(index); }
    // The folder joined with the item's name (folder entries without brackets).
    QString filePath(int index) const;
    // Grows each time the entries are read anew or replaced.
    quint64 readSerial() const { return m_readSerial; }

    // Every folder read as a large one is, on a worker while events are let
    // through (tests).
    static void setEveryReadOnWorker(bool on) { s_everyReadOnWorker = on; }
    // The first item equal to `text`, or -1.
    int indexOf(const QString &text, Qt::CaseSensitivity cs = Qt::CaseSensitive) const;
    // The selected position, -1 when nothing is selected.
    int itemIndex() const;
    // Selects that position; -1 or a position outside the list selects nothing.
    void setItemIndex(int index);
    // The selected file's full path: folder and item joined by "/"; empty
    // when nothing or a folder entry is selected.
    QString fileName() const;

    // Tags of the files come from this cache (hints, details); none without.
    void setTagCache(TagCache *cache) { m_model.setTagCache(cache); }
    // Details: the entries as columns Name, Title, Artist, Album and Length
    // under a header. The order stays by name.
    void setDetails(bool on);
    bool details() const;
    QHeaderView *detailsHeader() const { return m_header; }

    void setEcho(QLineEdit *edit);
    QLineEdit *echo() const { return m_echo; }

    // Two drag modes, each switched on its own: within this window (drops
    // on the right pane and Play) and out to other programs. With either on,
    // dragging starts by itself when the mouse moves with the button down.
    void setDragAutomatic(bool automatic);
    bool dragAutomatic() const { return m_dragWithin; }
    void setDragOut(bool out);
    bool dragOut() const { return m_dragOut; }
    // What a drag out of the list carries: the list's own data, and the
    // selected file as text/uri-list for other programs when dragging out.
    QMimeData *dragData() const;

Q_SIGNALS:
    void changed();
    void dragStarted();
    void dragEnded();

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void focusInEvent(QFocusEvent *event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void updateGeometries() override;

private:
    void contentChanged();
    void writeEcho();
    platform::NativeListing readSortedListing();

    FileListModel m_model;
    QStandardItemModel *m_headerTitles;
    QHeaderView *m_header;
    QString m_directory;
    platform::FileMask m_mask{QStringLiteral("*.*")};
    FileAttributeSet m_fileType = FileAttribute::Normal;
    QLineEdit *m_echo = nullptr;
    quint64 m_readSerial = 0;
    static inline bool s_everyReadOnWorker = false;
    bool m_reading = false;
    bool m_readAgain = false;
    bool m_readsHeld = false;
    bool m_readDue = false;
    bool m_dragWithin = false;
    bool m_dragOut = false;
};

} // namespace sonavex
