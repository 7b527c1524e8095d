#pragma once

#include <QApplication>
#include <exception>

namespace sonavex {

// The application's general error display: shows the error text in a
// message box; the command in progress is abandoned and the program goes on.
void showError(const std::exception &error);

// Catches errors that escape an event handler and hands them to showError().
class SonavexApplication : public QApplication {
public:
    SonavexApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace sonavex
