#pragma once

#include "fileops/OneLineDialog.h"

namespace sonavex {

// Asks for the name of a new folder; opens with the name typed last time.
class TEnterString : public OneLineDialog {
    Q_OBJECT
public:
    explicit TEnterString(QWidget *parent = nullptr)
        : OneLineDialog(QStringLiteral("Make new folder"), QStringLiteral("Type directory name you want to create:"),
                        parent)
    {
        setObjectName(QStringLiteral("EnterString"));
    }
};

} // namespace sonavex
