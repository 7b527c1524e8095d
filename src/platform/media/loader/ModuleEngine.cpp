// The program's engine: loaded from its module at the first call, so that
// GStreamer, TagLib and their libraries stay out of the start-up.
#include "platform/media/MediaEngine.h"
#include "platform/media/MediaLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLibrary>

namespace sonavex::media {
namespace {

// The module lies beside the program in the build folder, and in the
// program's own library folder once installed.
QStringList modulePlaces()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return {programFolder.filePath(QStringLiteral(SONAVEX_ENGINE_MODULE)),
            programFolder.filePath(QStringLiteral(SONAVEX_ENGINE_INSTALLED))};
}

MediaEngine *loadEngine()
{
    using Entry = MediaEngine *(*)();
    // Never unloaded: devices and their threads live until the process ends.
    static QLibrary module;
    const QStringList places = modulePlaces();
    for (const QString &path : places) {
        if (!QFileInfo::exists(path))
            continue;
        QElapsedTimer clock;
        clock.start();
        module.setFileName(path);
        module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        if (const auto entry = reinterpret_cast<Entry>(module.resolve("sonavex_media_engine"))) {
            qCDebug(lcMedia) << "media engine loaded in" << clock.elapsed() << "ms from" << path;
            return entry();
        }
        qCWarning(lcMedia).noquote() << "The media engine cannot be loaded:" << module.errorString();
        return nullptr;
    }
    qCWarning(lcMedia).noquote() << "The media engine is missing; looked for" << places.join(QStringLiteral(", "));
    return nullptr;
}

} // namespace

MediaEngine *mediaEngine()
{
    static MediaEngine *const engine = loadEngine();
    return engine;
}

} // namespace sonavex::media
