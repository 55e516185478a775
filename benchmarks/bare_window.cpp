// Numoral benchmarks — the yardsticks for start-up time and memory: a bare Qt window of
// the program's size, built with the same compiler, flags and Qt; built with
// WITH_LABEL, the same window showing one line of text, the least a window with any
// text pays for Qt's fonts.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare window");
    window.resize(1112, 656);
#ifdef WITH_LABEL
    auto* label = new QLabel("Numoral in verschiedenen Kulturen", &window);
    label->move(24, 12);
#endif
    window.show();
    return app.exec();
}
