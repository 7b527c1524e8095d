#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace sonavex {

enum class PromptIcon { None, Information, Exclamation, Question, Error };
enum class PromptButtons { Ok, OkCancel, YesNo };

// A modal message box. Returns true exactly when the answer is OK or Yes.
bool prompt(QWidget *parent, const QString &caption, const QString &text, PromptIcon icon,
            PromptButtons buttons);

// Tests answer message boxes without showing them: the handler receives the
// caption and text and returns the answer. An empty handler restores the boxes.
using PromptHandler = std::function<bool(const QString &caption, const QString &text)>;
void setPromptHandler(PromptHandler handler);

} // namespace sonavex
