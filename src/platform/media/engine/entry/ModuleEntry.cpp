// The one symbol the engine module exports: the program finds the engine
// through it after loading the module.
#include "platform/media/engine/GstMediaEngine.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT sonavex::media::MediaEngine *sonavex_media_engine()
{
    static sonavex::media::GstMediaEngine engine;
    return &engine;
}
