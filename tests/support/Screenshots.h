#pragma once
// Saves a widget's picture as <name>.png when QFORGE_SCREENSHOTS names a folder.
#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QWidget>

inline void screenshot(QWidget& w, const QString& name)
{
    const QString folder = qEnvironmentVariable("QFORGE_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QCoreApplication::processEvents();
    w.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}
