/*
 * Paints a file list row either as the plain item or, while the details header is visible, as one
 * cell per visible header section. Each cell is filled from the model role at the same position in
 * columnRoles(). The header is only read, so section widths and hiding set on it show at the next
 * paint, and sizeHint widens rows to the header's full length.
 */
#include "browse/FileDetailsDelegate.h"

#include "browse/FileListModel.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>

namespace sonavex {

namespace {

constexpr int CellPadding = 3;
// Position of Length in columnRoles(); its cell is right-aligned.
constexpr int LengthColumn = 4;

} // namespace

const QList<int> &FileDetailsDelegate::columnRoles()
{
    static const QList<int> roles{Qt::DisplayRole, FileListModel::TitleRole, FileListModel::ArtistRole,
                                  FileListModel::AlbumRole, FileListModel::LengthRole};
    return roles;
}

QStringList FileDetailsDelegate::columnTitles()
{
    return {tr("Name"), tr("Title"), tr("Artist"), tr("Album"), tr("Length")};
}

FileDetailsDelegate::FileDetailsDelegate(QHeaderView *header, QObject *parent)
    : QStyledItemDelegate(parent), m_header(header)
{
}

bool FileDetailsDelegate::showsColumns() const
{
    return !m_header->isHidden();
}

void FileDetailsDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!showsColumns()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The row's background and focus as the style draws them, then the cells.
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);
    // Text cleared so the style paints only background, selection and focus, and the cells supply
    // the text.
    row.text.clear();
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &row, painter, widget);

    const bool selected = option.state.testFlag(QStyle::State_Selected);
    painter->save();
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    const QList<int> &roles = columnRoles();
    for (int column = 0; column < roles.size(); ++column) {
        if (m_header->isSectionHidden(column))
            continue;
        // Each cell starts at the row's x plus the section's position and loses 3 pixels on each
        // side, so a 100-pixel section leaves 94 for text.
        QRect cell(option.rect.x() + m_header->sectionPosition(column), option.rect.y(),
                   m_header->sectionSize(column), option.rect.height());
        cell.adjust(CellPadding, 0, -CellPadding, 0);
        const QString text = index.data(roles.at(column)).toString();
        const Qt::Alignment align = (column == LengthColumn ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        painter->drawText(cell, int(align), option.fontMetrics.elidedText(text, Qt::ElideRight, cell.width()));
    }
    painter->restore();
}

QSize FileDetailsDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Rows as wide as all sections together, so the view scrolls sideways over the whole header.
    if (showsColumns())
        size.setWidth(m_header->length());
    return size;
}

} // namespace sonavex
