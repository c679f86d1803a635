/*
 * Builds PNG files by hand as a signature, an IHDR for 8-bit palette indices, a PLTE (plus a tRNS
 * for the ARGB case), one IDAT and an empty IEND. Every image row starts with a filter byte, and a
 * row that repeats the one above is written as an "Up" row of zeros, so the run-length coder turns
 * it into long distance-1 matches. ZlibRunLength sends literals and matches through Symbol and
 * RunMatch into a BitWriter that appends to the stream's vector. Chunk adds the length and the CRC
 * around each chunk body.
 */
#include "panda/png_writer.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "panda/bmp_writer.h"

namespace veldamo::panda {

namespace {

// Writes bits least significant first, as deflate packs them.
class BitWriter {
 public:
  explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}

  void Bits(std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
      // acc_ gathers bits from position used_ upward, and a byte is pushed once all 8 are filled.
      acc_ |= ((value >> static_cast<unsigned>(i)) & 1U) << used_;
      if (++used_ == 8) Flush();
    }
  }

  // Huffman codes go most significant bit first.
  void Code(std::uint32_t code, int length) {
    // Example: literal 0 has code 0x30 in 8 bits, sent as 0,0,1,1,0,0,0,0.
    for (int i = length - 1; i >= 0; --i) Bits(code >> static_cast<unsigned>(i), 1);
  }

  void Flush() {
    // A partly filled byte is pushed with its unused high bits left zero.
    if (used_ == 0) return;
    out_.push_back(static_cast<std::uint8_t>(acc_));
    acc_ = 0;
    used_ = 0;
  }

 private:
  std::vector<std::uint8_t>& out_;
  std::uint32_t acc_ = 0;
  unsigned used_ = 0;
};

// The fixed literal/length code of deflate.
void Symbol(BitWriter& w, std::uint32_t s) {
  // Example: 'A' (65) is sent as 0x71 in 8 bits, 200 as 0x190+56 in 9 bits, and end-of-block 256
  // as seven zero bits.
  if (s < 144) {
    w.Code(0x30 + s, 8);
  } else if (s < 256) {
    w.Code(0x190 + (s - 144), 9);
  } else if (s < 280) {
    w.Code(s - 256, 7);
  } else {
    w.Code(0xC0 + (s - 280), 8);
  }
}

// Entry i is the shortest length that length symbol 257+i covers, and kLengthExtra gives the count
// of extra bits after it.
constexpr std::array<std::uint32_t, 29> kLengthBase{3,  4,  5,  6,  7,  8,  9,  10, 11, 13,
                                                    15, 17, 19, 23, 27, 31, 35, 43, 51, 59,
                                                    67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::size_t kMaxMatch = 258;

// A match of `length` (3..258) bytes at distance 1.
void RunMatch(BitWriter& w, std::uint32_t length) {
  // Walks down to the largest base not above length. Example: 20 finds base 19 at index 12, giving
  // symbol 269 and extra value 1 in 2 bits, while 258 gives symbol 285 with no extra bits.
  std::size_t i = kLengthBase.size() - 1;
  while (kLengthBase[i] > length) --i;
  Symbol(w, 257 + static_cast<std::uint32_t>(i));
  w.Bits(length - kLengthBase[i], kLengthExtra[i]);
  // Fixed distance codes are 5 bits long, and code 0 needs no extra bits.
  w.Code(0, 5);  // distance code 0: distance 1
}

void Put32Big(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    out.push_back(static_cast<std::uint8_t>((v >> static_cast<unsigned>(shift)) & 0xFFU));
  }
}

void Chunk(std::vector<std::uint8_t>& png, std::string_view type,
           std::span<const std::uint8_t> data) {
  // The length counts only the data, while the CRC covers the type and the data.
  Put32Big(png, static_cast<std::uint32_t>(data.size()));
  std::vector<std::uint8_t> body(type.begin(), type.end());
  body.insert(body.end(), data.begin(), data.end());
  png.insert(png.end(), body.begin(), body.end());
  Put32Big(png, Crc32(body));
}

// The signature and the header of a PNG of 8-bit palette indices.
std::vector<std::uint8_t> PalettePngStart(int width, int height) {
  std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  std::vector<std::uint8_t> header;
  Put32Big(header, static_cast<std::uint32_t>(width));
  Put32Big(header, static_cast<std::uint32_t>(height));
  // Bit depth 8, colour type 3 (palette), then compression method 0 and filter method 0.
  header.insert(header.end(), {8, 3, 0, 0, 0});  // no interlace
  Chunk(png, "IHDR", header);
  return png;
}

}  // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
  std::uint32_t crc = 0xFFFFFFFFU;
  for (const std::uint8_t b : bytes) {
    crc ^= b;
    // 0U - (crc & 1U) is all ones when the low bit is set, so the polynomial is applied without a
    // branch.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1U) ^ (0xEDB88320U & (0U - (crc & 1U)));
  }
  return crc ^ 0xFFFFFFFFU;
}

