/*
 * Works out which interface language to use from the environment and the built-in catalogs.
 * GettextLanguages collects candidate tags in priority order. NormalLanguage reduces each tag to a
 * lower-case language, optionally followed by an upper-case two-letter territory. ChooseLanguage
 * takes the first candidate that is available, either as is or without its territory. An empty
 * result stands for the untranslated original throughout, and LanguageTag turns it back into
 * kOriginalLanguage and swaps underscores for hyphens.
 */
#include "puzzle/language.h"

#include <algorithm>

namespace veldamo::texts {

namespace {

// Empty, C, POSIX and C with a codeset such as C.UTF-8 all ask for no translation.
bool IsOriginalLocale(std::string_view locale) {
  return locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

// ASCII-only case changes, so the result does not depend on the process locale.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::vector<std::string> GettextLanguages(const std::function<const char*(const char*)>& get) {
  std::string_view locale;
  // Only the first non-empty variable counts; when it is C or POSIX, LANGUAGE is ignored as well.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = get(name);
    if (value != nullptr && *value != '\0') {
      locale = value;
      break;
    }
  }
  std::vector<std::string> languages;
  if (IsOriginalLocale(locale)) return languages;
  if (const char* list = get("LANGUAGE"); list != nullptr) {
    std::string_view rest = list;
    // Splits LANGUAGE on colons and skips empty pieces: fr::de gives fr then de, and with LANG set
    // to en_GB.UTF-8 the list is fr, de, en_GB.UTF-8, with the locale always last.
    while (!rest.empty()) {
      const std::size_t colon = rest.find(':');
      const std::string_view one = rest.substr(0, colon);
      if (!one.empty()) languages.emplace_back(one);
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  languages.emplace_back(locale);
  return languages;
}

std::string NormalLanguage(std::string_view tag) {
  // Drops the codeset and modifier first: sr_RS.UTF-8@latin becomes sr_RS.
  tag = tag.substr(0, tag.find_first_of(".@"));
  if (IsOriginalLocale(tag)) return {};
  std::vector<std::string_view> parts;
  while (true) {
    // Splits on hyphens or underscores: zh-Hans-CN gives zh, Hans, CN and ends as zh_CN; pt-br
    // gives pt_BR.
    const std::size_t cut = tag.find_first_of("-_");
    parts.push_back(tag.substr(0, cut));
    if (cut == std::string_view::npos) break;
    tag.remove_prefix(cut + 1);
  }
  std::string language;
  for (const char c : parts.front()) language += Lower(c);
  // The territory: the first two-letter part after the language (a script
  // such as Hans has four letters).
  for (std::size_t i = 1; i < parts.size(); ++i) {
    if (parts[i].size() == 2) {
      language += '_';
      for (const char c : parts[i]) language += Upper(c);
      break;
    }
  }
  // Simplified Chinese written without its territory.
  if (language == "zh") {
    for (std::size_t i = 1; i < parts.size(); ++i) {
      if (parts[i] == "Hans" || parts[i] == "hans") return "zh_CN";
    }
  }
  return language;
}

std::string ChooseLanguage(std::span<const std::string> wanted,
                           std::span<const std::string_view> available) {
  const auto known = [&](std::string_view language) {
    return language == kOriginalLanguage ||
           std::find(available.begin(), available.end(), language) != available.end();
  };
  for (const std::string& tag : wanted) {
    const std::string language = NormalLanguage(tag);
    // A C or POSIX tag ends the search: later tags are not tried and the original is used.
    if (language.empty()) return {};
    std::string found;
    if (known(language)) {
      found = language;
    } else if (const std::string bare = language.substr(0, language.find('_')); known(bare)) {
      found = bare;
    } else {
      continue;
    }
    return found == kOriginalLanguage ? std::string() : found;
  }
  return {};
}

std::string LanguageTag(std::string_view chosen) {
  if (chosen.empty()) return std::string(kOriginalLanguage);
  std::string tag(chosen);
  std::replace(tag.begin(), tag.end(), '_', '-');
  return tag;
}

}  // namespace veldamo::texts
