// SPDX-FileCopyrightText: 2026 Brisko-Projekt
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace brisko::ui {

// A picture decoded when the program is built (resources/embed_pictures.cpp): one
// 32-bit word per pixel, row by row, without padding, as QImage::Format_RGB32
// when opaque and as QImage::Format_ARGB32 otherwise.
struct EmbeddedPicture {
    int width;
    int height;
    bool opaque;
    const std::uint32_t* pixels;
};

// What the start window shows: the top-left corner of its photograph
// (resources/board-background.jpg) and its light bulb icon, 16 and 32 pixels.
extern const EmbeddedPicture kStartBackground;
extern const EmbeddedPicture kBulbIcon16;
extern const EmbeddedPicture kBulbIcon32;

}  // namespace brisko::ui
