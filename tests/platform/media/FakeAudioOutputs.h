#pragma once

#include <QString>

// Audio outputs of a GStreamer device provider of the test's own, which it
// plugs in and pulls out at will. Each output plays into a clock-synchronised
// fake sink that counts what reaches it.
namespace fakeaudio {

// Once per process, after GStreamer is initialised and before a device
// monitor starts.
void registerProvider();
void plug(const QString &name);
void unplug(const QString &name);
// Buffers played on the output `name` so far.
int buffersPlayedOn(const QString &name);
// The stored identity of the output `name`.
QString idOf(const QString &name);

} // namespace fakeaudio
