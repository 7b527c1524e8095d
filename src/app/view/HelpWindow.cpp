/*
 * Builds a help window around a text browser showing the guide from the qrc resources. Contents
 * reloads the index page. Back follows the browser's history and is enabled only while
 * backwardAvailable reports a step to go back to.
 */
#include "app/view/HelpWindow.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

// Resources of a static library must be registered by hand.
static void registerHelpResources()
{
    Q_INIT_RESOURCE(help);
}

namespace sonavex {

HelpWindow::HelpWindow(QWidget *parent) : QWidget(parent, Qt::Window), m_browser(new QTextBrowser(this))
{
    // Registered before any qrc URL is loaded, else the index page cannot be found.
    registerHelpResources();
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Sonavex Help"));
    resize(640, 560);

    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    // Links outside the guide open in the desktop's browser rather than inside this window.
    m_browser->setOpenExternalLinks(true);

    auto *contents = new QPushButton(QStringLiteral("&Contents"), this);
    auto *back = new QPushButton(QStringLiteral("&Back"), this);
    auto *close = new QPushButton(QStringLiteral("C&lose"), this);
    back->setEnabled(false);
    connect(contents, &QPushButton::clicked, this, [this] { m_browser->setSource(contentsUrl()); });
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto *column = new QVBoxLayout(this);
    column->addLayout(buttons);
    // Stretch factor 1 gives the browser all extra height.
    column->addWidget(m_browser, 1);
}

QUrl HelpWindow::contentsUrl()
{
    return QUrl(QStringLiteral("qrc:/help/index.html"));
}

void HelpWindow::showContents()
{
    m_browser->setSource(contentsUrl());
    show();
    raise();
    activateWindow();
    m_browser->setFocus();
}

} // namespace sonavex
