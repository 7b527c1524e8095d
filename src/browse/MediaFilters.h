#pragma once

#include <QList>
#include <QString>

namespace sonavex {

// One entry of the filter box: the text shown and the mask it applies.
struct MediaFilter {
    QString description;
    QString mask;
};

// The fixed filter list; an entry's position is the stored `Filter` number.
const QList<MediaFilter> &mediaFilters();

constexpr int CDAudioFilter = 8;
constexpr int AllFilter = 11;
constexpr int ModernAudioFilter = 12;
constexpr int ModernVideoFilter = 13;

// True when one of the filter entries lists a file of this path's name: what
// counts as a media file for a file handed in from outside.
bool isMediaFileName(const QString &path);

// F4: the entry after `selected`; entry 0 after "All", after the last one or
// when none is selected. The entries after "All" form a cycle of their own
// that F4 enters only from the filter box.
int nextFilterIndex(int selected, int count);
// F11: "All" unless "All" is selected, then "CD Audio (*.cda)".
int allFilterIndex(int selected);

} // namespace sonavex
