// Start-up on a desktop as players have it: VELDAMO in Japanese, VELDAMO in
// English and the one-label Qt window started in turn (each under
// LANG=ja_JP.UTF-8 but the English one, under LANG=en_US.UTF-8), each on an
// X server (Xvfb) with a window manager
// (openbox), inside a session bus with the accessibility bus up. The times
// are taken from outside, on the X server, the same way for every program:
// from just before the program is spawned to the MapNotify of its top-level
// window, and to the first damage of that window after which the window
// holds more than one colour (its first frame with content). Peak resident
// memory is read once the program has run on for a while after that frame,
// so that work it put off until then is counted too, and so is its
// processor time (user and system, the whole run), which a busy machine
// disturbs less than the times.
//
//   desktop_startup_bench [--starts N] [--settle MS] [--json FILE]
//                         [--trace DIR [--traces N]] [NAME=PROGRAM ...]
//
// --trace DIR starts every program more times (--traces N, 3 unless told)
// under strace and keeps
// each system call trace there with the start's times (NAME.K.strace,
// NAME.K.marks) for trace_phases.py, which tells where the time goes.
//
// Without a session bus it runs itself again under dbus-run-session. Every
// program is compared with the one called "label", and the English start
// with the Japanese one; more programs (an earlier build, say) may be added
// as NAME=PROGRAM and are started in the same rotation, in Japanese. Each program has an X server of its own in every
// round, and the servers rotate from round to round.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct Program {
  std::string name;
  std::string path;
  std::string locale;  // its LANG
  std::vector<double> map_ms, frame_ms, peak_kb, cpu_ms;
};

constexpr const char* kJapanese = "ja_JP.UTF-8";
constexpr const char* kEnglish = "en_US.UTF-8";

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }  // NOLINT: xcb replies are malloc'ed
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The parent's environment without the display and Qt settings, plus `extra`.
// With a LANG in `extra`, the parent's locale settings, which would
// override it, are left out too.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& extra) {
  const bool locale = std::any_of(extra.begin(), extra.end(),
                                  [](const std::string& e) { return e.starts_with("LANG="); });
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    if (entry.starts_with("QT_") || entry.starts_with("DISPLAY=") ||
        entry.starts_with("WAYLAND_") || entry.starts_with("XAUTHORITY=")) {
      continue;
    }
    if (locale && (entry.starts_with("LANG=") || entry.starts_with("LANGUAGE=") ||
                   entry.starts_with("LC_ALL=") || entry.starts_with("LC_MESSAGES="))) {
      continue;
    }
    env.push_back(entry);
  }
  env.insert(env.end(), extra.begin(), extra.end());
  return env;
}

