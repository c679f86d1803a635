// A game in progress kept as text, to go on with later in the same place:
// the level, the shades, the status text and the stopwatch. The text is
// versioned and checked; anything else (damaged, cut short, from another
// version or edited by hand) reads as nothing, and the caller starts afresh.
//
//   VELDAMO kept game 1
//   level 1                        0 beginner, 1 advanced
//   shades 01201001001             cells 1..11, each below the level's shade count
//   running 1                      whether a game is being timed
//   stopwatch 12345                milliseconds on the stopwatch when kept (0 when not running)
//   kept-at 1765620000000          wall-clock milliseconds since 1970 when kept
//   status このパンダを\n元に戻してください   one of the game's status texts, \n for a line break
//   check 1a2b3c4d                 FNV-1a (32 bits, hex) of every line above with its line end
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "puzzle/board.h"
#include "puzzle/game.h"

namespace veldamo {

struct KeptGame {
  std::int32_t level = kBeginner;
  CellArray<std::int32_t> shades;
  bool running = false;
  std::uint32_t stopwatch_ms = 0;
  std::int64_t kept_at_ms = 0;
  std::string status;

  friend bool operator==(const KeptGame&, const KeptGame&) = default;
};

// The game shown now: `status` is the status text, `tick` the port's tick
// count now and `wall_ms` the wall clock now.
KeptGame KeepGame(const GameState& state, std::string_view status, std::uint32_t tick,
                  std::int64_t wall_ms);

std::string WriteKeptGame(const KeptGame& kept);

// The kept game in `text`, or nothing when it is not one this version wrote
// unchanged.
std::optional<KeptGame> ReadKeptGame(std::string_view text);

// The stopwatch's reading at wall-clock time `wall_ms`: the time away counts,
// as if the game had gone on all along. A clock set back counts no time away;
// the reading stops at the largest a tick count difference holds.
std::uint32_t StopwatchOnReturn(const KeptGame& kept, std::int64_t wall_ms);

// Shows the kept game on the board and the labels and goes on timing it as
// if it had never stopped.
void GoOnWith(GameState& state, Painter& painter, GamePort& port, const KeptGame& kept,
              std::int64_t wall_ms);

}  // namespace veldamo
