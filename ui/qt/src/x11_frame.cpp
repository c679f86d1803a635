/*
 * Asks the X11 window manager how wide the frame around a window will be, so the frame can be
 * known before the window is shown. It opens a second connection to the same display, checks
 * through the EWMH properties on the root window that a manager runs and supports frame requests,
 * and sends a _NET_REQUEST_FRAME_EXTENTS message for the window. It then reads _NET_FRAME_EXTENTS
 * and, while the property is not yet set, waits for property-change events on that connection
 * until the time limit ends. The helpers share only the connection passed to them.
 */
#include "ui/x11_frame.h"

#include <QGuiApplication>
#include <QWindow>

#include <X11/Xlib.h>
#include <poll.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

namespace veldamo::ui {

namespace {

using Clock = std::chrono::steady_clock;

// Frees xcb replies and events with free(), because xcb allocates them with malloc.
struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }  // NOLINT: xcb replies are malloc'ed
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

struct Disconnect {
  void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};

// Sends the intern request and waits for its reply at once. Any failure gives XCB_ATOM_NONE, which
// no property lookup below will match.
xcb_atom_t Atom(xcb_connection_t* c, std::string_view name) {
  const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a window's property of the given type.
std::vector<std::uint32_t> Values(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                                  xcb_atom_t type) {
  const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      c, xcb_get_property(c, 0, window, property, type, 0, 4096), nullptr));
  // A missing property, one of another type or one not made of 32-bit items all count as having no
  // values.
  if (!reply || reply->type != type || reply->format != 32) return {};
  const auto* first = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  // The value length is in bytes, so 16 bytes give four values.
  return {first, first + xcb_get_property_value_length(reply.get()) / 4};
}

// The window manager's check window points at itself while it runs.
bool WindowManagerRuns(xcb_connection_t* c, xcb_window_t root, xcb_atom_t check) {
  // The root must name exactly one check window, and that window must name itself. A stale pointer
  // left by a manager that has exited fails the second test.
  const std::vector<std::uint32_t> on_root = Values(c, root, check, XCB_ATOM_WINDOW);
  if (on_root.size() != 1) return false;
  const std::vector<std::uint32_t> on_child = Values(c, on_root[0], check, XCB_ATOM_WINDOW);
  return on_child.size() == 1 && on_child[0] == on_root[0];
}

// Empty unless the property holds exactly four cardinals; QMargins takes left, top, right, bottom,
// so the second and third stored values swap places.
std::optional<QMargins> Extents(xcb_connection_t* c, xcb_window_t window, xcb_atom_t extents) {
  const std::vector<std::uint32_t> v = Values(c, window, extents, XCB_ATOM_CARDINAL);
  if (v.size() != 4) return std::nullopt;
  // Stored as left, right, top, bottom.
  return QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                  static_cast<int>(v[3]));
}

// Waits for a change of `property` on `window`, or until `deadline`.
bool AwaitPropertyChange(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property,
                         Clock::time_point deadline) {
  for (;;) {
    // Drains events already queued first; each one is freed when its Reply goes out of scope,
    // whether it matches or not.
    while (const Reply<xcb_generic_event_t> event{xcb_poll_for_event(c)}) {
      // The high bit marks events sent by another client, so it is masked off before the type is
      // compared.
      if ((event->response_type & 0x7FU) != XCB_PROPERTY_NOTIFY) continue;
      const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
      if (change->window == window && change->atom == property) return true;
    }
    if (xcb_connection_has_error(c) != 0) return false;
    // Time left is recomputed on each pass, so several unrelated events cannot stretch the wait
    // past the deadline.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
    // A timeout or a poll error ends the wait; readable data loops back so xcb reads and queues
    // the new events.
    if (poll(&fd, 1, static_cast<int>(left)) <= 0) return false;
  }
}

}  // namespace

// Empty when the answer cannot be known: no X11 platform, no connection, no manager support, or no
// reply within `limit`. Empty margins mean no manager runs, so no frame will be added.
std::optional<QMargins> ForecastFrame(const QWindow& window, std::chrono::milliseconds limit) {
  auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                 : nullptr;
  if (x11 == nullptr) return std::nullopt;
  const auto id = static_cast<xcb_window_t>(window.winId());
  // A connection of our own, so that its events can be waited for here
  // without taking any from Qt's.
  Display* display = x11->display();
  // Event selections are per client, so the selection made below does not change what Qt's
  // connection receives.
  const std::unique_ptr<xcb_connection_t, Disconnect> c(
      xcb_connect(display != nullptr ? XDisplayString(display) : nullptr, nullptr));
  if (xcb_connection_has_error(c.get()) != 0) return std::nullopt;

  const Reply<xcb_query_tree_reply_t> tree(
      xcb_query_tree_reply(c.get(), xcb_query_tree(c.get(), id), nullptr));
  if (!tree) return std::nullopt;
  const xcb_window_t root = tree->root;
  if (!WindowManagerRuns(c.get(), root, Atom(c.get(), "_NET_SUPPORTING_WM_CHECK"))) {
    // Without a running manager nothing frames the window.
    return QMargins();
  }
  const xcb_atom_t request = Atom(c.get(), "_NET_REQUEST_FRAME_EXTENTS");
  const xcb_atom_t extents = Atom(c.get(), "_NET_FRAME_EXTENTS");
  const std::vector<std::uint32_t> supported =
      Values(c.get(), root, Atom(c.get(), "_NET_SUPPORTED"), XCB_ATOM_ATOM);
  // A manager that does not list the request may never answer, so the function gives up instead of
  // waiting out the limit.
  if (std::find(supported.begin(), supported.end(), request) == supported.end()) {
    return std::nullopt;
  }

  // Property changes are selected before the request is sent, so an answer that arrives quickly is
  // not missed.
  const std::array<std::uint32_t, 1> mask = {XCB_EVENT_MASK_PROPERTY_CHANGE};
  xcb_change_window_attributes(c.get(), id, XCB_CW_EVENT_MASK, mask.data());
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = id;
  message.type = request;
  // EWMH client messages go to the root with both substructure masks so the manager receives them.
  xcb_send_event(c.get(), 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  // Without the flush the request might sit in xcb's buffer while the loop waits for its answer.
  xcb_flush(c.get());

  const Clock::time_point deadline = Clock::now() + limit;
  for (;;) {
    // The property is read before each wait, so a value that is already set returns at once.
    if (std::optional<QMargins> frame = Extents(c.get(), id, extents)) return frame;
    if (!AwaitPropertyChange(c.get(), id, extents, deadline)) return std::nullopt;
  }
}

}  // namespace veldamo::ui
