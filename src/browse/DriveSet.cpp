/*
 * Keeps a bottom-shaped tab bar with one "<X:>" tab per present drive whose kind lies between
 * floppy and RAM and is not excluded, and turns the bar's own signals into one clicked() signal.
 * Three flags steer this. m_rebuilding silences clicked() while tabs are removed and added.
 * m_following silences it while the pane's drive is only mirrored. m_unselected lets the bar keep
 * a current tab that is shown and reported as none. RebuildTabs runs on construction and from
 * setExcludeDrives, setIncludeVolume and setFontActive, and restores m_remembered, the position
 * last chosen through SelectDrive.
 */
#include "browse/DriveSet.h"

#include "browse/BrowseLog.h"
#include "platform/fs/DriveTable.h"
#include "platform/fs/FileName.h"

#include <QAccessible>
#include <QEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <stdexcept>

namespace sonavex {

TDriveSet::TDriveSet(QWidget *parent) : QTabBar(parent)
{
    setShape(QTabBar::RoundedSouth);
    setDrawBase(false);
    setExpanding(false);
    m_fontActive = font();
    m_fontActive.setBold(true);
    m_fontActiveColor = palette().color(QPalette::WindowText);
    // Each removal or addition during a rebuild moves the current tab, so the strip counts as
    // unselected until RebuildTabs settles it. Any other change clears that mark.
    connect(this, &QTabBar::currentChanged, this, [this](int index) {
        m_unselected = m_rebuilding;
        remeasure();
        if (!m_rebuilding && !m_following && index >= 0)
            Q_EMIT clicked();
    });
    // Clicking the tab that is already current raises no currentChanged, so this is the only way a
    // click turns an unselected strip back into a selection.
    connect(this, &QTabBar::tabBarClicked, this, [this](int index) {
        if (index == currentIndex())
            chooseCurrent();
    });
    rebuildAfterPropertyChange();
}

void TDriveSet::RebuildTabs()
{
    m_rebuilding = true;
    while (count() > 0)
        removeTab(count() - 1);
    const quint32 present = platform::presentDrives();
    // Bit n of the mask stands for letter 'A' + n. With bits 2 and 3 set, tabs "<C:>" and "<D:>"
    // are made, in letter order.
    for (int bit = 0; bit < 26; ++bit) {
        if (!(present & (1u << bit)))
            continue;
        const QChar letter(char16_t(u'A' + bit));
        const ExcDrv type = platform::driveType(letter);
        if (type >= dtFloppy && type <= dtRAM && !m_excludeDrives.contains(type)) {
            const int tab = addTab(QStringLiteral("<%1:>").arg(letter));
            // Heard as "Drive C: /", where the tab itself shows "<C:>".
            setAccessibleTabName(tab, QStringLiteral("Drive %1: %2")
                                          .arg(letter, platform::displayName(platform::driveRoot(letter))));
        }
    }
    // Cleared before the selection is restored below, so the setCurrentIndex there raises
    // clicked() through the currentChanged handler.
    m_rebuilding = false;
    // Qt's accessible tab strip keeps the tabs it handed out by position,
    // stale once tabs are gone: screen readers get a fresh one.
    if (QAccessibleInterface *strip = QAccessible::queryAccessibleInterface(this))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(strip));
    remeasure();
    // Example: m_remembered 3 with only tabs 0 to 2 left throws. m_remembered is kept, so a later
    // rebuild that finds a fourth drive selects it again.
    if (m_remembered >= count()) {
        // The bar keeps a current tab of its own; it is shown and reported as none.
        m_unselected = true;
        update();
        throw std::out_of_range("Tab index out of bounds");
    }
    m_unselected = false;
    // A fresh tab row already has its first tab current, so announce the
    // reselection ourselves when the position is unchanged.
    if (currentIndex() == m_remembered)
        Q_EMIT clicked();
    else
        setCurrentIndex(m_remembered);
    update();
}

