// The alert of the win and the remarks: the X bell on X11, the sound theme's
// "bell" event on native Wayland. libcanberra is replaced here by a fake
// that records what it is asked to play.
#include <QTest>

#include <canberra.h>

#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

#include "ui/alert.h"

namespace {

std::vector<std::string> played;  // event ids, in order
int contexts = 0;
ca_context* const kFakeContext = reinterpret_cast<ca_context*>(&contexts);

}  // namespace

extern "C" {

int ca_context_create(ca_context** c) {
  ++contexts;
  *c = kFakeContext;
  return CA_SUCCESS;
}

int ca_context_destroy(ca_context* /*c*/) { return CA_SUCCESS; }

int ca_context_change_props(ca_context* /*c*/, ...) { return CA_SUCCESS; }

int ca_context_play(ca_context* c, uint32_t id, ...) {
  if (c != kFakeContext) return CA_ERROR_INVALID;
  va_list args;
  va_start(args, id);
  for (const char* key = va_arg(args, const char*); key != nullptr;
       key = va_arg(args, const char*)) {
    const char* value = va_arg(args, const char*);
    if (std::strcmp(key, CA_PROP_EVENT_ID) == 0) played.emplace_back(value);
  }
  va_end(args);
  return CA_SUCCESS;
}

}  // extern "C"

using veldamo::ui::AlertWay;

class AlertTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { played.clear(); }

  void wayByPlatform_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("soundTheme");
    QTest::newRow("xcb") << "xcb" << false;
    QTest::newRow("wayland") << "wayland" << true;
    QTest::newRow("wayland-egl") << "wayland-egl" << true;
    QTest::newRow("offscreen") << "offscreen" << false;
  }

  void wayByPlatform() {
    QFETCH(QString, platform);
    QFETCH(bool, soundTheme);
    QCOMPARE(veldamo::ui::AlertWayFor(platform) == AlertWay::kSoundTheme, soundTheme);
  }

  // On native Wayland each alert plays the theme's bell, through one
  // context kept for the run.
  void soundThemeBell() {
    veldamo::ui::Alert(AlertWay::kSoundTheme);
    veldamo::ui::Alert(AlertWay::kSoundTheme);
    QCOMPARE(played, (std::vector<std::string>{"bell", "bell"}));
    QCOMPARE(contexts, 1);
  }

  void xBellPlaysNothing() {
    veldamo::ui::Alert(AlertWay::kXBell);
    QVERIFY(played.empty());
  }
};

QTEST_MAIN(AlertTest)
#include "alert_test.moc"
