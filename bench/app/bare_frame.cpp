// The reference of the start-up benchmark: a bare Qt main window with a menu bar, started
// maximised as the editor's frame is.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow frame;
    frame.setWindowTitle("Bare frame");
    for (const char* menu : {"&File", "&Window", "&Help"}) frame.menuBar()->addMenu(menu);
    frame.resize(QApplication::primaryScreen()->availableSize());
    frame.showMaximized();
    return QApplication::exec();
}
