// Start-up and quitting: damaged built-in resources, and the program's exit
// code whichever way its window is closed.
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <memory>
#include <sstream>

#include "picture/images.h"
#include "ui/tscreen.h"
#include "ui/window_system.h"
#include "veldamo_fixture.h"

using namespace veldamo;
using veldamo::testing::Running;

namespace {

// The built program run with the given environment changes ("NAME=value",
// or "-NAME" to remove one); returns its exit code and error output.
struct Ran {
  // Stays -1 when the program cannot be started, does not finish within 30 s or crashes, so a
  // check for either 0 or 1 fails in all of those cases.
  int exit_code = -1;
  QByteArray errors;
};
// Starts from the test process's whole environment and applies the changes in list order, so a
// later change to the same name wins over an earlier one. The program gets no arguments.
Ran RunProgram(const QStringList& changes) {
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const QString& change : changes) {
    // A leading minus removes the named variable, so "-DISPLAY" removes DISPLAY whether or not it
    // was set.
    if (change.startsWith(u'-')) {
      env.remove(change.mid(1));
    } else {
      // Splits at the first '=' only, so the value may itself contain '=' or ':'. For example,
      // "QT_QPA_GENERIC_PLUGINS=veldamodriver:close" gives the name QT_QPA_GENERIC_PLUGINS and the
      // value "veldamodriver:close".
      const qsizetype eq = change.indexOf(u'=');
      env.insert(change.left(eq), change.mid(eq + 1));
    }
  }
  program.setProcessEnvironment(env);
  // VELDAMO_PROGRAM must be a string literal for QStringLiteral, so the program's path is fixed
  // when the test is compiled.
  program.start(QStringLiteral(VELDAMO_PROGRAM), {});
  Ran ran;
  // On a failed start or after 30 s without an exit, ran is returned untouched: exit code -1 and
  // no error output.
  if (!program.waitForStarted() || !program.waitForFinished(30000)) return ran;
  // A crash gives QProcess::CrashExit, whose exit code means nothing, so exit_code keeps -1.
  if (program.exitStatus() == QProcess::NormalExit) ran.exit_code = program.exitCode();
  ran.errors = program.readAllStandardError();
  return ran;
}

}  // namespace

// Exercises start-up in two ways. Within the test process it uses Running or ui::RunVeldamo with
// chosen resources. As a child process it runs the built program through RunProgram with a chosen
// environment.
class StartupTest : public QObject {
  Q_OBJECT

  // Damaged copies of a good .cur or .ico file, one row each.
  static void DamagedCopies(const QByteArray& good) {
    // Called only from _data slots, because it adds the column those slots' rows fill.
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    // Truncated keeps the first half, rounded down, so a 1001-byte file becomes 500 bytes.
    QTest::newRow("truncated") << testing::Truncated(good);
    // Flipped changes one byte at the given offset. Each row's name says which field that byte
    // damages.
    QTest::newRow("bad file type") << testing::Flipped(good, 2);
    QTest::newRow("bad header size") << testing::Flipped(good, 22);
  }

 private slots:
  // The window icon belongs to the whole application and outlives each Running. Without clearing
  // it, damagedIcon would still see an icon set by an earlier start-up.
  void init() { QApplication::setWindowIcon(QIcon()); }

  void damagedPicture_data() {
    QTest::addColumn<QByteArray>("bytes");
    // The damaged copies are made from the embedded picture itself, so each row differs from the
    // working asset only by its one damage.
    const QByteArray good = ui::EmbeddedResources().picture;
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("truncated") << testing::Truncated(good);
    QTest::newRow("bad signature") << testing::Flipped(good, 0);
    QTest::newRow("bad width") << testing::Flipped(good, 18);
    QTest::newRow("bad bit count") << testing::Flipped(good, 28);
  }

