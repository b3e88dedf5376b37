#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "standard_streams.h"

namespace brisko::cli {
namespace {

UINT consoleCodePageBefore = 0;

void restoreConsoleCodePage() {
    SetConsoleOutputCP(consoleCodePageBefore);
}

}  // namespace

void PrepareStandardStreams() {
    // In text mode the C runtime writes CR LF for every LF, and reads CR LF
    // and Ctrl+Z as text; the program writes its line ends itself.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);

    // The console shows the UTF-8 texts as such; the code page it had comes
    // back when the program ends. Without a console, 0 and nothing to do.
    consoleCodePageBefore = GetConsoleOutputCP();
    if (consoleCodePageBefore != 0 && consoleCodePageBefore != CP_UTF8 &&
        SetConsoleOutputCP(CP_UTF8)) {
        std::atexit(restoreConsoleCodePage);
    }
}

}  // namespace brisko::cli
