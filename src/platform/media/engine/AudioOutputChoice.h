#pragma once

#include <QObject>
#include <QString>

#include <gst/gst.h>

namespace sonavex::media {

// The output the items play on: the desktop's default, or the one the user
// chose while it is there. A chosen output that is missing gives way to the
// default, and that is said once until the output is back.
class AudioOutputChoice : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // An output's stored identity (audioOutputId); empty for the default.
    void setOutput(const QString &id);
    QString output() const { return m_id; }

    // The sink for the next stream (a floating reference); nullptr plays on
    // the default.
    GstElement *makeSink();

Q_SIGNALS:
    // Posted: the chosen output was missing and the stream plays on the default.
    void outputMissing(const QString &id);

private:
    QString m_id;
    bool m_missingSaid = false;
};

} // namespace sonavex::media
