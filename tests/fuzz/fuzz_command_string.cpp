// libFuzzer target: command strings, one per line, run through a fresh
// interpreter over fake devices. Any crash, hang or sanitizer report is a bug;
// every string must give an error code or an answer within the buffer.
#include "FakeDevice.h"

#include "platform/media/MediaLayer.h"

#include <QCoreApplication>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    sonavex::media::MediaLayer layer([] { return std::make_unique<FakeDevice>(); });
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QString &command : input.split(QLatin1Char('\n'))) {
        QString answer;
        const int code = layer.sendString(command, answer);
        if (answer.size() >= sonavex::media::MediaLayer::AnswerLength || (code != 0 && !answer.isEmpty()))
            std::abort();
    }
    return 0;
}
