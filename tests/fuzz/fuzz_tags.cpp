// libFuzzer target: TagLib over any bytes, through our tag reader. Any
// crash, hang or sanitizer report is a bug; texts must come out cut and on
// one line, and no picture past the limit may be kept.
#include "platform/tags/TagReader.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace sonavex::tags;
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    const TagReading reading = readTagsFromData(input, CoverWanted::Yes);
    for (const QString &text : {reading.tags.title, reading.tags.artist, reading.tags.album}) {
        if (text.size() > MaxTextChars || text.contains(QLatin1Char('\n')))
            std::abort();
    }
    if (reading.cover.data.size() > MaxCoverBytes || reading.tags.lengthMs < 0)
        std::abort();
    return 0;
}
