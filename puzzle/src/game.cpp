/*
 * Runs a round of the game. StartGame sets the level label and the request, rebuilds the board and
 * scrambles it with random presses inside one update bracket, then starts the stopwatch. PressCell
 * applies a player's press and, while a game is timed, judges the board, sets the status text and
 * stops the stopwatch on a win. TimeText turns milliseconds into seconds with one rounded decimal.
 */
#include "puzzle/game.h"

#include "puzzle/texts.h"

namespace veldamo {

namespace {
constexpr std::int32_t kMinScramble = 8;
constexpr std::int32_t kScrambleSpread = 30;  // so 8..37 clicks

// The chosen language's decimal separator; the system's for the original.
std::string DecimalSeparator(GamePort& port) {
  const std::string_view translated =
      texts::Tr(texts::kDecimalSeparatorContext, texts::kDecimalSeparator);
  // The original language, or a catalog without this entry, uses the platform's separator.
  if (texts::CurrentLanguage().empty() || translated.empty()) return port.DecimalSeparator();
  return std::string(translated);
}
}  // namespace

void StartGame(GameState& state, Painter& painter, GamePort& port, std::int32_t tag) {
  // Any tag other than 1 starts an advanced game.
  if (tag == 1) {
    state.Level = kBeginner;
    port.SetLevelText(texts::Tr(texts::kLevelBeginner));
  } else {
    state.Level = kAdvanced;
    port.SetLevelText(texts::Tr(texts::kLevelAdvanced));
  }
  port.SetStatusText(texts::Tr(texts::kRestorePlease));
  painter.BeginUpdate();
  PandaInit(state, painter);
  const std::int32_t clicks = port.Random(kScrambleSpread) + kMinScramble;
  for (std::int32_t k = 0; k < clicks; ++k) {
    ClickHere(state, painter, port.Random(kCellCount) + 1);
  }
  painter.EndUpdate();
  // The stopwatch starts only after the scramble, so the scramble's presses take no time.
  state.StartTime = port.TickCount();
  state.GameRunning = true;
}

void PressCell(GameState& state, Painter& painter, GamePort& port, std::int32_t n) {
  state.ClickedCell = n;
  // A press off the board (cell 0) is only recorded.
  if (n == 0) return;
  ClickHere(state, painter, n);
  // After a win the board still flips cells, but nothing is judged and the status stays as it is.
  if (!state.GameRunning) return;
  switch (JudgeBoard(state)) {
    case kJudgeRestored: {
      // Unsigned subtraction stays correct across a wrap of the tick count.
      const std::uint32_t elapsed = port.TickCount() - state.StartTime;
      port.Beep();
      port.SetStatusText(texts::WinText(TimeText(elapsed, DecimalSeparator(port))));
      state.StartTime = 0;
      state.GameRunning = false;
      break;
    }
    case kJudgeAllBlack:
      port.Beep();
      port.SetStatusText(texts::Tr(texts::kAllBlack));
      break;
    case kJudgeAllWhite:
      port.Beep();
      port.SetStatusText(texts::Tr(texts::kAllWhite));
      break;
    default:
      port.SetStatusText(texts::Tr(texts::kMixed));
      break;
  }
}

std::string TimeText(std::uint32_t elapsed_ms, std::string_view separator) {
  // Adding 50 rounds to the nearest tenth: 12,349 ms gives 123 tenths, shown as 12.3, and 12,350
  // ms gives 12.4. The 64-bit sum cannot overflow.
  const std::uint64_t tenths = (static_cast<std::uint64_t>(elapsed_ms) + 50) / 100;
  std::string text = std::to_string(tenths / 10);
  text += separator.empty() ? std::string_view(".") : separator;
  text += static_cast<char>('0' + tenths % 10);
  return text;
}

namespace texts {
std::string WinText(std::string_view time_text) {
  std::string text(Tr(kWinHead));
  text += time_text;
  text += Tr(kWinTail);
  return text;
}
}  // namespace texts

}  // namespace veldamo
