/*
 * Holds the single active translation catalog and looks texts up in it. UsePreferredLanguage
 * resets to the original, picks a language from the built-in catalogs and installs that language's
 * parsed catalog. Tr then returns the catalog's text, or the original when none is found.
 */
#include "puzzle/translate.h"

#include <utility>
#include <vector>

#include "puzzle/language.h"

namespace veldamo::texts {

namespace {

struct Current {
  std::string language;
  Catalog catalog;
};

// A function-local static, created on first use and shared by every function here.
Current& Chosen() {
  static Current current;
  return current;
}

}  // namespace

void UseLanguage(std::string language, Catalog catalog) {
  Chosen() = Current{std::move(language), std::move(catalog)};
}

std::string UsePreferredLanguage(std::span<const std::string> wanted,
                                 std::span<const BuiltInCatalog> catalogs) {
  // Resets first, so a failed parse or no matching language leaves the original in use.
  UseOriginal();
  std::vector<std::string_view> available;
  for (const BuiltInCatalog& catalog : catalogs) available.push_back(catalog.language);
  const std::string language = ChooseLanguage(wanted, available);
  if (language.empty()) return {};
  for (const BuiltInCatalog& catalog : catalogs) {
    if (catalog.language != language) continue;
    std::string error;
    std::optional<Catalog> parsed = Catalog::Parse(catalog.mo, error);
    if (!parsed) return "the " + language + " catalog cannot be read: " + error;
    UseLanguage(language, std::move(*parsed));
    break;
  }
  return {};
}

void UseOriginal() { Chosen() = Current{}; }

const std::string& CurrentLanguage() { return Chosen().language; }

std::string_view Tr(std::string_view original) {
  const std::string_view found = Chosen().catalog.Find(original);
  // An empty lookup result means untranslated, so the original text is returned.
  return found.empty() ? original : found;
}

std::string_view Tr(std::string_view context, std::string_view original) {
  const std::string_view found = Chosen().catalog.Find(context, original);
  return found.empty() ? original : found;
}

}  // namespace veldamo::texts
