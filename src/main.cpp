#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QForge"));
    QApplication::setOrganizationName(QStringLiteral("QForge"));
    QApplication::setApplicationVersion(QStringLiteral(QFORGE_VERSION));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("QForge"));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
