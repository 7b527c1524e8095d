#pragma once

#include <QWidget>

class QTextBrowser;

namespace sonavex {

// The program's help: the user guide shipped in the program's resources,
// shown in a window of its own.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // Shows (or raises) the window at the guide's contents.
    void showContents();

    static QUrl contentsUrl();

private:
    QTextBrowser *m_browser;
};

} // namespace sonavex
