#pragma once

#include "platform/fs/DriveTypes.h"

#include <QColor>
#include <QFont>
#include <QTabBar>

namespace sonavex {

// The drive tab strip of a folder pane: one tab "<X:>" per drive whose kind
// is not excluded, the selected tab drawn in FontActive.
class TDriveSet : public QTabBar {
    Q_OBJECT
public:
    explicit TDriveSet(QWidget *parent = nullptr);

    // Rebuilds the tabs from the drive table and selects the remembered
    // position, which always raises clicked(). Throws std::out_of_range
    // "Tab index out of bounds" when that position is gone.
    void RebuildTabs();
    // Selects the tab of that letter (exact match: upper case) and remembers
    // its position; nothing happens when no tab has that letter.
    void SelectDrive(QChar letter);
    // The pane has moved onto the drive of that letter by itself (its folder
    // list, Go, a favourite): its tab is marked without a click, or none when
    // the drive has no tab, so that any tab leads away again. The remembered
    // position stays.
    void followDrive(QChar letter);
    // The selected drive as "C:"; empty when no tab is selected.
    QString GetCurDisk() const;

    TExcDrv ExcludeDrives() const { return m_excludeDrives; }
    void setExcludeDrives(TExcDrv kinds);
    bool IncludeVolume() const { return m_includeVolume; }
    void setIncludeVolume(bool include);
    QFont FontActive() const { return m_fontActive; }
    void setFontActive(const QFont &font);
    QColor fontActiveColor() const { return m_fontActiveColor; }
    void setFontActiveColor(const QColor &color);

    int rememberedPosition() const { return m_remembered; }
    // False after a rebuild whose remembered position was gone, until a tab is chosen.
    bool hasSelection() const { return count() > 0 && !m_unselected; }
    // The font a tab is drawn in.
    QFont tabFont(int index) const;

Q_SIGNALS:
    // The selected tab changed (by the user or by code), or a rebuild reselected it.
    void clicked();

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuildAfterPropertyChange();
    void remeasure();
    // Choosing the tab the bar still holds as current after a failed
    // reselection: the bar raises no change of its own.
    void chooseCurrent();
    int tabOf(QChar letter) const;

    TExcDrv m_excludeDrives{dtFloppy};
    bool m_includeVolume = false;
    QFont m_fontActive;
    QColor m_fontActiveColor;
    int m_remembered = 0;
    bool m_rebuilding = false;
    bool m_following = false;
    bool m_unselected = false;
};

} // namespace sonavex
