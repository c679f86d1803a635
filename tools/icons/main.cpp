// veldamo_icons cursor|icon SOURCE.txt OUTPUT
// Turns a text drawing into a .cur or .ico file. The same drawing always
// gives the same bytes.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "icon_encode.h"
#include "icon_grid.h"
#include "support/files.h"

namespace {

int Usage() {
  std::cerr << "usage: veldamo_icons cursor|icon SOURCE.txt OUTPUT\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace veldamo::icons;
  if (argc != 4) return Usage();
  const std::string_view kind = argv[1];
  if (kind != "cursor" && kind != "icon") return Usage();

  const auto text = veldamo::support::ReadText(argv[2]);
  if (!text) {
    std::cerr << argv[2] << ": cannot read\n";
    return 1;
  }

  const bool cursor = kind == "cursor";
  const auto grid = cursor ? ParseCursorGrid(*text) : ParseIconGrid(*text);
  if (!grid) {
    std::cerr << argv[2] << ": " << grid.error << '\n';
    return 1;
  }
  const auto bytes = cursor ? EncodeCursorFile(*grid.value) : EncodeIconFile(*grid.value);

  // Write beside the target, then rename, so a failed run leaves the old file.
  const std::string out = argv[3];
  const std::string tmp = out + ".tmp";
  {
    std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!f.flush()) {
      std::cerr << tmp << ": cannot write\n";
      return 1;
    }
  }
  // std::filesystem::rename replaces an existing file on Windows too, where
  // std::rename refuses to.
  std::error_code error;
  std::filesystem::rename(tmp, out, error);
  if (error) {
    std::cerr << out << ": cannot replace: " << error.message() << '\n';
    std::filesystem::remove(tmp, error);
    return 1;
  }
  return 0;
}
