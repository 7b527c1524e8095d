#pragma once

namespace sonavex::media {

// Initialises GStreamer once per process; false when it cannot start.
bool ensureGstreamer();

// Whether the desktop has an audio output. Where autoaudiosink finds none it
// quietly plays into a fake sink that does not keep time; we then use a
// clock-synchronised null sink instead. Probed once per process.
bool audioOutputAvailable();

// The X video sink that opens on the display: xvimagesink where the server
// offers an XVideo adaptor, else ximagesink; nullptr when neither does.
// Probed once per process; only meaningful when Qt runs on X11.
const char *x11VideoSink();

} // namespace sonavex::media
