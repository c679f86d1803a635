// Catalog::Parse on arbitrary bytes, as the page fetches a catalog from its
// server: a refusal says why; a catalog that reads has each lookup inside
// its own data (the sanitizers watch the reads).
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "consume.h"
#include "puzzle/catalog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using veldamo::fuzz::Require;
  veldamo::fuzz::Hash hash;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  const std::optional<veldamo::texts::Catalog> catalog =
      veldamo::texts::Catalog::Parse(bytes, error);
  if (!catalog) {
    Require(!error.empty(), "a refusal says what is wrong");
    hash.Add(error);
    hash.Sink();
    return 0;
  }
  Require(error.empty(), "a catalog that reads comes without an error");
  hash.Add(catalog->size());
  // Look up texts cut from the input itself, with and without a context,
  // and a text of the game.
  for (std::size_t at = 0; at < size; at += 7) {
    const std::string_view piece = bytes.substr(at, 12);
    hash.Add(catalog->Find(piece));
    const std::size_t split = piece.size() / 3;
    hash.Add(catalog->Find(piece.substr(0, split), piece.substr(split)));
  }
  hash.Add(catalog->Find("難易度：初級"));
  hash.Sink();
  return 0;
}
