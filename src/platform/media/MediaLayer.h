#pragma once

#include "platform/media/MediaDevice.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace sonavex::media {

struct Command;

// The command-string side of the media layer, used by the console and the CD
// identity query. Devices opened here ("open ... alias a") live beside the
// player's own device and stay open until "close" or the end of the process.
class MediaLayer : public QObject {
    Q_OBJECT
public:
    using DeviceFactory = std::function<std::unique_ptr<MediaDevice>()>;

    // Answers hold at most AnswerLength - 1 characters (the caller's buffer
    // keeps one for its terminating zero).
    static constexpr int AnswerLength = 128;

    // Without a factory the layer makes the media engine's devices.
    explicit MediaLayer(DeviceFactory factory = {}, QObject *parent = nullptr);
    ~MediaLayer() override;

    // Runs one command string; returns 0 or an error code, and the answer
    // (empty when the command answers nothing).
    MediaError sendString(const QString &command, QString &answer);
    static QString errorText(int code);

    // A new device for the player, of the kind this layer makes.
    std::unique_ptr<MediaDevice> createDevice() const;

private:
    struct Entry {
        int id = 0;
        QString alias;
        QString element;
        // Where a video opened here appears, unless "window ... handle" says
        // otherwise; declared first so that the device goes before it.
        std::unique_ptr<QWidget> window;
        std::unique_ptr<MediaDevice> device;
        std::optional<qint64> stopAt; // "play ... to n", in milliseconds
    };

    MediaError run(const Command &command, QString &answer);
    MediaError open(const Command &command, QString &answer);
    MediaError close(const QString &name);
    MediaError sysinfo(const Command &command, QString &answer);
    MediaError onDevice(Entry &entry, const Command &command, QString &answer);
    MediaError play(Entry &entry, const Command &command);
    MediaError seek(Entry &entry, const Command &command);
    MediaError window(Entry &entry, const Command &command);
    static void makeDefaultWindow(Entry &entry);
    MediaError status(Entry &entry, const Command &command, QString &answer);
    MediaError info(Entry &entry, const Command &command, QString &answer);
    MediaError capability(Entry &entry, const Command &command, QString &answer);
    MediaError set(Entry &entry, const Command &command);
    MediaError where(Entry &entry, const Command &command, QString &answer);
    void waitForPlay(Entry &entry);
    void stopAtEnds();

    Entry *find(const QString &alias);
    MediaError autoOpen(const QString &name, Entry *&entry);

    DeviceFactory m_factory;
    std::vector<std::unique_ptr<Entry>> m_entries;
    int m_nextId = 1;
    QTimer m_stopTimer; // watches "play ... to n"
};

} // namespace sonavex::media
