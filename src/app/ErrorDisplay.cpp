/*
 * Shows an exception's text in an error prompt over the active window, and wraps all event
 * delivery so that an exception escaping a handler is shown there instead of leaving the event
 * loop.
 */
#include "app/ErrorDisplay.h"

#include "BuildInfo.h"
#include "platform/Prompt.h"

namespace sonavex {

void showError(const std::exception &error)
{
    prompt(QApplication::activeWindow(), QLatin1String(buildinfo::ApplicationTitle), QString::fromUtf8(error.what()),
           PromptIcon::Error, PromptButtons::Ok);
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
