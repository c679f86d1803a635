#include "display_loss.h"

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

#include <X11/Xlib.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "ui/window_system.h"

namespace veldamo::ui {

namespace {

std::atomic<bool> g_connected{false};
std::atomic<bool> g_ending{false};
QtMessageHandler g_previous = nullptr;

// What Qt says while it connects: said once the connection is made, or left
// unsaid when the connection fails and that failure's one line tells it all.
struct HeldMessage {
  QtMsgType type;
  std::string file;
  int line;
  std::string function;
  const char* category;  // Qt's categories are static
  QString message;
};
std::mutex g_held_mutex;
std::vector<HeldMessage> g_held;

// The display's sockets, made ready for the crash handler, which may only
// make system calls.
struct Socket {
  sockaddr_un address{};
  bool known = false;
};
Socket g_x_socket;
Socket g_wayland_socket;

// The crash handlers there were before ours (a sanitizer's, say).
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGABRT};
struct sigaction g_before[std::size(kCrashSignals)];

Socket Prepare(const std::string& path) {
  Socket socket;
  if (path.empty() || path.size() >= sizeof(socket.address.sun_path)) return socket;
  socket.address.sun_family = AF_UNIX;
  std::memcpy(socket.address.sun_path, path.c_str(), path.size() + 1);
  socket.known = true;
  return socket;
}

// Whether nobody listens at the socket any more. Async-signal-safe. A
// server being killed closes its clients' connections a moment before its
// own listening socket, so a crash over the broken connection may come while
// the socket still takes connections: it is tried again for a little while.
bool Refuses(const Socket& socket) {
  if (!socket.known) return false;
  for (int attempt = 0; attempt < 20; ++attempt) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool refused = ::connect(fd, reinterpret_cast<const sockaddr*>(&socket.address),
                                   sizeof socket.address) != 0;
    ::close(fd);
    if (refused) return true;
    const timespec pause{0, 10'000'000};  // 10 ms
    ::nanosleep(&pause, nullptr);
  }
  return false;
}

// Called once the program must end: the first thread to come returns, to say
// the line and end the process; any other (Qt's event reader sees the loss
// as the main thread does) waits for that end, saying nothing.
void FirstToEnd() {
  if (!g_ending.exchange(true)) return;
  for (;;) ::pause();
}

void Say(const char* line) {
  const std::size_t length = std::strlen(line);
  if (::write(STDERR_FILENO, line, length) == static_cast<ssize_t>(length)) {
    [[maybe_unused]] const ssize_t newline = ::write(STDERR_FILENO, "\n", 1);
  }
}

void Pass(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (g_previous != nullptr) g_previous(type, context, message);
}

// Ends the process at once with `line`: no exit handlers and no static
// destructors, which would tear down windows and accessibility objects of a
// toolkit whose connection is gone.
[[noreturn]] void EndWith(const std::string& line) {
  FirstToEnd();
  std::fflush(stdout);
  const std::string text = line + '\n';
  std::fputs(text.c_str(), stderr);
  std::fflush(stderr);
  _exit(1);
}

constexpr char kX11Gone[] = "veldamo: the display went away (the X11 connection broke)";
constexpr char kWaylandGone[] = "veldamo: the display went away (the Wayland connection broke)";

// Whether the program's X11 connection has failed.
bool X11ConnectionBroken() {
  auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                 : nullptr;
  return x11 != nullptr && x11->connection() != nullptr &&
         xcb_connection_has_error(x11->connection()) != 0;
}

// Xlib's own end of a broken connection (its default prints several lines,
// then exits): the display was lost, or never fully came.
int OnXlibIOError(Display* /*display*/) { EndWith(g_connected.load() ? kX11Gone : kNoDisplay); }

// A crash: when the display is gone, it is the toolkit falling over the
// broken connection, and the program ends as for any display loss;
// otherwise it goes to the handler there was before, to crash as it would.
void OnCrash(int signal_number) {
  const bool x_gone = Refuses(g_x_socket);
  if (x_gone || Refuses(g_wayland_socket)) {
    FirstToEnd();
    Say(!g_connected.load() ? kNoDisplay : x_gone ? kX11Gone : kWaylandGone);
    _exit(1);
  }
  for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) {
    if (kCrashSignals[i] == signal_number) sigaction(signal_number, &g_before[i], nullptr);
  }
  ::raise(signal_number);
}

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  // Qt's xcb plugin warns with this line, then exits; warnings about what
  // failed on a connection already broken come before it.
  if (message.startsWith(QLatin1String("The X11 connection broke")) ||
      (g_connected.load() && type != QtDebugMsg && X11ConnectionBroken())) {
    EndWith(kX11Gone);
  }
  if (message.contains(QLatin1String("Wayland connection"))) EndWith(kWaylandGone);
  // The accessibility registry is a client of the same X server: when the
  // server is killed the registry goes with it, and Qt warns that the key
  // events it handed over got no answer, before it sees its own connection
  // broken. With the server gone, that warning is the display loss.
  if (g_connected.load() && message.startsWith(QLatin1String("QSpiApplication::")) &&
      Refuses(g_x_socket)) {
    EndWith(kX11Gone);
  }
  if (type == QtFatalMsg) {
    if (!g_connected.load()) EndWith(kNoDisplay);
    EndWith("veldamo: " + message.section(QLatin1Char('\n'), 0, 0).trimmed().toStdString());
  }
  if (!g_connected.load()) {
    const std::lock_guard lock(g_held_mutex);
    g_held.push_back({type, context.file != nullptr ? context.file : "", context.line,
                      context.function != nullptr ? context.function : "", context.category,
                      message});
    return;
  }
  Pass(type, context, message);
}

}  // namespace

void WatchForDisplayLoss(const DisplaySockets& sockets) {
  g_x_socket = Prepare(sockets.x);
  g_wayland_socket = Prepare(sockets.wayland);
  g_previous = qInstallMessageHandler(OnMessage);
  XSetIOErrorHandler(OnXlibIOError);
  struct sigaction action {};
  action.sa_handler = OnCrash;
  sigemptyset(&action.sa_mask);
  for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) {
    sigaction(kCrashSignals[i], &action, &g_before[i]);
  }
  // A write to a server that has just gone must fail as a broken connection,
  // which the lines above tell, not end the program silently by SIGPIPE.
  ::signal(SIGPIPE, SIG_IGN);
}

void DisplayConnected() {
  g_connected.store(true);
  // Qt set a handler of its own as it connected.
  XSetIOErrorHandler(OnXlibIOError);
  std::vector<HeldMessage> held;
  {
    const std::lock_guard lock(g_held_mutex);
    held.swap(g_held);
  }
  for (const HeldMessage& m : held) {
    const QMessageLogContext context(m.file.c_str(), m.line, m.function.c_str(), m.category);
    Pass(m.type, context, m.message);
  }
}

}  // namespace veldamo::ui
