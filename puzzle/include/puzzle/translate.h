// The texts in the player's language. Every text is written in the code in
// its original Japanese, marked with N_ so that `po/` can gather it into the
// catalogs' template; Tr gives it in the language chosen at start-up, or
// unchanged when the language is Japanese, C or has no catalog.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "puzzle/catalog.h"

namespace veldamo::texts {

// Marks a text for the template; the text itself, unchanged.
constexpr const char* N_(const char* original) { return original; }
// The same, for a text that needs a context to be translated (the context
// goes to the translator and to Tr).
constexpr const char* NC_(const char* /*context*/, const char* original) { return original; }

// The program's language from now on: `language` (such as "fr" or "pt_BR")
// read from `catalog`. Called once at start-up, before any text is shown.
void UseLanguage(std::string language, Catalog catalog);
// Chooses the first language of `wanted` (best first, as ChooseLanguage
// reads them) among `catalogs` and uses it. Returns what went wrong, or
// nothing: a damaged catalog leaves the original texts in use.
std::string UsePreferredLanguage(std::span<const std::string> wanted,
                                 std::span<const BuiltInCatalog> catalogs);
// Back to the original Japanese texts.
void UseOriginal();

// The chosen language's code; empty for the original.
const std::string& CurrentLanguage();

// `original` in the chosen language; `original` itself without a translation.
std::string_view Tr(std::string_view original);
std::string_view Tr(std::string_view context, std::string_view original);

}  // namespace veldamo::texts
