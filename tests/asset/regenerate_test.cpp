// The committed picture and preview are exactly what the generator draws.
#include <gtest/gtest.h>

#include <string_view>

#include "asset_view.h"
#include "panda/bmp_writer.h"
#include "panda/drawing.h"
#include "panda/png_writer.h"
#include "support/files.h"

namespace veldamo::asset_test {
namespace {

// Draws the picture again and encodes it both ways; a missing committed file also fails, because
// its empty read never equals the encoded bytes.
TEST(AssetRegenerate, CommittedFilesMatchTheGeneratorByteForByte) {
  const panda::IndexRaster picture = panda::DrawPicture();
  EXPECT_TRUE(panda::EncodeBmp(picture) == AssetBytes())
      << "resources/panda.bmp is stale: rebuild the panda_assets target";
  EXPECT_TRUE(panda::EncodePngPreview(picture, 2) == support::ReadFile(VELDAMO_PANDA_PNG))
      << "resources/panda-preview.png is stale: rebuild the panda_assets target";
}

// Copies the characters as bytes, with no terminator.
std::vector<std::uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

// Checks the checksum helpers on fixed inputs, including the start values for empty input: 0 for
// CRC-32 and 1 for Adler-32.
TEST(AssetRegenerate, PreviewChecksumsMatchKnownValues) {
  EXPECT_EQ(panda::Crc32(Bytes("123456789")), 0xCBF43926u);
  EXPECT_EQ(panda::Crc32(Bytes("")), 0u);
  EXPECT_EQ(panda::Adler32(Bytes("Wikipedia")), 0x11E60398u);
  EXPECT_EQ(panda::Adler32(Bytes("")), 1u);
}

}  // namespace
}  // namespace veldamo::asset_test
