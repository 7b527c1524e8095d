#pragma once

namespace sonavex::platform {

// Caps glibc's malloc arenas for this process. By default every thread that
// allocates while another holds an arena may get one of its own (up to eight
// per core), and GStreamer starts streaming threads for every item played:
// over hours of gapless play the freed memory stays spread over those arenas
// and the process grows by megabytes. Two arenas hold it flat; the player's
// threads allocate little, so they seldom wait for one. Call first in main,
// before any thread starts.
void limitMallocArenas();

} // namespace sonavex::platform
