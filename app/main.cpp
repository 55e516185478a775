// Numoral — one number in many numeral systems.
#include <QApplication>
#include <QIcon>

#include "language.h"
#include "tnumoral.h"
#include "window_layout.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    numoral::ApplyApplicationDefaults();
    // The language the system asks for, before any control takes its texts.
    numoral::InstallTranslations(app);
    QApplication::setWindowIcon(QIcon(":/numoral/numoral.png"));
    // Lets the desktop match the window with its installed entry (and icon).
    QGuiApplication::setDesktopFileName("io.github.numoral.Numoral");

    numoral::Tnumoral window;
    window.show();
    return app.exec();
}
