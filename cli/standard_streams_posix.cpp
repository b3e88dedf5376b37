#include "standard_streams.h"

namespace brisko::cli {

void PrepareStandardStreams() {
    // File descriptors carry bytes unchanged, and terminals take UTF-8.
}

}  // namespace brisko::cli
