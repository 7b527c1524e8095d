/*
 * Cuts tag text to MaxTextChars characters, turns control characters into blanks and trims blanks
 * from both ends.
 */
#include "platform/tags/reader/ShownText.h"

#include "platform/tags/TagReader.h"

namespace sonavex::tags {

QString shownText(QString text)
{
    text.truncate(MaxTextChars);
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    return text.trimmed();
}

} // namespace sonavex::tags
