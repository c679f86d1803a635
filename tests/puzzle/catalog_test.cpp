/*
 * Checks catalog reading, language choice and translated texts. MoData builds .mo bytes in memory,
 * which Catalog::Parse must read or reject with a reason. GettextLanguages reads locale variables
 * through a getter, ChooseLanguage picks a catalog from the wanted list, and LanguageTag gives the
 * page tag. TranslateTest drives UsePreferredLanguage, Tr and CurrentLanguage, which share the
 * current language across calls, so TearDown returns to the original after each test.
 */
#include "puzzle/catalog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fakes.h"
#include "puzzle/game.h"
#include "puzzle/language.h"
#include "puzzle/texts.h"
#include "puzzle/translate.h"

namespace veldamo::texts {
namespace {

using Messages = std::vector<std::pair<std::string, std::string>>;

// Writes a 32-bit word at a byte offset in the chosen byte order, for example 0x950412de little
// endian as de 12 04 95. The string must already reach at + 4.
void PutWord(std::string& data, std::size_t at, std::uint32_t value, bool big_endian) {
  for (std::size_t i = 0; i < 4; ++i) {
    const std::size_t shift = big_endian ? 8 * (3 - i) : 8 * i;
    data[at + i] = static_cast<char>((value >> shift) & 0xFFU);
  }
}

// .mo data as msgfmt writes it: header, the two tables, then the strings,
// each followed by a NUL.
std::string MoData(const Messages& messages, bool big_endian = false) {
  // Header words: 0 magic, 4 revision, 8 count, 12 and 16 the table offsets. The words at 20 and
  // 24 stay zero. Each table entry is a length word then an offset word.
  const auto count = static_cast<std::uint32_t>(messages.size());
  const std::uint32_t originals = 28;
  const std::uint32_t translations = originals + 8 * count;
  // Sized to the end of the translation table; the strings are appended after it. With one
  // message, the tables sit at 28 and 36 and the strings start at 44.
  std::string data(translations + 8 * count, '\0');
  PutWord(data, 0, 0x950412deU, big_endian);
  PutWord(data, 8, count, big_endian);
  PutWord(data, 12, originals, big_endian);
  PutWord(data, 16, translations, big_endian);
  // The length excludes the NUL. The offset is the current size, which is where the text is about
  // to be appended.
  const auto add = [&](std::uint32_t table, std::size_t i, const std::string& text) {
    PutWord(data, table + 8 * i, static_cast<std::uint32_t>(text.size()), big_endian);
    PutWord(data, table + 8 * i + 4, static_cast<std::uint32_t>(data.size()), big_endian);
    data += text;
    data += '\0';
  };
  for (std::size_t i = 0; i < messages.size(); ++i) add(originals, i, messages[i].first);
  for (std::size_t i = 0; i < messages.size(); ++i) add(translations, i, messages[i].second);
  return data;
}

// The empty original carries the header with the charset. Context and id are joined by \x04.
// Singular and plural are joined by a NUL, so those strings are given an explicit length of 12
// rather than ending at the first NUL.
const Messages kFrench = {
    {"", "Content-Type: text/plain; charset=UTF-8\n"},
    {"難易度：初級", "Niveau : débutant"},
    {std::string("decimal separator\x04."), ","},
    {" 秒]", " s"},
    {"白", ""},  // untranslated: the original stays
    {std::string("pomme\0pommes", 12), std::string("apple\0apples", 12)},
};

TEST(CatalogTest, ReadsMessagesContextsAndPluralsInEitherByteOrder) {
  for (const bool big_endian : {false, true}) {
    std::string error;
    const std::optional<Catalog> catalog = Catalog::Parse(MoData(kFrench, big_endian), error);
    ASSERT_TRUE(catalog) << error;
    EXPECT_EQ(catalog->Find("難易度：初級"), "Niveau : débutant");
    EXPECT_EQ(catalog->Find("decimal separator", "."), ",");
    // The same id without its context finds nothing. Find returns empty both for an empty
    // translation and for a missing id.
    EXPECT_EQ(catalog->Find("."), "");
    EXPECT_EQ(catalog->Find("白"), "");
    EXPECT_EQ(catalog->Find("pomme"), "apple");
    EXPECT_EQ(catalog->Find("黒"), "");
  }
}

TEST(CatalogTest, RefusesDamagedDataWithAReason) {
  const std::string good = MoData(kFrench);
  // Patches one little-endian word in a copy of good data.
  const auto with_word = [&](std::size_t at, std::uint32_t value) {
    std::string data = good;
    PutWord(data, at, value, false);
    return data;
  };
  // The last string loses its terminating NUL.
  std::string no_nul = good;
  no_nul.back() = 'x';
  const struct {
    const char* name;
    std::string data;
    const char* reason;
  } cases[] = {
      {"empty", "", "too short"},
      {"header cut short", good.substr(0, 20), "too short"},
      {"not a catalog", std::string(40, 'A'), "magic"},
      {"unknown revision", with_word(4, 0x00020000U), "revision 2"},
      {"count past the end", with_word(8, 0x10000000U), "run past"},
      {"table past the end", with_word(16, 0xFFFFFFF0U), "run past"},
      {"string past the end", with_word(28 + 8 + 4, 0xFFFFFFFFU), "outside"},
      {"string length past the end", with_word(28 + 8, 0x7FFFFFFFU), "outside"},
      {"string without its NUL", no_nul, "outside"},
      {"cut in the strings", good.substr(0, good.size() - 10), "outside"},
      {"another charset",
       MoData({{"", "Content-Type: text/plain; charset=ISO-8859-1\n"}, {"白", "blanc"}}),
       "iso-8859-1"},
  };
  // Each case must fail, and the error must contain the case's reason. Offset 28 + 8 is the second
  // original's length word and 28 + 8 + 4 its offset word. The charset case expects the name in
  // lower case.
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Catalog::Parse(c.data, error)) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
}

TEST(LanguageTest, GettextOrderFromTheEnvironment) {
  using Env = std::vector<std::pair<const char*, const char*>>;
  const struct {
    Env env;
    std::vector<std::string> languages;
  } cases[] = {
      {{}, {}},
      {{{"LANG", "fr_FR.UTF-8"}}, {"fr_FR.UTF-8"}},
      {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, {"de_DE.UTF-8"}},
      {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LC_ALL", "es_ES"}}, {"es_ES"}},
      {{{"LC_ALL", ""}, {"LANG", "ko_KR.UTF-8"}}, {"ko_KR.UTF-8"}},
      {{{"LANGUAGE", "pt_BR:fr::en"}, {"LANG", "de_DE.UTF-8"}},
       {"pt_BR", "fr", "en", "de_DE.UTF-8"}},
      // LANGUAGE counts only when the locale is not C.
      {{{"LANGUAGE", "fr"}, {"LANG", "C"}}, {}},
      {{{"LANGUAGE", "fr"}, {"LC_ALL", "POSIX"}}, {}},
      {{{"LANGUAGE", "fr"}, {"LANG", "C.UTF-8"}}, {}},
      {{{"LANGUAGE", "fr"}}, {}},
  };
  for (const auto& c : cases) {
    // Stands in for getenv: nullptr for a variable the case does not set.
    const auto get = [&](const char* name) -> const char* {
      for (const auto& [key, value] : c.env) {
        if (std::string_view(key) == name) return value;
      }
      return nullptr;
    };
    // LC_ALL wins over LC_MESSAGES, which wins over LANG, and empty values are skipped. LANGUAGE
    // is split at colons, empty items are dropped, and the locale is added at the end.
    EXPECT_EQ(GettextLanguages(get), c.languages) << ::testing::PrintToString(c.languages);
  }
}

// Codeset and modifier are ignored, "-" works like "_", and the region is matched without regard
// to case. A wish falls back to its bare language, so en_GB gives en, but pt_PT does not give
// pt_BR. A Japanese, C or POSIX entry stops the search and gives "", the original.
TEST(LanguageTest, ChoosesTheFirstWithACatalogOrTheOriginal) {
  const std::string_view available[] = {"en", "fr", "de", "es", "pt_BR", "zh_CN", "ko"};
  const struct {
    std::vector<std::string> wanted;
    const char* chosen;
  } cases[] = {
      {{}, ""},
      {{"fr_FR.UTF-8"}, "fr"},
      {{"fr_CA@euro"}, "fr"},
      {{"de-AT"}, "de"},
      {{"pt_BR.UTF-8"}, "pt_BR"},
      {{"pt-br"}, "pt_BR"},
      {{"pt_PT", "es"}, "es"},  // no European Portuguese: the next wish
      {{"zh-CN"}, "zh_CN"},
      {{"zh-Hans-CN"}, "zh_CN"},
      {{"zh-Hans"}, "zh_CN"},
      {{"zh_TW", "en_GB"}, "en"},
      {{"ja_JP.UTF-8", "fr"}, ""},  // Japanese is the original
      {{"ja", "en"}, ""},
      {{"C", "fr"}, ""},
      {{"POSIX"}, ""},
      {{"nl_NL", "sv"}, ""},
      {{"ko_KR.UTF-8"}, "ko"},
      {{"ja-JP", "en-US"}, ""},  // a browser's list
      {{"xx", "en-US", "ja"}, "en"},  // a ?lang= without a catalog, then the browser's
  };
  // The list is checked in wish order, and the first wish with a catalog wins.
  for (const auto& c : cases) {
    EXPECT_EQ(ChooseLanguage(c.wanted, available), c.chosen) << ::testing::PrintToString(c.wanted);
  }
}

// The page's lang attribute names what is shown.
TEST(LanguageTest, TagsAsAPageWritesThem) {
  // The empty choice is the original, tagged ja; underscores become hyphens.
  EXPECT_EQ(LanguageTag(""), "ja");
  EXPECT_EQ(LanguageTag("fr"), "fr");
  EXPECT_EQ(LanguageTag("pt_BR"), "pt-BR");
  EXPECT_EQ(LanguageTag("zh_CN"), "zh-CN");
}

class TranslateTest : public ::testing::Test {
 protected:
  // Returns to the original texts, since the chosen language outlives the test.
  void TearDown() override { UseOriginal(); }
};

TEST_F(TranslateTest, UsesTheChosenCatalogAndKeepsTheOriginalOtherwise) {
  const std::string french = MoData(kFrench);
  // Thirty bytes hold the header but cut into the tables, so Parse rejects the de catalog.
  const std::string damaged = french.substr(0, 30);
  const BuiltInCatalog catalogs[] = {{"fr", french}, {"de", damaged}};
  const struct {
    std::vector<std::string> wanted;
    const char* language;
    const char* level;
    const char* error;
  } cases[] = {
      {{"fr_FR.UTF-8"}, "fr", "Niveau : débutant", ""},
      {{"ja_JP.UTF-8", "fr"}, "", "難易度：初級", ""},
      {{"ko"}, "", "難易度：初級", ""},
      {{"de"}, "", "難易度：初級", "the de catalog cannot be read: "},
  };
  for (const auto& c : cases) {
    // When the chosen catalog cannot be read, an error is returned, and CurrentLanguage and Tr
    // fall back to the original.
    const std::string error = UsePreferredLanguage(c.wanted, catalogs);
    EXPECT_EQ(error.substr(0, std::string_view(c.error).size()), c.error) << error;
    EXPECT_EQ(error.empty(), std::string_view(c.error).empty()) << error;
    EXPECT_EQ(CurrentLanguage(), c.language);
    EXPECT_EQ(Tr(kLevelBeginner), c.level);
    // What the catalog lacks stays as it is.
    EXPECT_EQ(Tr(kGreeting), kGreeting);
  }
}

TEST_F(TranslateTest, WinTimeWithTheLanguagesSeparatorAndUnit) {
  const std::string french = MoData(kFrench);
  const BuiltInCatalog catalogs[] = {{"fr", french}};
  const struct {
    const char* language;
    const char* system_separator;
    std::string shown;
  } cases[] = {
      // The original keeps the system's separator.
      {"ja", ".", std::string(kWinHead) + "12.3 秒]"},
      {"ja", ",", std::string(kWinHead) + "12,3 秒]"},
      {"fr", ".", std::string(kWinHead) + "12,3 s"},
  };
  for (const auto& c : cases) {
    // Asking for ja chooses the original, so the system separator passed in through the port is
    // used.
    UsePreferredLanguage(std::vector<std::string>{c.language}, catalogs);
    GameState state;
    veldamo::testing::EventLog log;
    veldamo::testing::RecordingPainter painter{log};
    veldamo::testing::ScriptedPort port{log};
    port.separator = c.system_separator;
    PandaInit(state, painter);
    // Nine scrambling clicks that one press on the head undoes.
    port.draws = {1, 0, 0, 1, 1, 3, 3, 4, 4, 2};
    StartGame(state, painter, port, 1);
    // 12340 ticks before the winning press are shown as 12.3 with one decimal, followed by the
    // language's unit.
    port.tick += 12'340;
    PressCell(state, painter, port, 3);
    EXPECT_EQ(port.status_text, c.shown) << c.language;
  }
}

}  // namespace
}  // namespace veldamo::texts
