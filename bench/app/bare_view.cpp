// The reference of the screen benchmarks: the bare view widget in a frame started as the
// editor's is.
//
//     bare_view MODE VIEW_SIZE ZOOM RRGGBB

#include <QApplication>
#include <QScreen>

#include "bare_view_widget.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 5)
        return 2;
    QWidget frame;
    frame.setWindowTitle("Bare view");
    new kelvo::bench::BareView(argv[1], QString(argv[2]).toInt(), QString(argv[3]).toInt(),
                               QString(argv[4]).toUInt(nullptr, 16), &frame);
    frame.resize(QApplication::primaryScreen()->availableSize());
    frame.showMaximized();
    return QApplication::exec();
}
