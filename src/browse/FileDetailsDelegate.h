#pragma once

#include <QStyledItemDelegate>

class QHeaderView;

namespace sonavex {

// Draws a file list's entry as the columns of the details header (name,
// title, artist, album, length) while the header is shown, else as the plain
// name.
class FileDetailsDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The model roles of the header's sections, left to right.
    static const QList<int> &columnRoles();
    static QStringList columnTitles();

    FileDetailsDelegate(QHeaderView *header, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    bool showsColumns() const;

    QHeaderView *m_header;
};

} // namespace sonavex
