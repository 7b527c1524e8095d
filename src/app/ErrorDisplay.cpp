#include "app/ErrorDisplay.h"

#include <QMessageBox>

namespace sonavex {

void showError(const std::exception &error)
{
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(),
                    QString::fromUtf8(error.what()), QMessageBox::Ok);
    box.exec();
}

SonavexApplication::SonavexApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool SonavexApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        showError(error);
    }
    return false;
}

} // namespace sonavex
