#pragma once

#include <QString>

namespace sonavex {

// The text of a pop-up hint: without the bracketed shortcut (everything from
// the first "[") unless `showShortCut`, and without trailing blanks.
QString adjustHintText(const QString &hint, bool showShortCut);

} // namespace sonavex