pid_t Spawn(const std::vector<std::string>& argv_strings, const std::vector<std::string>& env_strings,
            int stdout_fd = -1) {
  std::vector<std::string> a = argv_strings, e = env_strings;
  std::vector<char*> argv, env;
  for (std::string& s : a) argv.push_back(s.data());
  argv.push_back(nullptr);
  for (std::string& s : e) env.push_back(s.data());
  env.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (stdout_fd >= 0) {
    posix_spawn_file_actions_adddup2(&actions, stdout_fd, STDOUT_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  }
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? pid : 0;
}

struct Usage {
  long peak_kb = 0;  // peak resident memory
  double cpu_ms = 0;  // processor time, user and system, of the whole run
};

// Ends a child: SIGTERM, then SIGKILL if it lingers.
Usage End(pid_t pid) {
  kill(pid, SIGTERM);
  rusage usage{};
  int status = 0;
  bool ended = false;
  for (int i = 0; i < 200 && !ended; ++i) {
    ended = wait4(pid, &status, WNOHANG, &usage) == pid;
    if (!ended) std::this_thread::sleep_for(10ms);
  }
  if (!ended) {
    kill(pid, SIGKILL);
    wait4(pid, &status, 0, &usage);
  }
  const auto ms = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_usec) / 1000.0;
  };
  return {usage.ru_maxrss, ms(usage.ru_utime) + ms(usage.ru_stime)};
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// An X server of the benchmark's own with a window manager on it, and a
// connection that watches the windows made on it.
class Desktop {
 public:
  bool Start() {
    int ready[2];
    if (pipe(ready) != 0) return false;
    fcntl(ready[0], F_SETFD, FD_CLOEXEC);
    xvfb_ = Spawn({"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0", "1024x768x24",
                   "-nolisten", "tcp", "-noreset"},
                  ChildEnvironment({}));
    close(ready[1]);
    std::string number;
    char ch = 0;
    while (xvfb_ != 0 && read(ready[0], &ch, 1) == 1 && ch != '\n') number.push_back(ch);
    close(ready[0]);
    if (number.empty()) return false;
    display_ = ":" + number;
    c_ = xcb_connect(display_.c_str(), nullptr);
    if (xcb_connection_has_error(c_) != 0) return false;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    openbox_ = Spawn({"openbox", "--sm-disable"}, ChildEnvironment({"DISPLAY=" + display_}));
    if (openbox_ == 0 || !AwaitWindowManager()) return false;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c_, &xcb_damage_id);
    if (damage == nullptr || damage->present == 0) return false;
    damage_event_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    free(xcb_damage_query_version_reply(c_, xcb_damage_query_version(c_, 1, 1), nullptr));
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c_);
    return true;
  }

  ~Desktop() {
    if (c_ != nullptr) xcb_disconnect(c_);
    if (openbox_ != 0) End(openbox_);
    if (xvfb_ != 0) End(xvfb_);
  }

  const std::string& display() const { return display_; }

  struct Times {
    double map_ms = 0, frame_ms = 0;
  };

  // Follows one start of a program already spawned at `start`.
  std::optional<Times> Follow(Clock::time_point start, pid_t pid) {
    std::map<xcb_window_t, xcb_damage_damage_t> watched;
    std::optional<Clock::time_point> mapped, framed;
    xcb_window_t top = XCB_NONE;
    const Clock::time_point deadline = start + 20s;
    while (!framed) {
      Reply<xcb_generic_event_t> event(xcb_poll_for_event(c_));
      if (!event) {
        if (xcb_connection_has_error(c_) != 0) return std::nullopt;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return std::nullopt;  // ended early
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left <= 0ms) return std::nullopt;
        pollfd fd{xcb_get_file_descriptor(c_), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(std::min<long>(left.count(), 50)));
        continue;
      }
      const Clock::time_point now = Clock::now();
      const std::uint8_t type = event->response_type & 0x7FU;
      if (type == XCB_CREATE_NOTIFY) {
        const auto* e = reinterpret_cast<xcb_create_notify_event_t*>(event.get());
        if (e->parent != root_ || e->override_redirect != 0) continue;
        const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, e->window, XCB_CW_EVENT_MASK, &mask);
        const xcb_damage_damage_t damage = xcb_generate_id(c_);
        xcb_damage_create(c_, damage, e->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        watched[e->window] = damage;
        xcb_flush(c_);
      } else if (type == XCB_MAP_NOTIFY) {
        const auto* e = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
        if (!mapped && e->event == e->window && watched.contains(e->window)) {
          mapped = now;
          top = e->window;
        }
      } else if (type == damage_event_) {
        const auto* e = reinterpret_cast<xcb_damage_notify_event_t*>(event.get());
        if (e->drawable != top || !mapped) continue;
        if (HasContent(top)) {
          framed = now;
        } else {
          xcb_damage_subtract(c_, watched[top], XCB_NONE, XCB_NONE);
          xcb_flush(c_);
        }
      }
    }
    for (const auto& [window, damage] : watched) xcb_damage_destroy(c_, damage);
    xcb_flush(c_);
    return Times{Ms(*mapped - start), Ms(*framed - start)};
  }

  // Throws away what is left of earlier starts' events.
  void Drain() {
    xcb_aux_sync();
    while (Reply<xcb_generic_event_t>(xcb_poll_for_event(c_))) {
    }
  }

 private:
  void xcb_aux_sync() { free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }

  bool AwaitWindowManager() {
    const xcb_atom_t check = Atom(c_, "_NET_SUPPORTING_WM_CHECK");
    for (int i = 0; i < 500; ++i) {
      const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
          c_, xcb_get_property(c_, 0, root_, check, XCB_ATOM_WINDOW, 0, 1), nullptr));
      if (reply && xcb_get_property_value_length(reply.get()) == 4) return true;
      std::this_thread::sleep_for(10ms);
    }
    return false;
  }

  // More than one colour in the window.
  bool HasContent(xcb_window_t window) {
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(c_, xcb_get_geometry(c_, window), nullptr));
    if (!geometry) return false;
    const Reply<xcb_get_image_reply_t> image(xcb_get_image_reply(
        c_,
        xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, geometry->width,
                      geometry->height, ~0U),
        nullptr));
    if (!image || geometry->depth < 24) return false;
    const int length = xcb_get_image_data_length(image.get()) / 4;
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(image.get()));
    for (int i = 1; i < length; ++i) {
      if ((pixels[i] & 0xFFFFFFU) != (pixels[0] & 0xFFFFFFU)) return true;
    }
    return false;
  }

  std::string display_;
  pid_t xvfb_ = 0, openbox_ = 0;
  xcb_connection_t* c_ = nullptr;
  xcb_window_t root_ = XCB_NONE;
  std::uint8_t damage_event_ = 0;
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n == 0 ? 0 : n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string LoadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string one, five, fifteen;
  in >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

