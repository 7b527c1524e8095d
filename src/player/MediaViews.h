#pragma once

#include <QString>

namespace sonavex {

// The video window and the picture view, as the opening of an item uses them.
class MediaViews {
public:
    virtual ~MediaViews() = default;

    // Shows a picture file in the view panel; returns the caption line
    // "File: %s (%dx%d - %s)" of what the view then shows.
    virtual QString showPicture(const QString &path) = 0;
    virtual void hideStillPicture() = 0;
    // The device has opened a video item: place its display.
    virtual void placeVideo(const QString &path) = 0;
    virtual void hideVideoWindow() = 0;
};

} // namespace sonavex
