/*
 * Wraps a QStatusBar around one bold plain-text label that fills its width. setSimpleText and
 * simpleText write and read that label, and its Ignored width policy lets long text clip.
 */
#include "app/window/StatusLine.h"

#include <QLabel>

namespace sonavex {

StatusLine::StatusLine(QWidget *parent) : QStatusBar(parent), m_text(new QLabel(this))
{
    setSizeGripEnabled(false);
    m_text->setObjectName(QStringLiteral("SimpleText"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setMinimumWidth(0);
    m_text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QFont bold = m_text->font();
    bold.setBold(true);
    m_text->setFont(bold);
    addWidget(m_text, 1);
}

void StatusLine::setSimpleText(const QString &text)
{
    m_text->setText(text);
}

QString StatusLine::simpleText() const
{
    return m_text->text();
}

} // namespace sonavex
