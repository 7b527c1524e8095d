/*
 * Turns the chosen output identity into a sink, falling back to the default when the output is
 * missing.
 */
#include "platform/media/engine/AudioOutputChoice.h"

#include "platform/media/engine/AudioOutputs.h"
#include "platform/media/MediaLog.h"

namespace sonavex::media {

void AudioOutputChoice::setOutput(const QString &id)
{
    if (id == m_id)
        return;
    m_id = id;
    m_missingSaid = false;
}

GstElement *AudioOutputChoice::makeSink()
{
    // An empty identity means the default, which is never reported missing.
    if (m_id.isEmpty())
        return nullptr;
    if (GstElement *sink = AudioOutputMonitor::shared().makeSink(m_id)) {
        m_missingSaid = false;
        return sink;
    }
    qCDebug(lcMedia) << "audio output missing, playing on the default:" << m_id;
    // std::exchange sets the flag and returns its old value, so only the first miss since
    // setOutput or the last found sink posts the signal.
    if (!std::exchange(m_missingSaid, true)) {
        // After the open that asked, whose own status would cover it.
        QMetaObject::invokeMethod(this, [this, id = m_id] { Q_EMIT outputMissing(id); }, Qt::QueuedConnection);
    }
    return nullptr;
}

} // namespace sonavex::media
