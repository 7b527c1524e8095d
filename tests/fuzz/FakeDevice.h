/*
 * Stands in for a media device with no media behind it, keeping only an open flag, a fixed length
 * of 1000, a position, a time format, a display rectangle and the last error code. Each call that
 * returns a MediaError, apart from lastError() itself, passes its code through result(), which
 * stores it for lastError(). The transport calls go through move(), which fails with DeviceNotOpen
 * until open() has succeeded and otherwise only sets the position. Nothing changes with time, so
 * mode() reports Stopped whenever the device is open, even after play().
 */
#pragma once

#include "platform/media/MediaDevice.h"

// A device without media: it keeps the state the calls would give a one-second
// video file, so that command strings can be run quickly and without files.
class FakeDevice : public sonavex::media::MediaDevice {
public:
    sonavex::media::MediaError open(const QString &element, const QString &deviceType) override
    {
        // Succeeds when either argument is non-empty. With both empty it reports NoElement, and it
        // also marks an already open device as closed, since m_open is assigned either way.
        m_open = !element.isEmpty() || !deviceType.isEmpty();
        return result(m_open ? sonavex::media::NoError : sonavex::media::NoElement);
    }
    // The comma expression clears m_open before NoError reaches result(), so close succeeds even
    // on a closed device.
    sonavex::media::MediaError close() override { return result((m_open = false, sonavex::media::NoError)); }
    bool isOpen() const override { return m_open; }
    // Play jumps straight to the end: the position becomes m_length, so position() then reads
    // 1000.
    sonavex::media::MediaError play() override { return move(m_length); }
    // Stop and pause keep the current position; like every transport call, they fail only when the
    // device is closed.
    sonavex::media::MediaError stop() override { return move(m_position); }
    sonavex::media::MediaError pause() override { return move(m_position); }
    sonavex::media::MediaError resume() override { return play(); }
    sonavex::media::MediaError seek(qint64 position) override
    {
        // Both ends are accepted: seek(0) and seek(1000) succeed, while -1 or 1001 gives
        // OutOfRange. The range check runs before move() checks for an open device, so a closed
        // device also answers OutOfRange here.
        return position < 0 || position > m_length ? result(sonavex::media::OutOfRange) : move(position);
    }
    sonavex::media::MediaError seekToStart() override { return move(0); }
    sonavex::media::MediaError setTimeFormat(sonavex::media::TimeFormat format) override
    {
        m_format = format;
        return result(sonavex::media::NoError);
    }
    sonavex::media::TimeFormat timeFormat() const override { return m_format; }
    qint64 length() override { return m_length; }
    qint64 position() override { return m_position; }
    sonavex::media::Mode mode() override
    {
        return m_open ? sonavex::media::Mode::Stopped : sonavex::media::Mode::NotReady;
    }
    int trackCount() override { return 1; }
    // Only track 1 exists; any other number, 0 included, has length 0.
    qint64 trackLength(int track) override { return track == 1 ? m_length : 0; }
    qint64 trackStart(int) override { return 0; }
    sonavex::media::Capabilities capabilities() const override
    {
        return {true, false, true, true, QStringLiteral("DigitalVideo")};
    }
    sonavex::media::MediaError setDisplayWindow(QWidget *) override { return result(sonavex::media::NoError); }
    sonavex::media::MediaError setDisplayRect(const QRect &rect) override
    {
        m_rect = rect;
        return result(sonavex::media::NoError);
    }
    QRect displayRect() const override { return m_rect; }
    QSize naturalSize() const override { return {320, 240}; }
    sonavex::media::MediaError eject() override { return result(sonavex::media::UnsupportedFunction); }
    sonavex::media::MediaError lastError() const override { return m_error; }

private:
    // Stores the code as the last error and hands it back, so each caller can return result(...)
    // in one expression.
    sonavex::media::MediaError result(sonavex::media::MediaError code) { return m_error = code; }
    sonavex::media::MediaError move(qint64 position)
    {
        if (!m_open)
            return result(sonavex::media::DeviceNotOpen);
        m_position = position;
        return result(sonavex::media::NoError);
    }

    bool m_open = false;
    // Stays 1000 whatever m_format says; setTimeFormat does not convert it.
    qint64 m_length = 1000;
    qint64 m_position = 0;
    sonavex::media::TimeFormat m_format = sonavex::media::TimeFormat::Milliseconds;
    QRect m_rect;
    sonavex::media::MediaError m_error = sonavex::media::NoError;
};
