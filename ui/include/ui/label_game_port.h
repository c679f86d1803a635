// The game's outside world in the window: the level and status labels, the
// system tick count, the seeded random source, the desktop's alert and the
// locale's decimal separator. The same for every back end.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "puzzle/game.h"
#include "puzzle/system.h"
#include "ui/services.h"
#include "ui/tlabel.h"

namespace veldamo::ui {

class LabelGamePort final : public GamePort {
 public:
  // The labels and the texts they show now.
  LabelGamePort(TLabel& level_label, std::string level_text, TLabel& status_label,
                std::string status_text);

  void Seed(std::uint64_t seed) { random_.Seed(seed); }

  void SetLevelText(std::string_view text) override;
  void SetStatusText(std::string_view text) override;
  std::uint32_t TickCount() override;
  std::int32_t Random(std::int32_t n) override;
  void Beep() override;
  std::string DecimalSeparator() override;

  // The texts last set (UTF-8).
  const std::string& LevelText() const { return level_text_; }
  const std::string& StatusText() const { return status_text_; }

 private:
  TLabel& level_label_;
  TLabel& status_label_;
  std::string level_text_;
  std::string status_text_;
  Random32 random_;
};

}  // namespace veldamo::ui
