#pragma once

#include <QIcon>

namespace sonavex {

// The pictures of the main window's tool and play-mode buttons, drawn in
// code so that they stay sharp at any scale and need no image files.
enum class ToolGlyph {
    Play, Pause, Stop, GoTo, Add, Copy, Move, MakeDir, Delete, Volume, Find, Options,
    Continuous, Repeat, Intro, Shuffle, Reverse,
};

QIcon toolGlyph(ToolGlyph glyph);

} // namespace sonavex
