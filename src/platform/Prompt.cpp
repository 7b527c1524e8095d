/*
 * Shows a modal message box mapped from the prompt enums, unless a handler has been set, which
 * then answers every prompt instead.
 */
#include "platform/Prompt.h"

#include <QMessageBox>

namespace sonavex {

namespace {
PromptHandler &handler()
{
    // A function-local static, so the handler exists on first use whatever the order of startup.
    static PromptHandler instance;
    return instance;
}

QMessageBox::Icon boxIcon(PromptIcon icon)
{
    switch (icon) {
    case PromptIcon::None: return QMessageBox::NoIcon;
    case PromptIcon::Information: return QMessageBox::Information;
    case PromptIcon::Exclamation: return QMessageBox::Warning;
    case PromptIcon::Question: return QMessageBox::Question;
    case PromptIcon::Error: return QMessageBox::Critical;
    }
    // Reached only for a value outside the enum.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(PromptButtons buttons)
{
    switch (buttons) {
    case PromptButtons::Ok: return QMessageBox::Ok;
    case PromptButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case PromptButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    }
    return QMessageBox::Ok;
}
} // namespace

bool prompt(QWidget *parent, const QString &caption, const QString &text, PromptIcon icon, PromptButtons buttons)
{
    // The handler sees neither icon nor buttons, and its answer is returned as it is.
    if (handler())
        return handler()(caption, text);
    QMessageBox box(boxIcon(icon), caption, text, boxButtons(buttons), parent);
    // Yes and OK are the default answers.
    if (buttons == PromptButtons::YesNo)
        box.setDefaultButton(QMessageBox::Yes);
    else
        box.setDefaultButton(QMessageBox::Ok);
    const int answer = box.exec();
    // Cancel, No, or any other way of closing the box counts as false.
    return answer == QMessageBox::Ok || answer == QMessageBox::Yes;
}

void setPromptHandler(PromptHandler newHandler) { handler() = std::move(newHandler); }

} // namespace sonavex
