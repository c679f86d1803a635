// The player's language in the page: the page says which languages the
// player asks for (?lang=, then the browser's), the shared rules choose one
// of the catalogs' languages, and the page fetches that catalog alone before
// the window is made. The original Japanese needs no catalog and starts at
// once.
#include "language.h"

#include <emscripten/emscripten.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "page.h"
#include "puzzle/catalog.h"
#include "puzzle/language.h"
#include "puzzle/translate.h"

namespace veldamo::ui::web {
namespace {

struct Waiting {
  std::string language;
  std::string catalog;
  void (*start)(const std::string& problem) = nullptr;
};

Waiting& Pending() {
  static Waiting waiting;
  return waiting;
}

std::vector<std::string> AskedLanguages() {
  char buffer[512] = {};
  veldamo_page_languages(buffer, static_cast<int>(sizeof buffer));
  std::vector<std::string> wanted;
  std::string_view rest(buffer);
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    if (const std::string_view tag = rest.substr(0, end); !tag.empty()) wanted.emplace_back(tag);
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return wanted;
}

// Starts in `language` (empty: the original), the catalog read already.
void StartIn(const std::string& language, const std::string& problem) {
  const std::string tag = texts::LanguageTag(language);
  veldamo_page_language(tag.c_str());
  Waiting waiting = std::move(Pending());
  Pending() = {};
  waiting.start(problem);
}

}  // namespace

void StartInPlayersLanguage(void (*start)(const std::string& problem)) {
  std::vector<std::string_view> names;
  for (const texts::BuiltInCatalog& catalog : texts::BuiltInCatalogs()) {
    names.push_back(catalog.language);
  }
  const std::string language = texts::ChooseLanguage(AskedLanguages(), names);
  Pending() = {language, {}, start};
  if (language.empty()) {
    StartIn({}, {});
    return;
  }
  veldamo_page_fetch_catalog(language.c_str());
}

}  // namespace veldamo::ui::web

extern "C" {

// Room for the chosen catalog's `bytes` bytes, which the page fills before
// calling veldamo_web_catalog.
EMSCRIPTEN_KEEPALIVE char* veldamo_web_catalog_room(int bytes) {
  auto& catalog = veldamo::ui::web::Pending().catalog;
  catalog.assign(bytes > 0 ? static_cast<std::size_t>(bytes) : 0U, '\0');
  return catalog.data();
}

// The chosen catalog has arrived in its room (`bytes` of it), or could not
// be fetched (-1): the window starts, in the original texts if the catalog
// is missing or damaged, saying why.
EMSCRIPTEN_KEEPALIVE void veldamo_web_catalog(int bytes) {
  using namespace veldamo;
  auto& waiting = ui::web::Pending();
  if (!waiting.start) return;
  const std::string language = waiting.language;
  if (bytes < 0 || static_cast<std::size_t>(bytes) != waiting.catalog.size()) {
    ui::web::StartIn({}, "the " + language + " catalog could not be fetched");
    return;
  }
  std::string error;
  std::optional<texts::Catalog> catalog = texts::Catalog::Parse(waiting.catalog, error);
  if (!catalog) {
    ui::web::StartIn({}, "the " + language + " catalog cannot be read: " + error);
    return;
  }
  texts::UseLanguage(language, std::move(*catalog));
  ui::web::StartIn(language, {});
}

}  // extern "C"
