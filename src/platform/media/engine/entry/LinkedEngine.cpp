// The engine of programs that link it in: the tests, benchmarks and fuzzers.
#include "platform/media/engine/GstMediaEngine.h"

namespace sonavex::media {

MediaEngine *mediaEngine()
{
    static GstMediaEngine engine;
    return &engine;
}

} // namespace sonavex::media
