#pragma once

#include <QString>

namespace sonavex::tags {

// A tag's text cut to a length the lists can show, with control characters
// made blanks, so that a tag cannot break a line of a hint or a status text.
QString shownText(QString text);

} // namespace sonavex::tags
