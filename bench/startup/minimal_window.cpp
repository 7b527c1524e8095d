// The floor for start-up: a main window with a menu, a tool bar, a list and
// a status bar, that says when it has painted, as Sonavex's trace does.

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <cstdio>

namespace {

class FirstPaint : public QObject {
public:
    explicit FirstPaint(const QElapsedTimer &clock) : m_clock(clock) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, [this] {
                std::fprintf(stderr, "first paint %lld ms\n", static_cast<long long>(m_clock.elapsed()));
                std::fflush(stderr);
            });
        }
        return false;
    }

private:
    const QElapsedTimer &m_clock;
};

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    window.addToolBar(QStringLiteral("Tools"))->addAction(QStringLiteral("play"));
    auto *list = new QListWidget(&window);
    for (int i = 0; i < 20; ++i)
        list->addItem(QStringLiteral("track %1.wav").arg(i));
    window.setCentralWidget(list);
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.resize(600, 450);
    FirstPaint watch(clock);
    window.installEventFilter(&watch);
    window.show();
    return app.exec();
}
