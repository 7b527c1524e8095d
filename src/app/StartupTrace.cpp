#include "app/StartupTrace.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>
#include <QWidget>

Q_LOGGING_CATEGORY(lcStartup, "sonavex.startup", QtWarningMsg)

namespace sonavex::startup {
namespace {

// Started while the program is loaded, before main().
const QElapsedTimer &sinceLoad()
{
    static const QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer;
}
[[maybe_unused]] const QElapsedTimer &startedAtLoad = sinceLoad();

// A window paints in answer to its first update request; the stage is marked
// once that has been handled.
class FirstPaintWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, [] { mark("first paint"); });
            deleteLater();
        }
        return false;
    }
};

} // namespace

void mark(const char *stage)
{
    qCDebug(lcStartup).noquote() << stage << sinceLoad().elapsed() << "ms";
}

void markFirstPaint(QWidget *window)
{
    if (lcStartup().isDebugEnabled())
        window->installEventFilter(new FirstPaintWatch(window));
}

} // namespace sonavex::startup
