#include <QApplication>

#include "app/App_Module.h"
#include "app/QMain.h"
#include "app/intr.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QForge"));
    QApplication::setOrganizationName(QStringLiteral("QForge"));
    QApplication::setApplicationVersion(QStringLiteral(QFORGE_VERSION));
    // The main window hides rather than closes, and the splash closes itself: the run
    // ends only through the quit sequence.
    QApplication::setQuitOnLastWindowClosed(false);

    if (!App_Module::Event_Open())
        return 1;
    // A logout or a signal saves and closes MIDI like the Quit command, without asking.
    App_Module::installDesktopQuit();
    Win::intr().show();
    const int code = QApplication::exec();
    App_Module::tearDown();
    return code;
}
