/*
 * Keeps the box's items in step with the desktop's audio outputs. The list is watched only while
 * the box is shown, refill rebuilds every item from it, and the choice lives in m_chosen apart
 * from the items, so a rebuild never loses it.
 */
#include "options/AudioOutputBox.h"

#include "platform/media/MediaEngine.h"

namespace sonavex {

AudioOutputBox::AudioOutputBox(QWidget *parent) : QComboBox(parent)
{
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(24);
    // activated fires only on a user's pick, not on the setCurrentIndex in refill, so refilling
    // never changes the choice.
    connect(this, &QComboBox::activated, this, [this](int index) { m_chosen = itemData(index).toString(); });
    refill();
}

AudioOutputBox::~AudioOutputBox() = default;

void AudioOutputBox::setOutputId(const QString &id)
{
    m_chosen = id;
    refill();
}

void AudioOutputBox::showEvent(QShowEvent *event)
{
    QComboBox::showEvent(event);
    media::MediaEngine *engine = media::mediaEngine();
    if (!m_outputs && engine) {
        m_outputs = engine->watchAudioOutputs();
        connect(m_outputs.get(), &media::AudioOutputList::changed, this, &AudioOutputBox::refill);
    }
    refill();
}

void AudioOutputBox::hideEvent(QHideEvent *event)
{
    QComboBox::hideEvent(event);
    // Dropping the watcher stops change notices while hidden; the next show makes a new one and
    // refills.
    m_outputs.reset();
}

void AudioOutputBox::refill()
{
    clear();
    addItem(QStringLiteral("System default"), QString());
    if (m_outputs) {
        for (const media::AudioOutput &output : m_outputs->outputs())
            addItem(output.name, output.id);
    }
    // A chosen output that is away now stays chosen, and says so.
    if (!m_chosen.isEmpty() && findData(m_chosen) < 0)
        addItem(QStringLiteral("Not connected: %1").arg(m_chosen), m_chosen);
    // The chosen id is always among the items by now, as the default or as the "Not connected"
    // entry added above.
    setCurrentIndex(findData(m_chosen));
}

} // namespace sonavex
