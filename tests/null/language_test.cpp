// The shared window in each language of the catalogs built into the
// program: every text it shows and says, its keys, and a game won.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "picture/hit.h"
#include "puzzle/catalog.h"
#include "puzzle/solve.h"
#include "puzzle/texts.h"
#include "puzzle/translate.h"
#include "support/files.h"
#include "ui/accelerator.h"
#include "ui/announce.h"
#include "ui/form1.h"
#include "ui/form1_layout.h"
#include "ui/null_record.h"
#include "ui/program.h"

namespace veldamo {
namespace {

std::vector<std::uint8_t> Resource(const char* name) {
  return support::ReadFile(std::string(VELDAMO_RESOURCES_DIR "/") + name)
      .value_or(std::vector<std::uint8_t>{});
}

// What a language shows where the original shows its own words; the time's
// separator and unit as the language writes them.
struct LanguageCase {
  const char* language;
  const char* beginner_button;
  const char* start_words;  // announced when a beginner game starts
  const char* win_time;     // the win text's end for 12.3 seconds
  const char* after_press;  // the start of the words after the first press on the head
};

const LanguageCase kCases[] = {
    {"ja", "初級開始(&A)", "難易度：初級。このパンダを 元に戻してください", "所要時間[ 12.3 秒]",
     "左耳 "},
    {"en", "Beginner(&A)", "Level: Beginner. Please put this panda back the way it was",
     "Time taken: 12.3 s", "left ear, "},
    {"fr", "Débutant(&A)", "Niveau : débutant. Rendez à ce panda son allure d'origine",
     "Temps : 12,3 s", "oreille gauche : "},
    {"de", "Anfänger(&A)", "Stufe: Anfänger. Bitte den Panda wieder in Ordnung bringen",
     "Zeit: 12,3 s", "linkes Ohr: "},
    {"es", "Básico(&A)", "Nivel: básico. Por favor, devuelva este panda a como estaba",
     "Tiempo: 12,3 s", "oreja izquierda: "},
    {"pt_BR", "Básico(&A)", "Nível: básico. Por favor, devolva este panda ao que era antes",
     "Tempo: 12,3 s", "orelha esquerda: "},
    {"zh_CN", "初级开始(&A)", "难度：初级。请把这只熊猫 恢复原样", "用时：12.3 秒", "左耳 "},
    {"ko", "초급 시작(&A)", "난이도: 초급. 이 판다를 원래대로 돌려 주세요", "걸린 시간: 12.3초",
     "왼쪽 귀 "},
};

class LanguageWindow : public ::testing::Test {
 protected:
  void TearDown() override { texts::UseOriginal(); }
};

TEST_F(LanguageWindow, EveryLanguageOfTheCatalogsIsTested) {
  for (const texts::BuiltInCatalog& catalog : texts::BuiltInCatalogs()) {
    bool found = false;
    for (const LanguageCase& c : kCases) found = found || catalog.language == c.language;
    EXPECT_TRUE(found) << catalog.language;
  }
}

TEST_F(LanguageWindow, ShowsSaysAndWinsInTheChosenLanguage) {
  // The browser's build loads its languages apart and builds none in.
  if (texts::BuiltInCatalogs().empty()) GTEST_SKIP() << "no catalogs built in";
  for (const LanguageCase& c : kCases) {
    SCOPED_TRACE(c.language);
    const std::string problem =
        texts::UsePreferredLanguage(std::vector<std::string>{c.language}, texts::BuiltInCatalogs());
    ASSERT_EQ(problem, "");
    ASSERT_EQ(texts::CurrentLanguage(),
              std::string(c.language == std::string("ja") ? "" : c.language));
    const bool original = texts::CurrentLanguage().empty();

    ui::null::Recorded() = {};
    ui::TApplication app;
    std::ostringstream errors;
    ASSERT_TRUE(ui::StartVeldamo(
        app, {Resource("panda.bmp"), Resource("mycsr.cur"), Resource("mainicon.ico")}, errors));
    ui::TForm1* form = ui::Form1;

    // Every text translated (the original shows its own), each button with
    // its key.
    const struct {
      ui::TButton* button;
      const char* caption;
      char32_t key;
    } buttons[] = {{form->Button1, ui::layout::kButton1.caption, U'A'},
                   {form->Button2, ui::layout::kButton2.caption, U'B'},
                   {form->Button3, ui::layout::kButton3.caption, U'X'}};
    for (const auto& b : buttons) {
      EXPECT_EQ(b.button->Caption(), texts::Tr(b.caption));
      EXPECT_EQ(b.button->Caption() == b.caption, original) << b.button->Caption();
      EXPECT_EQ(ui::AcceleratorOf(b.button->Caption()), b.key) << b.button->Caption();
    }
    EXPECT_EQ(form->Button1->Caption(), c.beginner_button);
    for (const std::string_view text :
         {texts::kLevelBeginner, texts::kLevelAdvanced, texts::kGreeting, texts::kRestorePlease,
          texts::kMixed, texts::kWinHead, texts::kAllBlack, texts::kAllWhite, texts::kEnded,
          texts::kPlayAgain}) {
      EXPECT_EQ(texts::Tr(text) == text, original) << text;
    }
    EXPECT_EQ(form->Label1->Caption(), texts::Tr(texts::kLevelBeginner));
    EXPECT_EQ(form->Label2->Caption(), texts::Tr(texts::kGreeting));

    // Alt+A starts a beginner game, said in the language.
    ui::null::Recorded().announced.clear();
    EXPECT_TRUE(form->KeyPress(U'a', ui::ssAlt));
    EXPECT_EQ(form->Label1->Caption(), texts::Tr(texts::kLevelBeginner));
    EXPECT_EQ(form->Label2->Caption(), texts::Tr(texts::kRestorePlease));
    EXPECT_EQ(ui::null::Recorded().announced, std::vector<std::string>{c.start_words});

    // Won: the time as the language writes it (the original as the system
    // does, here with a full stop).
    const std::vector<std::int32_t> presses =
        SolvePresses(picture::ShownShades(form->Image1->Canvas()), kBeginner);
    ASSERT_FALSE(presses.empty());
    ui::null::Recorded().tick += 12'340;
    ui::null::Recorded().announced.clear();
    for (const std::int32_t cell : presses) {
      const CellInfo& info = CellTableEntry(cell);
      form->Image1->Press(ui::TMouseButton::mbLeft, info.x, info.y);
    }
    const std::string status = form->Label2->Caption();
    EXPECT_EQ(status.substr(status.rfind('\n') + 1), c.win_time) << status;
    // The last press's words: the parts it changed, then the win.
    ASSERT_FALSE(ui::null::Recorded().announced.empty());
    const std::string words = ui::null::Recorded().announced.back();
    EXPECT_NE(words.find(ui::announce::PartLabel(
                  presses.back(), picture::ShownShade(form->Image1->Canvas(), presses.back()))),
              std::string::npos)
        << words;
    EXPECT_TRUE(words.ends_with(c.win_time)) << words;
    EXPECT_EQ(ui::announce::PartLabel(1, 0).find(c.after_press), 0U)
        << ui::announce::PartLabel(1, 0);
    EXPECT_FALSE(ui::Game().GameRunning);
  }
}

}  // namespace
}  // namespace veldamo
