/*
 * Trims pop-up hint text: without showShortCut, "Play [Ctrl+P]" loses everything from the first
 * "[", then trailing spaces go, giving "Play".
 */
#include "app/view/HintText.h"

namespace sonavex {

QString adjustHintText(const QString &hint, bool showShortCut)
{
    QString text = hint;
    const qsizetype bracket = text.indexOf(QLatin1Char('['));
    if (!showShortCut && bracket >= 0)
        text.truncate(bracket);
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    text.truncate(end);
    return text;
}

} // namespace sonavex
