// libFuzzer target: any bytes as the settings file, through our loader. Any
// crash, hang or sanitizer report is a bug; what was loaded, saved and
// loaded again must come back the same, byte-array values included.
#include "core/settings/Settings.h"
#include "platform/SettingsStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

using namespace sonavex;

namespace {

struct Loaded {
    Settings settings;
    PersistedLists lists;
};

Loaded load(const QString &path)
{
    Loaded loaded;
    const platform::IniSettingsStore store(path);
    LoadSettings(store, true, QStringLiteral("/current"), loaded.settings, loaded.lists);
    return loaded;
}

bool sameLists(const PersistedLists &a, const PersistedLists &b)
{
    return a.Favorites == b.Favorites && a.History == b.History && a.FindMask == b.FindMask &&
           a.FindPath == b.FindPath;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("in.ini"));
    const QString second = dir.filePath(QStringLiteral("out.ini"));
    QFile::remove(second);
    {
        QFile file(first);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    const Loaded once = load(first);
    // A count of up to 100,000 is read as that many entries; saving them all
    // again would only measure the disk.
    const qsizetype entries = once.lists.Favorites.size() + once.lists.History.size() + once.lists.FindMask.size() +
                              once.lists.FindPath.size();
    if (entries > 1000)
        return 0;
    {
        platform::IniSettingsStore store(second);
        SaveSettings(store, true, once.settings, once.lists);
    }
    const Loaded twice = load(second);
    if (!sameLists(once.lists, twice.lists) || once.settings.LastDirectory != twice.settings.LastDirectory ||
        once.settings.Volumer != twice.settings.Volumer || once.settings.CopyPath != twice.settings.CopyPath ||
        once.settings.Filter != twice.settings.Filter || once.settings.Details != twice.settings.Details)
        std::abort();
    return 0;
}
