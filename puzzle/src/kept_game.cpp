/*
 * Keeps a game as checked text and takes it up again. KeepGame snapshots the state with its
 * stopwatch reading, and WriteKeptGame writes the fixed lines and an FNV-1a check over them.
 * ReadKeptGame verifies the check first. It then reads each field in order, checking the shades
 * against the level, the stopwatch against the running flag and the status against the texts of
 * the language now in use. GoOnWith repaints from a fresh PandaInit, restores the labels and
 * back-dates StartTime so the stopwatch includes the time away.
 */
#include "puzzle/kept_game.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>

#include "puzzle/texts.h"

namespace veldamo {

namespace {

constexpr std::string_view kHeader = "VELDAMO kept game 1";

// For each byte, xor it into the hash, then multiply by the FNV prime, wrapping modulo 2^32.
std::uint32_t Fnv1a(std::string_view bytes) {
  std::uint32_t hash = 2166136261U;
  for (const char c : bytes) {
    hash ^= static_cast<std::uint8_t>(c);
    hash *= 16777619U;
  }
  return hash;
}

std::string Hex8(std::uint32_t v) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out(8, '0');
  // Filling from the last digit always gives exactly 8 lowercase hex digits with leading zeros, as
  // the check line needs.
  for (int i = 7; i >= 0; --i) {
    out[static_cast<std::size_t>(i)] = kDigits[v & 0xFU];
    v >>= 4U;
  }
  return out;
}

// Only newline and backslash are escaped, so the status stays on one line and Unescape undoes the
// escaping exactly.
std::string Escape(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\\') {
      out += "\\\\";
    } else {
      out += c;
    }
  }
  return out;
}

std::optional<std::string> Unescape(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    // A lone backslash at the end, or any escape other than \n and \\, makes the text invalid.
    if (++i == text.size()) return std::nullopt;
    if (text[i] == 'n') {
      out += '\n';
    } else if (text[i] == '\\') {
      out += '\\';
    } else {
      return std::nullopt;
    }
  }
  return out;
}

// A whole unsigned decimal number, no sign, no leading zero but for 0 itself.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

template <typename T>
std::optional<T> Number(std::string_view text) {
  // Signs and leading zeros are rejected before from_chars, so each number has only one spelling,
  // the one std::to_string writes.
  if (text.empty() || !IsDigit(text[0]) || (text.size() > 1 && text[0] == '0')) return std::nullopt;
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // This fails on overflow of T and on trailing bytes, as in "12x".
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A win text: the head, seconds with one decimal after a separator of one to
// four bytes that are no digits and no line break, the tail.
bool IsWinText(std::string_view text) {
  // These are the texts of the language in use now, not of the one the game was kept in.
  const std::string_view head = texts::Tr(texts::kWinHead);
  const std::string_view tail = texts::Tr(texts::kWinTail);
  if (!text.starts_with(head) || !text.ends_with(tail)) return false;
  std::string_view time = text.substr(head.size());
  // This guards against the head and tail overlapping in a short text before the tail is removed.
  if (time.size() < tail.size()) return false;
  time.remove_suffix(tail.size());
  std::size_t whole = 0;
  while (whole < time.size() && IsDigit(time[whole])) ++whole;
  // The time needs whole digits, a separator and a final tenths digit: in "12.3", whole is 2 and
  // the size is 4.
  if (whole == 0 || time.size() < whole + 2 || !IsDigit(time.back())) return false;
  // The separator is everything between the whole digits and the last digit, so "12,3" gives ",".
  const std::string_view separator = time.substr(whole, time.size() - whole - 1);
  if (separator.empty() || separator.size() > 4) return false;
  for (const char c : separator) {
    if (IsDigit(c) || c == '\n') return false;
  }
  return true;
}

// Whether the status text can stand beside the running flag: a game being
// timed shows its request or a remark; otherwise the greeting or a win. The
// texts are those of the language in use, so a game kept in another
// language is not taken up.
bool StatusFits(std::string_view status, bool running) {
  using texts::Tr;
  if (running) {
    return status == Tr(texts::kRestorePlease) || status == Tr(texts::kMixed) ||
           status == Tr(texts::kAllBlack) || status == Tr(texts::kAllWhite);
  }
  return status == Tr(texts::kGreeting) || IsWinText(status);
}

// Splits off the next line, which must start with `key` and a space.
std::optional<std::string_view> Field(std::string_view& rest, std::string_view key) {
  const std::size_t end = rest.find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  std::string_view line = rest.substr(0, end);
  rest.remove_prefix(end + 1);
  // The size test only guards the index read; "levels 1" fails because its sixth byte is not a
  // space.
  if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != ' ') {
    return std::nullopt;
  }
  return line.substr(key.size() + 1);
}

}  // namespace

KeptGame KeepGame(const GameState& state, std::string_view status, std::uint32_t tick,
                  std::int64_t wall_ms) {
  KeptGame kept;
  kept.level = state.Level;
  kept.shades = state.CellState;
  kept.running = state.GameRunning;
  // An unsigned difference, so it stays correct even if the tick count wrapped since the start.
  kept.stopwatch_ms = state.GameRunning ? tick - state.StartTime : 0;
  kept.kept_at_ms = wall_ms;
  kept.status = status;
  return kept;
}

