#pragma once

#include <optional>
#include <string>
#include <thread>

namespace brisko::ui {

// Reads the system's font configuration on a second thread while Qt starts.
//
// The first window that shows text makes Qt ask fontconfig for its fonts, and
// fontconfig then parses its XML configuration: on Debian 12 that is the
// largest single cost of showing the start window. The configuration does not
// depend on anything Qt sets up, so it is read beside the construction of the
// QApplication and handed to fontconfig as its current configuration; Qt
// then finds it ready. wait() must return before the first window is built.
//
// fontconfig's own first load also parses every file of its template folder,
// only to record their descriptions for fc-conflist; loading the same
// configuration through the public calls skips that. Where the configuration
// cannot be read, nothing is set and fontconfig falls back on its own, as
// before. On systems without fontconfig this does nothing.
class FontConfigurationLoader {
  public:
    FontConfigurationLoader();
    ~FontConfigurationLoader();
    FontConfigurationLoader(const FontConfigurationLoader&) = delete;
    FontConfigurationLoader& operator=(const FontConfigurationLoader&) = delete;

    // Returns when the configuration is in place (or was left to fontconfig).
    void wait();

  private:
    std::thread worker_;
};

// Loads the configuration fontconfig would load, without the template
// folder, and makes it the current one. Returns false, and leaves the current
// configuration alone, where it cannot be read or names no cache folder.
bool loadFontConfiguration();

// Whether fontconfig's current configuration holds a font of `family`, which
// it compares without regard to case. It answers without Qt's font database,
// which Qt then loads when it first draws text, after the window is on
// screen. Nothing where there is no fontconfig or it cannot be asked.
std::optional<bool> fontconfigKnowsFamily(const std::string& family);

}  // namespace brisko::ui
