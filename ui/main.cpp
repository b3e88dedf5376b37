#include <QApplication>

#include "brisko_version.h"
#include "frmMain.h"
#include "window_helpers.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(brisko::ui::kProgramTitle);
    QApplication::setApplicationVersion(QStringLiteral(BRISKO_VERSION_TEXT));
    // Lets the desktop match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.kalmora.Brisko"));
    // The program icon, the clock, is set with the first window that could
    // use it (brisko::ui::useProgramIcon); the start window has its own.
    // Without the file, Qt's own texts stay English; the program still works.
    brisko::ui::installGermanTranslations(app);

    // The program ends when its last window is closed, whichever that is.
    brisko::ui::frmMain start;
    start.show();
    return QApplication::exec();
}