std::uint32_t Adler32(std::span<const std::uint8_t> bytes) {
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (const std::uint8_t v : bytes) {
    // Reducing at every step keeps a and b below 65521, so the sums cannot overflow 32 bits.
    a = (a + v) % 65521U;
    b = (b + a) % 65521U;
  }
  return (b << 16U) | a;
}

std::vector<std::uint8_t> ZlibRunLength(std::span<const std::uint8_t> bytes) {
  // 0x7801 is a multiple of 31, as the zlib header check requires.
  std::vector<std::uint8_t> out{0x78, 0x01};  // deflate, 32 KiB window, no dictionary
  BitWriter w(out);
  w.Bits(1, 1);  // final block
  w.Bits(1, 2);  // fixed Huffman codes
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::size_t run = 0;
    if (i > 0) {
      while (run < kMaxMatch && i + run < bytes.size() && bytes[i + run] == bytes[i - 1]) ++run;
    }
    if (run >= 3) {
      RunMatch(w, static_cast<std::uint32_t>(run));
      i += run;
    } else {
      Symbol(w, bytes[i]);
      ++i;
    }
  }
  Symbol(w, 256);  // end of block
  // The padding puts the Adler-32 on a byte boundary after the last symbol.
  w.Flush();
  Put32Big(out, Adler32(bytes));
  return out;
}

std::vector<std::uint8_t> EncodePngPreview(const IndexRaster& picture, int scale) {
  const int width = picture.Width() * scale;
  const int height = picture.Height() * scale;
  std::vector<std::uint8_t> rows;
  for (int y = 0; y < height; ++y) {
    // A repeated row is filtered against the one above ("Up"): all zeros.
    const bool repeat = y % scale != 0;
    rows.push_back(repeat ? 2 : 0);
    for (int x = 0; x < width; ++x) {
      rows.push_back(repeat ? 0 : picture.At(x / scale, y / scale));
    }
  }

  std::vector<std::uint8_t> png = PalettePngStart(width, height);
  std::vector<std::uint8_t> palette;
  // All 256 entries are written, so any index in the raster has a colour.
  for (unsigned i = 0; i < 256; ++i) {
    const Rgb c = PaletteEntry(static_cast<std::uint8_t>(i));
    palette.insert(palette.end(), {c.r, c.g, c.b});
  }
  Chunk(png, "PLTE", palette);
  Chunk(png, "IDAT", ZlibRunLength(rows));
  Chunk(png, "IEND", {});
  return png;
}

std::vector<std::uint8_t> EncodePngArgb(int width, int height,
                                        std::span<const std::uint32_t> argb) {
  // The colours in order of first use, as palette entries.
  std::vector<std::uint32_t> colours;
  std::vector<std::uint8_t> indices;
  for (const std::uint32_t p : argb) {
    const auto found = std::find(colours.begin(), colours.end(), p);
    // A 257th distinct colour makes the result empty.
    if (found == colours.end() && colours.size() == 256) return {};
    // For a new colour the difference equals colours.size(), which becomes its index after the
    // push_back.
    indices.push_back(static_cast<std::uint8_t>(found - colours.begin()));
    if (found == colours.end()) colours.push_back(p);
  }
  std::vector<std::uint8_t> rows;
  const auto w = static_cast<std::size_t>(width);
  for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
    // A row like the one above is filtered against it ("Up"): all zeros.
    const auto row = indices.begin() + static_cast<std::ptrdiff_t>(y * w);
    const bool repeat = y > 0 && std::equal(row, row + static_cast<std::ptrdiff_t>(w),
                                            row - static_cast<std::ptrdiff_t>(w));
    rows.push_back(repeat ? 2 : 0);
    if (repeat) {
      rows.insert(rows.end(), w, 0);
    } else {
      rows.insert(rows.end(), row, row + static_cast<std::ptrdiff_t>(w));
    }
  }
  std::vector<std::uint8_t> png = PalettePngStart(width, height);
  std::vector<std::uint8_t> palette;
  std::vector<std::uint8_t> alpha;
  for (const std::uint32_t c : colours) {
    palette.insert(palette.end(), {static_cast<std::uint8_t>(c >> 16U), static_cast<std::uint8_t>(c >> 8U),
                                   static_cast<std::uint8_t>(c)});
    // The alpha bytes go into tRNS in the same order as the PLTE entries, so each index gets its
    // own opacity.
    alpha.push_back(static_cast<std::uint8_t>(c >> 24U));
  }
  Chunk(png, "PLTE", palette);
  Chunk(png, "tRNS", alpha);
  Chunk(png, "IDAT", ZlibRunLength(rows));
  Chunk(png, "IEND", {});
  return png;
}

}  // namespace veldamo::panda
