#pragma once

#include "platform/fs/FileAttributes.h"

#include <QDialog>

namespace sonavex {

class TCheckBox95;

// "Set filter": one check box per attribute flag.
class TSetFilter : public QDialog {
    Q_OBJECT
public:
    explicit TSetFilter(QWidget *parent = nullptr);

    void setAttributes(FileAttributeSet set);
    FileAttributeSet attributes() const;

    TCheckBox95 *CheckBox951; // ReadOnly
    TCheckBox95 *CheckBox952; // Hidden
    TCheckBox95 *CheckBox953; // System
    TCheckBox95 *CheckBox954; // Archive
    TCheckBox95 *CheckBox955; // VolumeID
    TCheckBox95 *CheckBox956; // Directory
    TCheckBox95 *CheckBox957; // Normal

protected:
    void showEvent(QShowEvent *event) override;

private:
    QList<std::pair<TCheckBox95 *, FileAttribute>> boxes() const;
};

// Shows the dialog for `set`; OK gives the ticked flags, anything else the set unchanged.
void EditAttributeFilter(TSetFilter &dialog, FileAttributeSet &set);

} // namespace sonavex
