// A message catalog in GNU gettext's binary form (.mo): the translations of
// one language, looked up by the original Japanese text (and a context where
// one text means two things). Standard library only, so every front end
// reads its catalogs the same way, wherever the bytes come from.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace veldamo::texts {

class Catalog {
 public:
  // Reads .mo data. On damaged or foreign data: nothing, with `error` telling
  // what is wrong (the caller then keeps the original texts).
  static std::optional<Catalog> Parse(std::string_view mo, std::string& error);

  // The translation of `original`, or empty when the catalog has none (or an
  // empty one, which gettext also treats as none).
  std::string_view Find(std::string_view original) const;
  std::string_view Find(std::string_view context, std::string_view original) const;

  std::size_t size() const { return messages_.size(); }

 private:
  // Where a text lies in the catalog's own copy of its data.
  struct Place {
    std::uint32_t at = 0;
    std::uint32_t size = 0;
  };
  struct Message {
    Place original;  // with its context before it, ended by \x04
    Place translation;
  };
  std::string_view At(Place place) const;

  std::string data_;
  std::vector<Message> messages_;
};

// A catalog built into a program: its language ("fr", "pt_BR") and its .mo
// data.
struct BuiltInCatalog {
  std::string_view language;
  std::string_view mo;
};

// The catalogs of po/ built into the program (the library veldamo_catalogs).
std::span<const BuiltInCatalog> BuiltInCatalogs();

}  // namespace veldamo::texts
