#include "app/StartupTrace.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QLoggingCategory>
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

// The work runs once the window's first paint event has been handled, which
// draws the whole window. Its first update request is too early a sign: it
// can come before the window is exposed, and the painting waits for that.
// The fallback covers a window the system never asks to paint.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget *window, std::function<void()> work) : QObject(window), m_work(std::move(work))
    {
        window->installEventFilter(this);
        QTimer::singleShot(1000, this, [this] { finish(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { finish(); });
        }
        return false;
    }

private:
    void finish()
    {
        if (!m_work)
            return;
        const std::function<void()> work = std::exchange(m_work, {});
        parent()->removeEventFilter(this);
        deleteLater();
        work();
    }

    std::function<void()> m_work;
};

} // namespace

void mark(const char *stage)
{
    qCDebug(lcStartup).noquote() << stage << sinceLoad().elapsed() << "ms";
}

void markFirstPaint(QWidget *window)
{
    if (lcStartup().isDebugEnabled())
        afterFirstPaint(window, [] { mark("first paint"); });
}

void afterFirstPaint(QWidget *window, std::function<void()> work)
{
    if (window->isVisible() && !window->isMinimized())
        new FirstPaintWatch(window, std::move(work));
    else
        QTimer::singleShot(0, window, std::move(work));
}

} // namespace sonavex::startup
