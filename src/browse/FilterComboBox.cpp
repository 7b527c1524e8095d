/*
 * Lists mediaFilters() with each mask as item data; each user activation passes mask() to the
 * linked file list, if one is set.
 */
#include "browse/FilterComboBox.h"

#include "browse/FileListBox.h"
#include "browse/MediaFilters.h"

namespace sonavex {

FilterComboBox::FilterComboBox(QWidget *parent) : QComboBox(parent)
{
    for (const MediaFilter &filter : mediaFilters())
        addItem(filter.description, filter.mask);
    connect(this, &QComboBox::activated, this, [this] {
        if (m_fileList)
            m_fileList->setMask(mask());
    });
}

QString FilterComboBox::mask()
{
    if (count() == 0)
        return QStringLiteral("*.*");
    if (currentIndex() < 0)
        setCurrentIndex(count() > AllFilter ? AllFilter : count() - 1);
    return currentData().toString();
}

} // namespace sonavex
