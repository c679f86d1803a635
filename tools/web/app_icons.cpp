// veldamo_app_icons ICON.ico FACE_RRGGBB OUTPUT_DIR
// The installed page's icons from the program's 32 x 32 icon, each picture
// pixel a whole block of device pixels, never smoothed: icon-192.png and
// icon-512.png (x6, x16, transparent around the panda as in the icon) and
// icon-maskable-192.png and icon-maskable-512.png (x3, x9 on the window's face
// colour, the whole icon inside the circle a launcher's mask always keeps).
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "panda/png_writer.h"
#include "picture/images.h"
#include "support/files.h"

namespace {

// The icon scaled by `factor` and centred on a `size` square of `background`
// (0xAARRGGBB; transparent pixels of the icon show it).
std::vector<std::uint32_t> Blocks(const veldamo::picture::Image32& icon, int factor, int size,
                                  std::uint32_t background) {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(size) * static_cast<std::size_t>(size),
                                 background);
  const int side = veldamo::picture::Image32::kSize * factor;
  const int margin = (size - side) / 2;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const std::uint32_t p =
          icon.argb[static_cast<std::size_t>((y / factor) * veldamo::picture::Image32::kSize + x / factor)];
      if ((p >> 24U) == 0) continue;
      out[static_cast<std::size_t>((margin + y) * size + margin + x)] = p;
    }
  }
  return out;
}

bool Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: veldamo_app_icons ICON.ico FACE_RRGGBB OUTPUT_DIR\n";
    return 2;
  }
  const auto bytes = veldamo::support::ReadFile(argv[1]);
  if (!bytes) {
    std::cerr << argv[1] << ": cannot be read\n";
    return 1;
  }
  const auto icon = veldamo::picture::DecodeIcon(*bytes);
  if (!icon) {
    std::cerr << argv[1] << ": " << icon.error << '\n';
    return 1;
  }
  const std::uint32_t face = 0xFF000000U | static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 16));
  struct Output {
    const char* name;
    int factor;
    int size;
    std::uint32_t background;
  };
  const Output outputs[] = {{"icon-192.png", 6, 192, 0},
                            {"icon-512.png", 16, 512, 0},
                            {"icon-maskable-192.png", 3, 192, face},
                            {"icon-maskable-512.png", 9, 512, face}};
  for (const Output& o : outputs) {
    const std::string path = std::string(argv[3]) + "/" + o.name;
    const auto png =
        veldamo::panda::EncodePngArgb(o.size, o.size, Blocks(*icon.value, o.factor, o.size, o.background));
    if (png.empty() || !Write(path, png)) {
      std::cerr << path << ": cannot be written\n";
      return 1;
    }
  }
  return 0;
}
