// The window in the language the environment asks for, as the program
// picks it (run once per language, see CMakeLists.txt): every translated
// text measured with the real fonts against the room its translator comment
// gives, and a game started with Alt+A and won.
#include "puzzle/language.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <utility>
#include <string>

#include "puzzle/catalog.h"
#include "puzzle/texts.h"
#include "puzzle/translate.h"
#include "ui/fonts.h"
#include "ui/form1_layout.h"
#include "veldamo_fixture.h"

namespace veldamo {
namespace {

using testing::Running;
using testing::Utf8;

// A message of the template with the room its comment gives.
struct Roomed {
  QString context;
  QString original;
  int lines = 0;
  int pixels = 0;
};

// A message in the chosen language.
QString Translated(const Roomed& m) {
  const std::string original = m.original.toStdString();
  return Utf8(m.context.isEmpty() ? texts::Tr(original)
                                  : texts::Tr(m.context.toStdString(), original));
}

// Reads a C string of the template's ("...") with its escapes.
QString Unquoted(const QString& line) {
  const QString inner = line.mid(line.indexOf('"') + 1).chopped(1);
  QByteArray out;
  const QByteArray bytes = inner.toUtf8();
  for (qsizetype i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\\' && i + 1 < bytes.size()) {
      const char next = bytes[++i];
      out += next == 'n' ? '\n' : next == 't' ? '\t' : next;
    } else {
      out += bytes[i];
    }
  }
  return QString::fromUtf8(out);
}

QList<Roomed> RoomedMessages() {
  QFile file(QStringLiteral(VELDAMO_PO_DIR "/veldamo.pot"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QRegularExpression room(QStringLiteral(R"(Room: (\d+) lines?, (\d+) px)"));
  QList<Roomed> messages;
  for (const QString& entry : QString::fromUtf8(file.readAll()).split(QStringLiteral("\n\n"))) {
    QString comment;
    Roomed m;
    QString* reading = nullptr;
    for (const QString& line : entry.split('\n')) {
      if (line.startsWith(QLatin1String("#."))) {
        comment += line.mid(2);
      } else if (line.startsWith(QLatin1String("msgctxt "))) {
        m.context = Unquoted(line);
        reading = nullptr;
      } else if (line.startsWith(QLatin1String("msgid "))) {
        m.original = Unquoted(line);
        reading = &m.original;
      } else if (line.startsWith('"') && reading != nullptr) {
        *reading += Unquoted(line);
      } else {
        reading = nullptr;
      }
    }
    const QRegularExpressionMatch match = room.match(comment.simplified());
    if (!match.hasMatch()) continue;
    m.lines = match.captured(1).toInt();
    m.pixels = match.captured(2).toInt();
    messages.append(m);
  }
  return messages;
}

// A caption as shown: its & marks gone (&& shows one &).
QString Shown(QString text) {
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove('&');
  text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  return text;
}

// The first and last pixel rows a line's glyphs ink, relative to the
// baseline, drawn as a label draws them; a row counts when a pixel in it is
// darker than a quarter grey (the faintest edge of the smoothing does not).
std::pair<int, int> InkRows(const QFont& font, const QString& line) {
  constexpr int kBaseline = 32;
  QImage image(QFontMetrics(font).horizontalAdvance(line) + 8, 2 * kBaseline,
               QImage::Format_Grayscale8);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(0, kBaseline), line);
  }
  int top = kBaseline;
  int bottom = -kBaseline;
  for (int y = 0; y < image.height(); ++y) {
    const uchar* row = image.constScanLine(y);
    for (int x = 0; x < image.width(); ++x) {
      if (row[x] < 192) {
        top = std::min(top, y - kBaseline);
        bottom = std::max(bottom, y - kBaseline);
      }
    }
  }
  return {top, bottom};
}

class LanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // As the program does before anything is shown.
    const std::string problem = texts::UsePreferredLanguage(
        texts::GettextLanguages([](const char* name) { return std::getenv(name); }),
        texts::BuiltInCatalogs());
    QCOMPARE(QString::fromStdString(problem), QString());
    QCOMPARE(QString::fromStdString(texts::CurrentLanguage()),
             QString::fromUtf8(qgetenv("VELDAMO_EXPECT_LANGUAGE")));
  }

  // The gothic face draws the language's script itself, never a fallback
  // with other metrics.
  void fontHasTheScript() {
    const QFont font = ui::LayoutFont(QString::fromUtf8(ui::kGothicFace), 16);
    const QFontMetrics metrics(font);
    for (const Roomed& m : RoomedMessages()) {
      const QString text = Translated(m);
      for (const QChar c : Shown(text)) {
        if (c == '\n' || c == ' ') continue;
        QVERIFY2(metrics.inFont(c), qPrintable(QStringLiteral("%1 lacks U+%2 of %3")
                                                   .arg(QFontInfo(font).family())
                                                   .arg(c.unicode(), 4, 16, QChar('0'))
                                                   .arg(text)));
      }
    }
  }

  // Every message in its room: lines and pixels, measured with the font
  // the window draws it in.
  void everyTextFitsItsRoom() {
    const QList<Roomed> messages = RoomedMessages();
    QVERIFY(messages.size() >= 10);
    const QFontMetrics metrics(ui::LayoutFont(QString::fromUtf8(ui::kGothicFace), 16));
    QStringList overflows;
    for (const Roomed& m : messages) {
      QString text = Translated(m);
      // The win text is measured whole, with a long time.
      if (m.original == Utf8(texts::kWinHead)) text = Utf8(texts::WinText("9999.9"));
      const QStringList lines = Shown(text).split('\n');
      if (lines.size() > m.lines) {
        overflows
            << QStringLiteral("%1 lines, room for %2: %3").arg(lines.size()).arg(m.lines).arg(text);
      }
      for (const QString& line : lines) {
        const int width = metrics.horizontalAdvance(line);
        if (width > m.pixels) {
          overflows << QStringLiteral("\"%1\" is %2 px, %3 px over its %4 px")
                           .arg(line)
                           .arg(width)
                           .arg(width - m.pixels)
                           .arg(m.pixels);
        }
      }
    }
    QVERIFY2(overflows.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(
                                      QString::fromStdString(texts::CurrentLanguage()),
                                      overflows.join(QStringLiteral("; ")))));
  }

  // The window itself: captions, labels inside their panels, Alt+A, and a
  // game won with the time as the language writes it.
  void showsEveryTextAndWins() {
    Running running;
    QVERIFY(running.form != nullptr);
    QVERIFY(running.Show());
    ui::TForm1* form = running.form;
    QCOMPARE(form->size(), QSize(462, 339));
    QCOMPARE(form->Button1->text(), Utf8(texts::Tr(ui::layout::kButton1.caption)));
    QCOMPARE(form->Button2->text(), Utf8(texts::Tr(ui::layout::kButton2.caption)));
    QCOMPARE(form->Button3->text(), Utf8(texts::Tr(ui::layout::kButton3.caption)));
    QCOMPARE(form->Label2->Caption(), Utf8(texts::Tr(texts::kGreeting)));
    for (QPushButton* button :
         {static_cast<QPushButton*>(form->Button1), static_cast<QPushButton*>(form->Button2),
          static_cast<QPushButton*>(form->Button3)}) {
      const int width = button->fontMetrics().horizontalAdvance(Shown(button->text()));
      QVERIFY2(width <= 96, qPrintable(button->text()));
    }
    const auto inside = [](QWidget* label, QWidget* panel) {
      return QRect(2, 2, panel->width() - 4, panel->height() - 2).contains(label->geometry());
    };
    QVERIFY(inside(form->Label2, form->Panel2));

    QTest::keyClick(form, Qt::Key_A, Qt::AltModifier);
    QVERIFY(ui::Game().GameRunning);
    QCOMPARE(form->Label1->Caption(), Utf8(texts::Tr(texts::kLevelBeginner)));
    QCOMPARE(form->Label2->Caption(), Utf8(texts::Tr(texts::kRestorePlease)));
    QVERIFY(inside(form->Label1, form->Panel3));
    QVERIFY(inside(form->Label2, form->Panel2));

    const std::vector<std::int32_t> presses = SolvePresses(running.ShownShades(), kBeginner);
    QVERIFY(!presses.empty());
    for (const std::int32_t cell : presses) running.PressCell(cell);
    QVERIFY(!ui::Game().GameRunning);
    const QString won = form->Label2->Caption();
    QVERIFY2(won.startsWith(Utf8(texts::Tr(texts::kWinHead))), qPrintable(won));
    QVERIFY2(won.endsWith(Utf8(texts::Tr(texts::kWinTail))), qPrintable(won));
    QVERIFY(inside(form->Label2, form->Panel2));

    QTest::keyClick(form, Qt::Key_B, Qt::AltModifier);
    QCOMPARE(form->Label1->Caption(), Utf8(texts::Tr(texts::kLevelAdvanced)));
    QVERIFY(inside(form->Label1, form->Panel3));
  }

  // No glyph reaches above or below its line in a label: a face with other
  // vertical metrics than IPAGothic's would lose its tops or feet.
  void glyphsStayInTheirLines() {
    Running running;
    QVERIFY(running.form != nullptr);
    const ui::TLabel& label = *running.form->Label2;
    const int above = label.Baseline();
    const int below = label.LinePitch() - label.Baseline();
    QStringList clipped;
    const QStringList buttons = {QString::fromUtf8(ui::layout::kButton1.caption),
                                 QString::fromUtf8(ui::layout::kButton2.caption),
                                 QString::fromUtf8(ui::layout::kButton3.caption)};
    for (const Roomed& m : RoomedMessages()) {
      // The buttons centre their caption in their own height.
      if (buttons.contains(m.original)) continue;
      for (const QString& line : Shown(Translated(m)).split('\n')) {
        if (line.trimmed().isEmpty()) continue;
        const auto [top, bottom] = InkRows(label.font(), line);
        if (-top > above || bottom + 1 > below) {
          clipped << QStringLiteral("\"%1\" reaches %2 px above and %3 px below its baseline, "
                                    "the line has %4 and %5")
                         .arg(line)
                         .arg(-top)
                         .arg(bottom + 1)
                         .arg(above)
                         .arg(below);
        }
      }
    }
    QVERIFY2(clipped.isEmpty(),
             qPrintable(QStringLiteral("%1: %2")
                            .arg(QString::fromStdString(texts::CurrentLanguage()),
                                 clipped.join(QStringLiteral("; ")))));
  }
};

}  // namespace
}  // namespace veldamo

QTEST_MAIN(veldamo::LanguageTest)
#include "language_test.moc"
