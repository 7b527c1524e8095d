#include "options/AudioOutputBox.h"

#include "platform/media/AudioOutputs.h"

namespace sonavex {

AudioOutputBox::AudioOutputBox(QWidget *parent) : QComboBox(parent)
{
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(24);
    connect(this, &QComboBox::activated, this, [this](int index) { m_chosen = itemData(index).toString(); });
    refill();
}

void AudioOutputBox::setOutputId(const QString &id)
{
    m_chosen = id;
    refill();
}

void AudioOutputBox::showEvent(QShowEvent *event)
{
    QComboBox::showEvent(event);
    if (!m_monitor) {
        m_monitor = new media::AudioOutputMonitor(this);
        connect(m_monitor, &media::AudioOutputMonitor::changed, this, &AudioOutputBox::refill);
    }
    refill();
}

void AudioOutputBox::hideEvent(QHideEvent *event)
{
    QComboBox::hideEvent(event);
    delete std::exchange(m_monitor, nullptr);
}

void AudioOutputBox::refill()
{
    clear();
    addItem(QStringLiteral("System default"), QString());
    if (m_monitor) {
        for (const media::AudioOutput &output : m_monitor->outputs())
            addItem(output.name, output.id);
    }
    // A chosen output that is away now stays chosen, and says so.
    if (!m_chosen.isEmpty() && findData(m_chosen) < 0)
        addItem(QStringLiteral("Not connected: %1").arg(m_chosen), m_chosen);
    setCurrentIndex(findData(m_chosen));
}

} // namespace sonavex
