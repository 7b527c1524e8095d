#pragma once

#include "fileops/OneLineDialog.h"

namespace sonavex {

// Asks for the new name of a file.
class TRenameDialog : public OneLineDialog {
    Q_OBJECT
public:
    explicit TRenameDialog(QWidget *parent = nullptr)
        : OneLineDialog(QStringLiteral("Rename file"), QStringLiteral("Enter new name:"), parent)
    {
        setObjectName(QStringLiteral("RenameDialog"));
    }
};

} // namespace sonavex
