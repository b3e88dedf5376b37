#include <QApplication>

#include "application.h"
#include "font_configuration.h"
#include "frmMain.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    brisko::ui::setUpApplication();
    // The program icon, the clock, is set with the first window that could
    // use it (brisko::ui::useProgramIcon); the start window has its own.
    // Without the file, Qt's own texts stay English; the program still works.
    brisko::ui::installGermanTranslations(app);

    // The program ends when its last window is closed, whichever that is.
    brisko::ui::frmMain start;
    brisko::ui::loadFontConfigurationAtFirstPaint(&start);
    start.show();
    return QApplication::exec();
}
