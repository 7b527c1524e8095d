#pragma once

#include <QComboBox>

namespace sonavex {

class FileListBox;

// The media filter box: the fixed filter list; choosing an entry sets the
// mask of the linked file list.
class FilterComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit FilterComboBox(QWidget *parent = nullptr);

    void setFileList(FileListBox *list) { m_fileList = list; }
    FileListBox *fileList() const { return m_fileList; }

    // The selected entry's mask. With no entry selected "All" is selected
    // first; an empty box gives "*.*".
    QString mask();

private:
    FileListBox *m_fileList = nullptr;
};

} // namespace sonavex
