#pragma once

#include "platform/media/MediaDevice.h"

// A device without media: it keeps the state the calls would give a one-second
// video file, so that command strings can be run quickly and without files.
class FakeDevice : public sonavex::media::MediaDevice {
public:
    int open(const QString &element, const QString &deviceType) override
    {
        m_open = !element.isEmpty() || !deviceType.isEmpty();
        return result(m_open ? 0 : sonavex::media::NoElement);
    }
    int close() override { return result(m_open = false); }
    bool isOpen() const override { return m_open; }
    int play() override { return move(m_length); }
    int stop() override { return move(m_position); }
    int pause() override { return move(m_position); }
    int resume() override { return play(); }
    int seek(qint64 position) override
    {
        return position < 0 || position > m_length ? result(sonavex::media::OutOfRange) : move(position);
    }
    int seekToStart() override { return move(0); }
    int setTimeFormat(sonavex::media::TimeFormat format) override
    {
        m_format = format;
        return result(0);
    }
    sonavex::media::TimeFormat timeFormat() const override { return m_format; }
    qint64 length() override { return m_length; }
    qint64 position() override { return m_position; }
    sonavex::media::Mode mode() override
    {
        return m_open ? sonavex::media::Mode::Stopped : sonavex::media::Mode::NotReady;
    }
    int trackCount() override { return 1; }
    qint64 trackLength(int track) override { return track == 1 ? m_length : 0; }
    qint64 trackStart(int) override { return 0; }
    sonavex::media::Capabilities capabilities() const override
    {
        return {true, false, true, true, QStringLiteral("DigitalVideo")};
    }
    int setDisplayWindow(QWidget *) override { return result(0); }
    int setDisplayRect(const QRect &rect) override
    {
        m_rect = rect;
        return result(0);
    }
    QRect displayRect() const override { return m_rect; }
    QSize naturalSize() const override { return {320, 240}; }
    int eject() override { return result(sonavex::media::UnsupportedFunction); }
    int lastError() const override { return m_error; }

private:
    int result(int code) { return m_error = code; }
    int move(qint64 position)
    {
        if (!m_open)
            return result(sonavex::media::DeviceNotOpen);
        m_position = position;
        return result(0);
    }

    bool m_open = false;
    qint64 m_length = 1000;
    qint64 m_position = 0;
    sonavex::media::TimeFormat m_format = sonavex::media::TimeFormat::Milliseconds;
    QRect m_rect;
    int m_error = 0;
};