  // The error goes to the error stream; no window is made and the program
  // would end with a non-zero code.
  void damagedPicture() {
    QFETCH(QByteArray, bytes);
    {
      // The inner scope ends Running, and its TApplication with it, before RunVeldamo starts a run
      // of its own.
      Running running(testing::WithPicture(bytes));
      // StartVeldamo returned false, so Running left form as nullptr. The program's global Form1
      // must be unset as well.
      QVERIFY(running.form == nullptr);
      QVERIFY(ui::Form1 == nullptr);
      QVERIFY(running.errors.str().find("picture") != std::string::npos);
    }
    std::ostringstream errors;
    // The whole run must end with 1 and write something to its error stream.
    QCOMPARE(ui::RunVeldamo(testing::WithPicture(bytes), errors), 1);
    QVERIFY(!errors.str().empty());
  }

  void damagedCursor_data() { DamagedCopies(ui::EmbeddedResources().cursor); }

  // The picture shows the default arrow; start-up goes on.
  void damagedCursor() {
    QFETCH(QByteArray, bytes);
    // Confirms first that the damage really makes the decoder fail. Otherwise the rest could pass
    // on a cursor that still decodes.
    QVERIFY(!picture::DecodeCursor(ui::AsBytes(bytes)));
    Running running(testing::WithCursor(bytes));
    QVERIFY(running.form != nullptr);
    // No cursor 1 is registered with the screen. Image1 still asks for number 1 and ends up with
    // the plain arrow.
    QVERIFY(!ui::Screen()->HasCursor(1));
    QCOMPARE(running.form->Image1->CursorNumber(), 1);
    QCOMPARE(running.form->Image1->cursor().shape(), Qt::ArrowCursor);
  }

  void damagedIcon_data() { DamagedCopies(ui::EmbeddedResources().icon); }

  // The window keeps the desktop's default icon; start-up goes on.
  void damagedIcon() {
    QFETCH(QByteArray, bytes);
    // As with the cursor, the decoder must reject the copy before the fallback is checked.
    QVERIFY(!picture::DecodeIcon(ui::AsBytes(bytes)));
    Running running(testing::WithIcon(bytes));
    QVERIFY(running.form != nullptr);
    // Null only because init cleared the icon and the damaged bytes set none.
    QVERIFY(QApplication::windowIcon().isNull());
  }

  void builtInIcon() {
    Running running;
    const QIcon icon = QApplication::windowIcon();
    QVERIFY(!icon.isNull());
    const auto decoded = picture::DecodeIcon(ui::AsBytes(ui::EmbeddedResources().icon));
    QVERIFY(decoded);
    // Compares the icon at 32 x 32 in one fixed pixel format with the decoder's own result for the
    // embedded bytes.
    QCOMPARE(icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
             ui::ToQImage(*decoded.value));
  }

  // The run returns 0 once the window is closed, by the quit button or by
  // a close request from the window system.
  void runEndsWithZero_data() {
    QTest::addColumn<bool>("quitButton");
    QTest::newRow("quit button") << true;
    QTest::newRow("window closed") << false;
  }

