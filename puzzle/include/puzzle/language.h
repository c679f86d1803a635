// Which language the player reads, from what the platform says they prefer.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace veldamo::texts {

// The original language: the texts as written in the code.
inline constexpr std::string_view kOriginalLanguage = "ja";

// The languages gettext would try, best first, from the environment (`get`
// returns a variable's value, or nullptr when it is not set): the locale is
// the first non-empty of LC_ALL, LC_MESSAGES and LANG; a C or POSIX locale
// (or none) means the original texts, and LANGUAGE, a list split by colons,
// is then ignored; otherwise LANGUAGE comes first, then the locale.
std::vector<std::string> GettextLanguages(const std::function<const char*(const char*)>& get);

// A language tag as the catalogs name it: "fr_FR.UTF-8@euro" and "fr-FR" are
// "fr_FR"; "zh-Hans-CN" is "zh_CN"; "" for C and POSIX.
std::string NormalLanguage(std::string_view tag);

// The first of `wanted` (best first, in any tag form) that has a catalog in
// `available` or is the original, trying each as given and then without its
// territory (de_AT, then de). The original language or nothing found gives
// an empty result: the original texts.
std::string ChooseLanguage(std::span<const std::string> wanted,
                           std::span<const std::string_view> available);

// The language a chosen catalog (ChooseLanguage's result) is written in, as
// a web page names it in its lang attribute: "pt_BR" is "pt-BR", and no
// catalog, the original, is "ja".
std::string LanguageTag(std::string_view chosen);

}  // namespace veldamo::texts