// Brings up the session's accessibility bus, as a desktop has it.
bool StartAccessibilityBus() {
  const pid_t pid = Spawn({"dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                           "/org/a11y/bus", "org.a11y.Bus.GetAddress"},
                          ChildEnvironment({}));
  int status = 0;
  return pid != 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

double Epoch(std::chrono::system_clock::time_point t) {
  return std::chrono::duration<double>(t.time_since_epoch()).count();
}

// Starts of every program under strace, each kept with the wall-clock
// times of its spawn, map and first frame (strace -ttt gives wall-clock
// times too).
bool Trace(const std::vector<Program>& programs,
           const std::vector<std::unique_ptr<Desktop>>& desktops, const std::string& dir,
           int traces) {
  for (int k = 0; k < traces; ++k) {
    for (std::size_t i = 0; i < programs.size(); ++i) {
      const Program& program = programs[i];
      Desktop& desktop = *desktops[i];
      desktop.Drain();
      const std::string base = dir + "/" + program.name + "." + std::to_string(k);
      const std::vector<std::string> env = ChildEnvironment(
          {"DISPLAY=" + desktop.display(), "QT_QPA_PLATFORM=xcb", "LANG=" + program.locale});
      const auto wall = std::chrono::system_clock::now();
      const Clock::time_point start = Clock::now();
      const pid_t pid =
          Spawn({"strace", "-f", "-ttt", "-o", base + ".strace", program.path}, env);
      const std::optional<Desktop::Times> times =
          pid != 0 ? desktop.Follow(start, pid) : std::nullopt;
      if (times) std::this_thread::sleep_for(400ms);
      if (pid != 0) End(pid);
      if (!times) {
        std::fprintf(stderr, "desktop_startup_bench: %s under strace showed no frame\n",
                     program.name.c_str());
        return false;
      }
      std::ofstream marks(base + ".marks");
      char line[160];
      std::snprintf(line, sizeof line, "spawn %.6f\nmap %.6f\nframe %.6f\n", Epoch(wall),
                    Epoch(wall) + times->map_ms / 1000, Epoch(wall) + times->frame_ms / 1000);
      marks << line;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr) {
    std::vector<char*> again = {const_cast<char*>("dbus-run-session"), const_cast<char*>("--")};
    for (int i = 0; i < argc; ++i) again.push_back(argv[i]);
    again.push_back(nullptr);
    execvp("dbus-run-session", again.data());
    std::fprintf(stderr, "desktop_startup_bench: no session bus and no dbus-run-session\n");
    return 1;
  }
  int starts = 16;
  int settle_ms = 400;
  std::string json_path;
  std::string trace_dir;
  int traces = 3;
  std::vector<Program> programs = {{"veldamo", VELDAMO_PROGRAM, kJapanese, {}, {}, {}, {}},
                                   {"english", VELDAMO_PROGRAM, kEnglish, {}, {}, {}, {}},
                                   {"label", VELDAMO_TEXT_PROGRAM, kJapanese, {}, {}, {}, {}}};
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--starts" && i + 1 < argc) {
      starts = std::atoi(argv[++i]);
    } else if (arg == "--settle" && i + 1 < argc) {
      settle_ms = std::atoi(argv[++i]);
    } else if (arg == "--json" && i + 1 < argc) {
      json_path = argv[++i];
    } else if (arg == "--trace" && i + 1 < argc) {
      trace_dir = argv[++i];
    } else if (arg == "--traces" && i + 1 < argc) {
      traces = std::atoi(argv[++i]);
    } else if (const auto eq = arg.find('='); eq != std::string::npos && eq > 0) {
      programs.push_back({arg.substr(0, eq), arg.substr(eq + 1), kJapanese, {}, {}, {}, {}});
    } else {
      std::fprintf(stderr,
                   "usage: desktop_startup_bench [--starts N] [--settle MS] [--json FILE] "
                   "[--trace DIR [--traces N]] [NAME=PROGRAM ...]\n");
      return 2;
    }
  }
  if (!StartAccessibilityBus()) {
    std::fprintf(stderr, "desktop_startup_bench: the accessibility bus did not start "
                         "(at-spi2-core and dbus-send are needed)\n");
    return 1;
  }
  std::vector<std::unique_ptr<Desktop>> desktops;
  for (std::size_t i = 0; i < programs.size(); ++i) {
    desktops.push_back(std::make_unique<Desktop>());
    if (!desktops.back()->Start()) {
      std::fprintf(stderr, "desktop_startup_bench: Xvfb with openbox and DAMAGE did not start\n");
      return 1;
    }
  }
  const std::string load_before = LoadAverage();
  const std::size_t n = programs.size();
  // A first round unmeasured, so that every start meets warm file caches.
  for (int round = -1; round < starts; ++round) {
    for (std::size_t k = 0; k < n; ++k) {
      const std::size_t r = static_cast<std::size_t>(round + 1);
      const std::size_t i = r % 2 == 0 ? (k + r / 2) % n : (n - 1 - k + r / 2) % n;
      Program& program = programs[i];
      Desktop& desktop = *desktops[(i + r) % n];
      desktop.Drain();
      const std::vector<std::string> env = ChildEnvironment(
          {"DISPLAY=" + desktop.display(), "QT_QPA_PLATFORM=xcb", "LANG=" + program.locale});
      const Clock::time_point start = Clock::now();
      const pid_t pid = Spawn({program.path}, env);
      if (pid == 0) {
        std::fprintf(stderr, "desktop_startup_bench: cannot start %s\n", program.path.c_str());
        return 1;
      }
      const std::optional<Desktop::Times> times = desktop.Follow(start, pid);
      if (times) std::this_thread::sleep_for(std::chrono::milliseconds(settle_ms));
      const Usage usage = End(pid);
      if (!times) {
        std::fprintf(stderr, "desktop_startup_bench: %s showed no frame\n", program.name.c_str());
        return 1;
      }
      if (round < 0) continue;
      program.map_ms.push_back(times->map_ms);
      program.frame_ms.push_back(times->frame_ms);
      program.peak_kb.push_back(static_cast<double>(usage.peak_kb));
      program.cpu_ms.push_back(usage.cpu_ms);
    }
  }
  const std::string load_after = LoadAverage();
  if (!trace_dir.empty() && !Trace(programs, desktops, trace_dir, traces)) return 1;

  const Program* label = nullptr;
  const Program* japanese = nullptr;
  for (const Program& p : programs) {
    if (p.name == "label") label = &p;
    if (p.name == "veldamo") japanese = &p;
  }
  std::string json = "{\n  \"starts\": " + std::to_string(starts) + ",\n  \"load_before\": \"" +
                     load_before + "\",\n  \"load_after\": \"" + load_after +
                     "\",\n  \"programs\": {\n";
  std::fprintf(stderr, "%d interleaved starts each; load average %s before, %s after\n", starts,
               load_before.c_str(), load_after.c_str());
  std::fprintf(stderr, "%-10s %22s %22s %9s %7s\n", "program", "exec->map ms (range)",
               "exec->frame ms (range)", "peak MiB", "CPU ms");
  for (std::size_t i = 0; i < n; ++i) {
    const Program& p = programs[i];
    const auto [map_lo, map_hi] = std::minmax_element(p.map_ms.begin(), p.map_ms.end());
    const auto [frame_lo, frame_hi] = std::minmax_element(p.frame_ms.begin(), p.frame_ms.end());
    const double map = Median(p.map_ms), frame = Median(p.frame_ms), kb = Median(p.peak_kb);
    const double cpu = Median(p.cpu_ms);
    std::fprintf(stderr, "%-10s %7.1f (%5.1f-%5.1f) %7.1f (%5.1f-%5.1f) %9.1f %7.1f", p.name.c_str(),
                 map, *map_lo, *map_hi, frame, *frame_lo, *frame_hi, kb / 1024, cpu);
    char entry[512];
    std::snprintf(entry, sizeof entry,
                  "    \"%s\": {\"map_ms\": %.2f, \"map_min\": %.2f, \"map_max\": %.2f, "
                  "\"frame_ms\": %.2f, \"frame_min\": %.2f, \"frame_max\": %.2f, \"peak_kb\": %.0f, "
                  "\"cpu_ms\": %.2f",
                  p.name.c_str(), map, *map_lo, *map_hi, frame, *frame_lo, *frame_hi, kb, cpu);
    json += entry;
    if (label != nullptr && &p != label) {
      const double map_ratio = map / Median(label->map_ms);
      const double frame_ratio = frame / Median(label->frame_ms);
      const double memory_ratio = kb / Median(label->peak_kb);
      std::fprintf(stderr, "   ratios map %.3f frame %.3f memory %.3f", map_ratio, frame_ratio,
                   memory_ratio);
      std::snprintf(entry, sizeof entry,
                    ", \"map_ratio\": %.4f, \"frame_ratio\": %.4f, \"memory_ratio\": %.4f",
                    map_ratio, frame_ratio, memory_ratio);
      json += entry;
    }
    if (p.name == "english" && japanese != nullptr) {
      const double map_ratio = map / Median(japanese->map_ms);
      const double frame_ratio = frame / Median(japanese->frame_ms);
      const double cpu_ratio = cpu / Median(japanese->cpu_ms);
      std::fprintf(stderr, "\n%-10s English/Japanese: map %.3f frame %.3f CPU %.3f", "", map_ratio,
                   frame_ratio, cpu_ratio);
      std::snprintf(entry, sizeof entry,
                    ", \"map_ratio_japanese\": %.4f, \"frame_ratio_japanese\": %.4f, "
                    "\"cpu_ratio_japanese\": %.4f",
                    map_ratio, frame_ratio, cpu_ratio);
      json += entry;
    }
    std::fputc('\n', stderr);
    json += i + 1 < n ? "},\n" : "}\n";
  }
  json += "  }\n}\n";
  if (!json_path.empty()) {
    std::ofstream(json_path) << json;
  } else {
    std::fputs(json.c_str(), stdout);
  }
  return 0;
}
