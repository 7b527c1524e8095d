#pragma once

#include <QIcon>
#include <QListWidget>

namespace sonavex {

class FileListBox;

// A folder list: the current folder's path from its drive's root, one line
// per level, then its subfolders in alphabetical order. Enter or a double
// click opens a line. Every move updates the linked file list and raises changed().
class DirectoryListBox : public QListWidget {
    Q_OBJECT
public:
    explicit DirectoryListBox(QWidget *parent = nullptr);

    QString directory() const { return m_directory; }
    // Moves to that folder (a relative one is taken from the process's
    // current folder). Throws platform::FileSystemError when it cannot be
    // read; the list then stays where it was. The same folder again changes nothing.
    void setDirectory(const QString &folder);
    // The letter of the folder's drive.
    QChar drive() const;
    // A letter other than the current one (ignoring case) moves to the
    // platform's current folder on that drive.
    void setDrive(QChar letter);

    void setFileList(FileListBox *list);
    FileListBox *fileList() const { return m_fileList; }

    // Reads the folder again from the disk and announces the change.
    void reread();

    // 0: one column; N >= 1: columns of (width + N - 3) / N pixels filling
    // downwards, then sideways.
    int columns() const { return m_columns; }
    void setColumns(int columns);

    // The folder a line stands for.
    QString folderOfLine(int row) const;

Q_SIGNALS:
    void changed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fill(const QString &folder, const QStringList &subfolders);
    void moved();
    void openLine(int row);
    void layoutColumns();

    const QIcon m_openFolder;
    const QIcon m_shutFolder;
    QString m_directory;
    FileListBox *m_fileList = nullptr;
    int m_columns = 0;
};

} // namespace sonavex
