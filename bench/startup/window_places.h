// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstddef>

namespace startup_bench {

struct Point {
    int x = 0;
    int y = 0;
};

inline Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}

struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    Point centre() const { return {x + w / 2, y + h / 2}; }
    bool intersects(int ox, int oy, int ow, int oh) const {
        return ox < x + w && x < ox + ow && oy < y + h && y < oy + oh;
    }
};

// The timer window's result labels.
inline constexpr std::size_t kResultLabels = 4;

// Where the benchmark clicks and looks, in logical pixels from the top-left
// corner of each window's client area; `window` is the client area itself.
// The benchmark runs at a device pixel ratio of 1, where these are the
// pixels of the X windows.
struct WindowPlaces {
    struct {
        Rect window;
        Rect timerButton;    // buttAVRTimer
        Rect dividerButton;  // buttSpannungsteiler
    } start;
    struct {
        Rect window;
        Rect timer1Option;     // Timerwahl_1
        Rect countField;       // txtIntAnzahl
        Rect calculateButton;  // buttGeneriereCode
        Rect listing;          // code, the program listing
        // labelteiler, LabelTimervorgabe, LabelFrequenz, LabelAbstand
        std::array<Rect, kResultLabels> results;
    } timer;
    struct {
        Rect window;
    } divider;
};

// Builds the program's three windows on Qt's offscreen platform, without
// showing them, and reads where their controls lie: the places come from the
// windows themselves, so they cannot drift from them.
WindowPlaces readWindowPlaces();

}  // namespace startup_bench
