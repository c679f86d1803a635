/*
 * Connects the game's output to two labels and the platform's clock, beeper, random numbers and
 * locale. It keeps its own copy of each caption as UTF-8, so the texts can be read back without
 * converting from the labels.
 */
#include "ui/label_game_port.h"

#include <utility>

#include "ui/utf8.h"

namespace veldamo::ui {

LabelGamePort::LabelGamePort(TLabel& level_label, std::string level_text, TLabel& status_label,
                             std::string status_text)
    : level_label_(level_label),
      status_label_(status_label),
      level_text_(std::move(level_text)),
      status_text_(std::move(status_text)) {}

void LabelGamePort::SetLevelText(std::string_view text) {
  // The copy is updated together with the label, so the stored text always matches what was last
  // shown.
  level_text_ = text;
  level_label_.SetCaption(FromUtf8(text));
}

void LabelGamePort::SetStatusText(std::string_view text) {
  status_text_ = text;
  status_label_.SetCaption(FromUtf8(text));
}

std::uint32_t LabelGamePort::TickCount() { return SystemTickCount(); }

std::int32_t LabelGamePort::Random(std::int32_t n) { return random_.Below(n); }

void LabelGamePort::Beep() { Alert(); }

std::string LabelGamePort::DecimalSeparator() {
  const std::string separator = LocaleDecimalSeparator();
  // An empty locale separator falls back to a dot.
  return separator.empty() ? std::string(".") : separator;
}

}  // namespace veldamo::ui