  // RunVeldamo runs the program's event loop itself. The timer is the only way for the test to act
  // inside that loop.
  void runEndsWithZero() {
    QFETCH(bool, quitButton);
    // Polls every 20 ms because Form1 exists only once RunVeldamo has built it. The handler waits
    // until the window is visible and exposed, so the click or close reaches a window that is
    // really mapped.
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
      ui::TForm1* form = ui::Form1;
      if (form == nullptr || !form->isVisible() || !form->windowHandle()->isExposed()) return;
      // Stopped before acting, so each run gets exactly one close attempt.
      closer.stop();
      if (quitButton) {
        // Button3 is the quit button, captioned "やめる(&X)".
        QTest::mouseClick(form->Button3, Qt::LeftButton);
      } else {
        // Closing the QWindow sends the window system's close request, not a call to the widget's
        // own close.
        form->windowHandle()->close();
      }
    });
    closer.start();
    std::ostringstream errors;
    QCOMPARE(ui::RunVeldamo(ui::EmbeddedResources(), errors), 0);
    QVERIFY(errors.str().empty());
    // The run must leave the global Form1 cleared once it returns.
    QVERIFY(ui::Form1 == nullptr);
  }

  // The built program, closed from inside by the test driver plugin.
  void programExitsWithZero_data() {
    // Appended to "veldamodriver:", giving for example "veldamodriver:alt-x" as the plugin's
    // argument.
    QTest::addColumn<QString>("how");
    QTest::newRow("quit button") << "button";
    QTest::newRow("Alt+X") << "alt-x";
    QTest::newRow("close request") << "close";
  }

  // The offscreen platform, set explicitly, is a display of its own.
  void programExitsWithZero() {
    QFETCH(QString, how);
    // DISPLAY and WAYLAND_DISPLAY are removed, so the run rests on no real display. QT_PLUGIN_PATH
    // lets Qt find the veldamodriver plugin, which closes the window in the way the row names.
    const Ran ran = RunProgram({QStringLiteral("QT_QPA_PLATFORM=offscreen"),
                                QStringLiteral("QT_PLUGIN_PATH=" VELDAMO_TEST_PLUGIN_DIR),
                                QStringLiteral("QT_QPA_GENERIC_PLUGINS=veldamodriver:") + how,
                                QStringLiteral("-DISPLAY"), QStringLiteral("-WAYLAND_DISPLAY")});
    QCOMPARE(ran.exit_code, 0);
  }

  // Without a display that answers: one clear line and exit code 1, not
  // Qt's abort.
  void programWithoutDisplay_data() {
    QTest::addColumn<QStringList>("changes");
    // With QT_QPA_PLATFORM removed, the program chooses the window system itself.
    const QString no_platform = QStringLiteral("-QT_QPA_PLATFORM");
    // Wayland looks up its socket name inside XDG_RUNTIME_DIR. An existing directory with nothing
    // listening makes "veldamo-test-none" fail to answer rather than fail for a missing directory.
    const QString runtime = QStringLiteral("XDG_RUNTIME_DIR=") + QDir::tempPath();
    QTest::newRow("neither set")
        << QStringList{no_platform, QStringLiteral("-DISPLAY"), QStringLiteral("-WAYLAND_DISPLAY")};
    QTest::newRow("DISPLAY does not answer")
        << QStringList{no_platform, QStringLiteral("DISPLAY=:4242"),
                       QStringLiteral("-WAYLAND_DISPLAY")};
    QTest::newRow("WAYLAND_DISPLAY does not answer")
        << QStringList{no_platform, QStringLiteral("-DISPLAY"),
                       QStringLiteral("WAYLAND_DISPLAY=veldamo-test-none"), runtime};
    QTest::newRow("neither answers")
        << QStringList{no_platform, QStringLiteral("DISPLAY=:4242"),
                       QStringLiteral("WAYLAND_DISPLAY=veldamo-test-none"), runtime};
    // A platform the user chose is kept, so even an explicit xcb must fail with the same line and
    // code.
    QTest::newRow("xcb chosen, DISPLAY does not answer")
        << QStringList{QStringLiteral("QT_QPA_PLATFORM=xcb"), QStringLiteral("DISPLAY=:4242")};
  }

  void programWithoutDisplay() {
    QFETCH(QStringList, changes);
    const Ran ran = RunProgram(changes);
    QCOMPARE(ran.exit_code, 1);
    // The whole error output must be exactly this one line, newline included.
    QCOMPARE(ran.errors,
             QByteArray("veldamo: no graphical display could be opened (DISPLAY/WAYLAND_DISPLAY)\n"));
  }

  // Each factor is brought to a whole number. Halves go down (1.5 to 1, 2.5 to 2), 1.75 goes up to
  // 2, and anything below 1 becomes 1. Per-screen "NAME=value" entries keep their names, are
  // joined by ';' without a trailing one, and entries that are not numbers pass through unchanged.
  void wholeScreenScaleFactors_data() {
    QTest::addColumn<QString>("factors");
    QTest::addColumn<QString>("whole");
    QTest::newRow("one factor") << "1.25" << "1";
    QTest::newRow("1.5") << "1.5" << "1";
    QTest::newRow("1.75 counts as 2") << "1.75" << "2";
    QTest::newRow("2") << "2" << "2";
    QTest::newRow("2.5") << "2.5" << "2";
    QTest::newRow("below 1") << "0.5" << "1";
    QTest::newRow("per screen") << "DP-1=1.25;HDMI-1=2.0;" << "DP-1=1;HDMI-1=2";
    QTest::newRow("not a number") << "DP-1=big;1.5" << "DP-1=big;1";
    QTest::newRow("empty") << "" << "";
  }

  void wholeScreenScaleFactors() {
    QFETCH(QString, factors);
    QFETCH(QString, whole);
    QCOMPARE(QString::fromStdString(ui::WholeScreenScaleFactors(factors.toStdString())), whole);
  }

  // Which window system the program asks Qt for.
  void windowSystemChoice_data() {
    QTest::addColumn<QString>("platform");  // QT_QPA_PLATFORM
    QTest::addColumn<bool>("x");            // DISPLAY set and answering
    QTest::addColumn<bool>("wayland");      // WAYLAND_DISPLAY set and answering
    QTest::addColumn<bool>("plugin");       // Qt's Wayland plugin installed
    QTest::addColumn<QString>("chosen");    // the platform set, or "keep"
    QTest::addColumn<bool>("fails");
    const QString keep = QStringLiteral("keep");
    // With no platform set, an answering X server wins even when Wayland also answers. Wayland
    // alone also needs Qt's Wayland plugin, and without either the platform is kept and an error
    // returned. A user's platform, options such as ":nograb" included, is always kept, and fails
    // only when the system it names does not answer.
    QTest::newRow("X11") << "" << true << false << false << "xcb" << false;
    QTest::newRow("XWayland") << "" << true << true << true << "xcb" << false;
    QTest::newRow("XWayland, no plugin") << "" << true << true << false << "xcb" << false;
    QTest::newRow("Wayland only") << "" << false << true << true << "wayland" << false;
    QTest::newRow("Wayland only, no plugin") << "" << false << true << false << keep << true;
    QTest::newRow("nothing") << "" << false << false << true << keep << true;
    QTest::newRow("user's wayland") << "wayland" << true << true << true << keep << false;
    QTest::newRow("user's wayland, not there") << "wayland" << true << false << true << keep
                                               << true;
    QTest::newRow("user's xcb") << "xcb:nograb" << true << true << true << keep << false;
    QTest::newRow("user's xcb, not there") << "xcb" << false << true << true << keep << true;
    QTest::newRow("user's offscreen") << "offscreen" << false << false << false << keep << false;
  }

  void windowSystemChoice() {
    QFETCH(QString, platform);
    QFETCH(bool, x);
    QFETCH(bool, wayland);
    QFETCH(bool, plugin);
    QFETCH(QString, chosen);
    QFETCH(bool, fails);
    // Both display names are fixed, so the row's answer callbacks alone decide each case. Each
    // lambda holds a copy of its row value.
    ui::WindowSystemFacts facts;
    facts.platform = platform.toStdString();
    facts.display = ":1";
    facts.wayland_display = "wayland-1";
    facts.x_answers = [x] { return x; };
    facts.wayland_answers = [wayland] { return wayland; };
    facts.wayland_plugin = [plugin] { return plugin; };
    const ui::WindowSystemChoice choice = ui::ChooseWindowSystem(facts);
    // "keep" means ChooseWindowSystem set no platform, leaving QT_QPA_PLATFORM as the user had it.
    QCOMPARE(QString::fromStdString(choice.platform),
             chosen == QLatin1String("keep") ? QString() : chosen);
    // A choice fails exactly when it carries an error text.
    QCOMPARE(!choice.error.empty(), fails);
  }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