std::string WriteKeptGame(const KeptGame& kept) {
  std::string text(kHeader);
  text += "\nlevel " + std::to_string(kept.level);
  text += "\nshades ";
  for (std::int32_t i = 1; i <= kCellCount; ++i) {
    // Shades are single digits 0..2, so each takes one character.
    text += static_cast<char>('0' + kept.shades[i]);
  }
  text += "\nrunning ";
  text += kept.running ? '1' : '0';
  text += "\nstopwatch " + std::to_string(kept.stopwatch_ms);
  text += "\nkept-at " + std::to_string(kept.kept_at_ms);
  text += "\nstatus " + Escape(kept.status);
  text += '\n';
  // The check covers every line above, including the status line's end.
  text += "check " + Hex8(Fnv1a(text)) + '\n';
  return text;
}

std::optional<KeptGame> ReadKeptGame(std::string_view text) {
  // The last "check " that starts a line is taken, and what follows it must be exactly the check
  // line with its line end, so nothing may trail it.
  const std::size_t check_at = text.rfind("check ");
  if (check_at == std::string_view::npos || (check_at > 0 && text[check_at - 1] != '\n')) {
    return std::nullopt;
  }
  if (text.substr(check_at) != "check " + Hex8(Fnv1a(text.substr(0, check_at))) + '\n') {
    return std::nullopt;
  }
  std::string_view rest = text.substr(0, check_at);
  // The header must be followed by a line end, so "VELDAMO kept game 12" does not pass as version
  // 1.
  if (!rest.starts_with(kHeader) || rest.size() == kHeader.size() || rest[kHeader.size()] != '\n') {
    return std::nullopt;
  }
  rest.remove_prefix(kHeader.size() + 1);

  KeptGame kept;
  const auto level = Field(rest, "level");
  const auto shades = Field(rest, "shades");
  const auto running = Field(rest, "running");
  const auto stopwatch = Field(rest, "stopwatch");
  const auto kept_at = Field(rest, "kept-at");
  const auto status = Field(rest, "status");
  // The fields must come in this order, and nothing may remain after the status line.
  if (!level || !shades || !running || !stopwatch || !kept_at || !status || !rest.empty()) {
    return std::nullopt;
  }

  if (*level == "0") {
    kept.level = kBeginner;
  } else if (*level == "1") {
    kept.level = kAdvanced;
  } else {
    return std::nullopt;
  }
  if (shades->size() != static_cast<std::size_t>(kCellCount)) return std::nullopt;
  for (std::int32_t i = 1; i <= kCellCount; ++i) {
    const char c = (*shades)[static_cast<std::size_t>(i - 1)];
    // Beginner allows shades 0..1 and advanced 0..2: the bound is '0' + level + 2.
    if (c < '0' || c >= '0' + kept.level + 2) return std::nullopt;
    kept.shades[i] = c - '0';
  }
  if (*running != "0" && *running != "1") return std::nullopt;
  kept.running = *running == "1";
  const auto ms = Number<std::uint32_t>(*stopwatch);
  const auto at = Number<std::int64_t>(*kept_at);
  auto words = Unescape(*status);
  if (!ms || !at || !words) return std::nullopt;
  // A game not being timed must have kept a zero stopwatch, as KeepGame writes it.
  if (!kept.running && *ms != 0) return std::nullopt;
  if (!StatusFits(*words, kept.running)) return std::nullopt;
  kept.stopwatch_ms = *ms;
  kept.kept_at_ms = *at;
  kept.status = std::move(*words);
  return kept;
}

std::uint32_t StopwatchOnReturn(const KeptGame& kept, std::int64_t wall_ms) {
  if (!kept.running) return 0;
  constexpr std::int64_t kMost = std::numeric_limits<std::uint32_t>::max();
  // Both readings lie in 0..2^63, so their difference and the sum below fit.
  const std::int64_t away = wall_ms > kept.kept_at_ms ? wall_ms - kept.kept_at_ms : 0;
  // Capping before adding keeps the sum in range. For example, stopwatch 4,000,000,000 plus
  // 500,000,000 away gives 4,500,000,000, which min clamps to 4,294,967,295.
  const std::int64_t reading = away >= kMost ? kMost : kept.stopwatch_ms + away;
  return static_cast<std::uint32_t>(std::min(reading, kMost));
}

void GoOnWith(GameState& state, Painter& painter, GamePort& port, const KeptGame& kept,
              std::int64_t wall_ms) {
  state.Level = kept.level;
  port.SetLevelText(texts::Tr(kept.level == kBeginner ? texts::kLevelBeginner : texts::kLevelAdvanced));
  painter.BeginUpdate();
  // PandaInit lays out the starting pattern, and only cells whose kept shade differs from it are
  // refilled.
  PandaInit(state, painter);
  for (std::int32_t i = 1; i <= kCellCount; ++i) {
    if (kept.shades[i] == state.CellState[i]) continue;
    state.CellState[i] = kept.shades[i];
    painter.Fill(state.CellX[i], state.CellY[i], ShadeColor(kept.shades[i]));
  }
  // One refresh covers every refill inside the bracket.
  painter.Refresh();
  painter.EndUpdate();
  port.SetStatusText(kept.status);
  // No earlier press carries over into the resumed game.
  state.ClickedCell = 0;
  state.GameRunning = kept.running;
  // StartTime is set back so that TickCount minus StartTime equals the returned reading; unsigned
  // wrap keeps this right even when the reading exceeds the tick count.
  state.StartTime = kept.running ? port.TickCount() - StopwatchOnReturn(kept, wall_ms) : 0;
}

}  // namespace veldamo
