/*
 * A top-level window deleted on close. Closing stops its timer and marks it closed, so
 * openPatternWindow makes a fresh one before the deletion happens.
 */
#include "pattern/PatternWindow.h"

#include <QCloseEvent>

#include "pattern/PatternTimer.h"

PatternWindow::PatternWindow(QSize size)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                           | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Untitled"));
    resize(size);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
}

void PatternWindow::closeEvent(QCloseEvent* event)
{
    // A closed window sends nothing more.
    if (PatternTimer* t = windowTimer())
        t->stop();
    closed_ = true;
    QWidget::closeEvent(event);
}
