// The anchor of the start-up benchmark: an empty MDI main window with four menus and a toolbar
// of ten actions, built with the program's compiler flags.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QToolBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Empty MDI window"));
    window.setCentralWidget(new QMdiArea(&window));
    for (const char* menu : {"&File", "&Edit", "&Window", "&Help"})
        window.menuBar()->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("&Item"));
    QToolBar* toolbar = window.addToolBar(QStringLiteral("Toolbar"));
    for (int i = 1; i <= 10; ++i)
        toolbar->addAction(QStringLiteral("Action %1").arg(i));
    window.showMaximized();
    return QApplication::exec();
}
