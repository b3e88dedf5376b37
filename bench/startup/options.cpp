#include "options.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace startup_bench {

void usage() {
    std::fprintf(
        stderr,
        "usage: startup_bench [--brisko PATH] [--minimal PATH] [--text-window PATH]\n"
        "                     [--runs N] [--warmup N] [--presses N] [--settle MS]\n"
        "                     [--steady MS] [--xvfb PATH] [--log PATH] [--keep-session-bus]\n"
        "                     [--verbose]\n");
    std::exit(2);
}

Options parseOptions(int argc, char* argv[]) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                usage();
            }
            return argv[++i];
        };
        const auto number = [&](int least) {
            const std::string text = value();
            char* end = nullptr;
            const long n = std::strtol(text.c_str(), &end, 10);
            if (end == text.c_str() || *end != '\0' || n < least || n > 100000) {
                usage();
            }
            return static_cast<int>(n);
        };
        if (arg == "--brisko") {
            options.brisko = value();
        } else if (arg == "--minimal") {
            options.minimal = value();
        } else if (arg == "--text-window") {
            options.textWindow = value();
        } else if (arg == "--xvfb") {
            options.xvfb = value();
        } else if (arg == "--log") {
            options.log = value();
        } else if (arg == "--runs") {
            options.runs = number(15);
        } else if (arg == "--warmup") {
            options.warmup = number(0);
        } else if (arg == "--presses") {
            options.presses = number(1);
        } else if (arg == "--settle") {
            options.settleMs = number(0);
        } else if (arg == "--steady") {
            options.steadyMs = number(0);
        } else if (arg == "--keep-session-bus") {
            options.keepBus = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else {
            usage();
        }
    }
    return options;
}

}  // namespace startup_bench
