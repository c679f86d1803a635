/*
 * Parses GNU gettext .mo data into a Catalog and looks texts up in it. The Catalog keeps its own
 * copy of the bytes and, for each message, an offset and a length for the original and for its
 * translation. Parse reads the magic number to choose the byte order and rejects unknown major
 * revisions. It also rejects tables or strings that run past the end, strings without their
 * closing NUL, and a header that names a charset other than UTF-8. Plural entries keep only their
 * first form, and empty translations are dropped, so Find answers empty for them just as for
 * missing texts.
 */
#include "puzzle/catalog.h"

#include <cstdint>

namespace veldamo::texts {

namespace {

constexpr std::uint32_t kMagic = 0x950412deU;
constexpr std::uint32_t kMagicSwapped = 0xde120495U;
// The .mo header is seven 4-byte words: magic, revision, message count, the two table offsets, and
// the hash table's size and offset.
constexpr std::size_t kHeaderSize = 28;
constexpr char kContextEnd = '\x04';

class Reader {
 public:
  explicit Reader(std::string_view data) : data_(data) {}

  bool Word(std::size_t at, std::uint32_t& value) const {
    // The test is split in two so that at + 4 cannot overflow: an offset past the end fails first,
    // then one with fewer than 4 bytes left.
    if (at > data_.size() || data_.size() - at < 4) return false;
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      const auto byte = static_cast<std::uint32_t>(static_cast<unsigned char>(data_[at + i]));
      // Little-endian puts byte i at bit 8i and big-endian reverses the order, so the bytes 12 34
      // 56 78 read as 0x78563412 or 0x12345678.
      v |= byte << (big_endian_ ? 8U * (3U - i) : 8U * i);
    }
    value = v;
    return true;
  }

  void SetBigEndian(bool big) { big_endian_ = big; }

  // The string of table entry `index` of the table at `table`.
  bool String(std::size_t table, std::size_t index, std::string_view& text) const {
    std::uint32_t length = 0;
    std::uint32_t offset = 0;
    // Each table entry is a length word followed by an offset word.
    const std::size_t entry = table + index * 8;
    if (!Word(entry, length) || !Word(entry + 4, offset)) return false;
    // The string and the NUL after it lie inside the data.
    if (offset > data_.size() || data_.size() - offset <= length) return false;
    // Every .mo string ends in a NUL; a missing one means the lengths or offsets do not match the
    // data.
    if (data_[offset + length] != '\0') return false;
    text = data_.substr(offset, length);
    return true;
  }

 private:
  std::string_view data_;
  bool big_endian_ = false;
};

// The charset the header names, lower case; empty when it names none.
std::string HeaderCharset(std::string_view header) {
  constexpr std::string_view kKey = "charset=";
  const std::size_t at = header.find(kKey);
  if (at == std::string_view::npos) return {};
  std::string charset;
  for (std::size_t i = at + kKey.size(); i < header.size(); ++i) {
    const char c = header[i];
    if (c == '\n' || c == ' ' || c == ';') break;
    charset += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return charset;
}

}  // namespace

std::optional<Catalog> Catalog::Parse(std::string_view mo, std::string& error) {
  Reader reader(mo);
  std::uint32_t magic = 0;
  if (mo.size() < kHeaderSize || !reader.Word(0, magic)) {
    error = "the catalog is too short for a .mo header (" + std::to_string(mo.size()) + " bytes)";
    return std::nullopt;
  }
  if (magic == kMagicSwapped) {
    reader.SetBigEndian(true);
  } else if (magic != kMagic) {
    error = "the data is not a .mo catalog (wrong magic number)";
    return std::nullopt;
  }
  std::uint32_t revision = 0;
  std::uint32_t count = 0;
  std::uint32_t originals = 0;
  std::uint32_t translations = 0;
  reader.Word(4, revision);
  reader.Word(8, count);
  reader.Word(12, originals);
  reader.Word(16, translations);
  // Only the major revision in the high 16 bits is checked; any minor revision is accepted.
  if ((revision >> 16U) > 1U) {
    error = "the catalog's format revision " + std::to_string(revision >> 16U) + " is unknown";
    return std::nullopt;
  }
  // Each table holds `count` entries of 8 bytes inside the data.
  const auto fits = [&](std::uint32_t table) {
    // This divides rather than multiplying count by 8, which could overflow 32 bits: 100 bytes
    // with the table at 20 hold (100 - 20) / 8 = 10 entries.
    return table <= mo.size() && (mo.size() - table) / 8 >= count;
  };
  if (!fits(originals) || !fits(translations)) {
    error = "the catalog's tables of " + std::to_string(count) + " messages run past its end";
    return std::nullopt;
  }
  Catalog catalog;
  catalog.data_ = mo;
  // Offsets are measured in `mo` but read from the copy in data_, which holds the same bytes at
  // the same positions, so the catalog stays valid after `mo` is gone.
  const auto place = [&](std::string_view text) {
    return Catalog::Place{static_cast<std::uint32_t>(text.data() - mo.data()),
                          static_cast<std::uint32_t>(text.size())};
  };
  for (std::size_t i = 0; i < count; ++i) {
    std::string_view original;
    std::string_view translation;
    if (!reader.String(originals, i, original) || !reader.String(translations, i, translation)) {
      error = "message " + std::to_string(i) + " of the catalog lies outside it";
      return std::nullopt;
    }
    // The entry with an empty original is the header, and its translation holds the metadata that
    // names the charset.
    if (original.empty()) {
      const std::string charset = HeaderCharset(translation);
      if (!charset.empty() && charset != "utf-8") {
        error = "the catalog's charset is " + charset + ", not UTF-8";
        return std::nullopt;
      }
      continue;
    }
    // Plural forms: the first original and its first translation.
    original = original.substr(0, original.find('\0'));
    translation = translation.substr(0, translation.find('\0'));
    // Empty translations are left out, so Find reports them as missing.
    if (!translation.empty()) catalog.messages_.push_back({place(original), place(translation)});
  }
  return catalog;
}

std::string_view Catalog::At(Place place) const {
  return std::string_view(data_).substr(place.at, place.size);
}

// A catalog holds a few dozen messages: a look along them is as quick as a
// tree, and much smaller in the browser's download.
std::string_view Catalog::Find(std::string_view original) const {
  for (const Message& m : messages_) {
    if (At(m.original) == original) return At(m.translation);
  }
  return {};
}

std::string_view Catalog::Find(std::string_view context, std::string_view original) const {
  for (const Message& m : messages_) {
    const std::string_view key = At(m.original);
    // Keys hold the context, \x04, then the original. With the size matched first, starts_with and
    // ends_with cover the key exactly, leaving room only for the separator.
    if (key.size() == context.size() + 1 + original.size() && key.starts_with(context) &&
        key[context.size()] == kContextEnd && key.ends_with(original)) {
      return At(m.translation);
    }
  }
  return {};
}

}  // namespace veldamo::texts