// Matches the character after "<" exactly, so 'c' does not find "<C:>". Returns -1 when no tab
// matches.
int TDriveSet::tabOf(QChar letter) const
{
    for (int i = 0; i < count(); ++i) {
        const QString text = tabText(i);
        if (text.size() > 1 && text.at(1) == letter)
            return i;
    }
    return -1;
}

void TDriveSet::SelectDrive(QChar letter)
{
    const int i = tabOf(letter);
    if (i < 0)
        return;
    m_remembered = i;
    if (i == currentIndex())
        chooseCurrent();
    else
        setCurrentIndex(i);
}

void TDriveSet::followDrive(QChar letter)
{
    const int i = tabOf(letter);
    if (i == currentIndex() && !m_unselected)
        return;
    if (i < 0) {
        // The bar's current tab stays, only shown and reported as none, so clicking it again
        // chooses it through chooseCurrent.
        m_unselected = true;
    } else {
        // Keeps the currentChanged handler from raising clicked(), since the pane is already on
        // that drive.
        m_following = true;
        setCurrentIndex(i);
        m_following = false;
        m_unselected = false;
    }
    remeasure();
    update();
}

QString TDriveSet::GetCurDisk() const
{
    // Tab text "<C:>" gives "C:" from its second and third characters.
    return hasSelection() ? tabText(currentIndex()).mid(1, 2) : QString();
}

void TDriveSet::chooseCurrent()
{
    if (!m_unselected)
        return;
    m_unselected = false;
    remeasure();
    update();
    Q_EMIT clicked();
}

void TDriveSet::setExcludeDrives(TExcDrv kinds)
{
    if (kinds == m_excludeDrives)
        return;
    m_excludeDrives = kinds;
    rebuildAfterPropertyChange();
}

void TDriveSet::setIncludeVolume(bool include)
{
    if (include == m_includeVolume)
        return;
    m_includeVolume = include;
    rebuildAfterPropertyChange();
}

void TDriveSet::setFontActive(const QFont &font)
{
    m_fontActive = font;
    rebuildAfterPropertyChange();
}

void TDriveSet::setFontActiveColor(const QColor &color)
{
    if (color == m_fontActiveColor)
        return;
    m_fontActiveColor = color;
    update();
}

// Property setters run while windows are being built; a strip left without
// a selection there is not worth an error.
void TDriveSet::rebuildAfterPropertyChange()
{
    try {
        RebuildTabs();
    } catch (const std::out_of_range &error) {
        qCDebug(lcBrowse) << "drive strip left without a selection:" << error.what();
    }
}

QFont TDriveSet::tabFont(int index) const
{
    return hasSelection() && index == currentIndex() ? m_fontActive : font();
}

void TDriveSet::remeasure()
{
    // Tab widths depend on which tab is selected; make the bar measure again.
    QEvent fontChange(QEvent::FontChange);
    QTabBar::changeEvent(&fontChange);
}

QSize TDriveSet::tabSizeHint(int index) const
{
    // Width is the text's advance in the tab's own font plus the style's horizontal tab space, so
    // the bold selected tab is wider. Height is the larger of the base height and the font height
    // plus 4.
    const QFontMetrics metrics(tabFont(index));
    const int margin = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, this);
    const int height = qMax(QTabBar::tabSizeHint(index).height(), metrics.height() + 4);
    return QSize(metrics.horizontalAdvance(tabText(index)) + margin, height);
}

QSize TDriveSet::minimumTabSizeHint(int index) const
{
    // Same as the full hint, so the bar never squeezes a tab below its text.
    return tabSizeHint(index);
}

void TDriveSet::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    for (int i = 0; i < count(); ++i) {
        QStyleOptionTab option;
        initStyleOption(&option, i);
        // The style draws only the tab's shape; the text is drawn below in the tab's own font and
        // colour.
        option.text.clear();
        painter.drawControl(QStyle::CE_TabBarTabShape, option);
        painter.setFont(tabFont(i));
        painter.setPen(hasSelection() && i == currentIndex() ? m_fontActiveColor
                                                             : palette().color(QPalette::WindowText));
        painter.drawText(option.rect, Qt::AlignCenter | Qt::TextSingleLine, tabText(i));
    }
}

} // namespace sonavex
