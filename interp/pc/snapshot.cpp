// The picture of a graphics mode: the adapter's 16 colours, the colour of each
// pixel read back from the interleaved memory, and the PNG snapshot of it.
// Text modes have no snapshot: the last graphics picture written stays.
#include <climits>
#include <cstdio>
#include <cstring>
#include <png.h>

#include "interp/pc/pc_internal.h"

namespace toval {

namespace {

// The adapter's colours: four levels per channel (0, 55h, AAh, FFh) picked by
// the red, green, blue and intensity bits, with colour 6 darkened to brown.
constexpr uint32_t kStandardColors[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};
// The two four-colour palettes, shown in their bright form: green, red,
// yellow (palette 0) and cyan, magenta, white (palette 1).
constexpr int kPaletteColors[2][3] = {{10, 12, 14}, {11, 13, 15}};
constexpr int kWhite = 15;

uint8_t pictureBuffer[kPictureMaxBytes];

}  // namespace

uint32_t standardColor(int index) { return kStandardColors[index & 15]; }

int pixelColor(int x, int r) {
  const uint8_t* memory = adapterMemory();
  int row = (r / 2) * 80 + (r % 2) * 0x2000;
  if (currentVideoMode() == 6) {
    bool on = memory[row + x / 8] & (0x80 >> (x % 8));
    return on ? kWhite : backgroundColor();
  }
  int value = (memory[row + x / 4] >> (6 - 2 * (x % 4))) & 3;
  return value == 0 ? backgroundColor() : kPaletteColors[paletteNumber()][value - 1];
}

bool renderPicture(uint8_t* rgb, int& width, int& height) {
  int mode = currentVideoMode();
  if (!isGraphicsMode(mode)) return false;
  width = mode == 6 ? 640 : 320;
  height = 200;
  for (int r = 0; r < height; ++r) {
    for (int x = 0; x < width; ++x) {
      uint32_t color = standardColor(pixelColor(x, r));
      uint8_t* p = rgb + (r * width + x) * 3;
      p[0] = static_cast<uint8_t>(color >> 16);
      p[1] = static_cast<uint8_t>(color >> 8);
      p[2] = static_cast<uint8_t>(color);
    }
  }
  return true;
}

// Written to a temporary file first and renamed, so a reader never sees half
// a picture.
bool writeSnapshot(const char* path) {
  int width, height;
  if (!path || !*path || !renderPicture(pictureBuffer, width, height)) return false;
  char temporary[PATH_MAX + 8];
  bool viaTemporary = std::strlen(path) < PATH_MAX;
  if (viaTemporary) std::snprintf(temporary, sizeof temporary, "%s.tmp", path);
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  if (!png_image_write_to_file(&image, viaTemporary ? temporary : path, 0, pictureBuffer, 0,
                               nullptr)) {
    png_image_free(&image);
    if (viaTemporary) std::remove(temporary);
    return false;
  }
  return !viaTemporary || std::rename(temporary, path) == 0;
}

}  // namespace toval
