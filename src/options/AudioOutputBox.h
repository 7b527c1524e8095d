#pragma once

#include <QComboBox>

#include <memory>

namespace sonavex {

namespace media {
class AudioOutputList;
}

// Chooses the audio output: "System default" first, then the outputs the
// desktop has now, kept up to date while the box is shown. Its value is the
// chosen output's stored identity, empty for the default.
class AudioOutputBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QString outputId READ outputId WRITE setOutputId USER true)
public:
    explicit AudioOutputBox(QWidget *parent = nullptr);
    ~AudioOutputBox() override;

    QString outputId() const { return m_chosen; }
    void setOutputId(const QString &id);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void refill();

    std::unique_ptr<media::AudioOutputList> m_outputs; // only while shown
    QString m_chosen;
};

} // namespace sonavex
