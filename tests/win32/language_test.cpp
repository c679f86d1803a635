// The user's preferred UI languages as the Windows program reads them, run
// under Wine with the Unix locale of the test's environment (Wine takes its
// UI language from it), and the language the program then chooses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "desktop.h"
#include "puzzle/catalog.h"
#include "puzzle/texts.h"
#include "puzzle/translate.h"

namespace veldamo {
namespace {

TEST(Win32Language, PreferredUiLanguagesChooseTheCatalog) {
  const char* expected = std::getenv("VELDAMO_EXPECT_LANGUAGE");
  ASSERT_NE(expected, nullptr);
  const std::vector<std::string> languages = ui::native::PreferredUiLanguages();
  ASSERT_FALSE(languages.empty());
  EXPECT_EQ(texts::UsePreferredLanguage(languages, texts::BuiltInCatalogs()), "");
  EXPECT_EQ(texts::CurrentLanguage(), expected) << ::testing::PrintToString(languages);
  const std::string_view level = texts::Tr(texts::kLevelBeginner);
  if (texts::CurrentLanguage() == "en") {
    EXPECT_EQ(level, "Level: Beginner");
  } else if (texts::CurrentLanguage().empty()) {
    EXPECT_EQ(level, texts::kLevelBeginner);
  }
  texts::UseOriginal();
}

}  // namespace
}  // namespace veldamo
