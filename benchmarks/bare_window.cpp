// Numoral benchmarks — the yardstick for start-up time and memory: a bare Qt window of
// the program's size, built with the same compiler, flags and Qt.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare window");
    window.resize(1112, 656);
    window.show();
    return app.exec();
}
