#pragma once

#include <QObject>

class QSocketNotifier;

namespace sonavex::platform {

// Turns SIGTERM (the session ending at logout) into a Qt signal raised in the
// event loop, where the program may save and end. One per process.
class TerminationWatch : public QObject {
    Q_OBJECT
public:
    explicit TerminationWatch(QObject *parent = nullptr);
    ~TerminationWatch() override;

Q_SIGNALS:
    void terminationRequested();

private:
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace sonavex::platform
