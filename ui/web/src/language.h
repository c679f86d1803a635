// The player's language in the page, chosen before the window is made.
#pragma once

#include <string>

namespace veldamo::ui::web {

// Chooses the language, fetches its catalog if it has one, and then calls
// `start` with what went wrong (empty when nothing did), the language in use.
void StartInPlayersLanguage(void (*start)(const std::string& problem));

}  // namespace veldamo::ui::web
