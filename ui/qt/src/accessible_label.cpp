/*
 * Serves a TLabel's caption to screen readers as read-only text, reading the caption again on
 * every query. Every boundary query goes through SegmentAt, which finds the character, word,
 * sentence or line span that holds an offset. The before and after variants step one span back or
 * forward from that span. Geometry maps offsets to rectangles and back using the label font's
 * advances and LinePitch: each line starts at x 0, lines lie LinePitch apart, and nothing wraps.
 */
#include "accessible_label.h"

#include <QFontMetrics>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <utility>

namespace veldamo::ui {

namespace {

using Span = std::pair<int, int>;  // [start, end) in UTF-16 units

int Length(const QString& s) { return static_cast<int>(s.size()); }

// The piece of `s` of the given kind that holds `offset`. A line runs to
// and includes its line feed.
Span SegmentAt(const QString& s, int offset, QAccessible::TextBoundaryType type) {
  const int n = Length(s);
  // Offsets outside the text are clamped, so -5 acts as 0 and anything past n acts as n.
  offset = std::clamp(offset, 0, n);
  switch (type) {
    case QAccessible::NoBoundary: return {0, n};
    case QAccessible::CharBoundary: {
      // At the end of the text the span is empty, {n, n}.
      if (offset == n) return {n, n};
      // A surrogate pair is one character of two units, unless the high surrogate is the last
      // unit. For "a" followed by an emoji, offset 1 gives {1, 3}.
      const int width = s[offset].isHighSurrogate() && offset + 1 < n ? 2 : 1;
      return {offset, offset + width};
    }
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary: {
      // Paragraphs are taken as lines. For "ab\ncd" at offset 4: the last feed at or before 3 is
      // at 2, so the start is 3; no feed follows, so the end is 5, giving "cd". At offset 1 the
      // span is {0, 3}, "ab\n".
      const qsizetype feed_before = offset == 0 ? -1 : s.lastIndexOf(u'\n', offset - 1);
      const qsizetype feed = s.indexOf(u'\n', offset);
      return {static_cast<int>(feed_before) + 1, feed < 0 ? n : static_cast<int>(feed) + 1};
    }
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary: {
      QTextBoundaryFinder finder(type == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                   : QTextBoundaryFinder::Sentence,
                                 s);
      finder.setPosition(offset);
      int start = offset;
      // An offset inside a segment, or at the very end, steps back to that segment's start; an
      // offset already on a boundary starts its own segment. The next boundary ends it, or n when
      // there is none.
      if (!finder.isAtBoundary() || offset == n) {
        const qsizetype previous = finder.toPreviousBoundary();
        start = previous < 0 ? 0 : static_cast<int>(previous);
      }
      finder.setPosition(start);
      const qsizetype next = finder.toNextBoundary();
      return {start, next < 0 ? n : static_cast<int>(next)};
    }
  }
  // Any other boundary type gets the whole text.
  return {0, n};
}

// Hands the span to Qt through the out-parameters and returns its text.
QString Piece(const QString& s, Span span, int* startOffset, int* endOffset) {
  *startOffset = span.first;
  *endOffset = span.second;
  return s.mid(span.first, span.second - span.first);
}

}  // namespace

AccessibleLabel::AccessibleLabel(TLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText) {}

// The static_cast holds because the constructor accepts only a TLabel.
const TLabel* AccessibleLabel::label() const { return static_cast<const TLabel*>(widget()); }

QString AccessibleLabel::Caption() const { return label()->Caption(); }

QString AccessibleLabel::text(QAccessible::Text t) const {
  // Only the name is the caption; every other text is Qt's default for the widget.
  if (t == QAccessible::Name) return Caption();
  return QAccessibleWidget::text(t);
}

void* AccessibleLabel::interface_cast(QAccessible::InterfaceType t) {
  // Without this, screen readers would not find the text interface and could not read the caption
  // piece by piece.
  if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(t);
}

// The selection index is ignored: there is never a selection, only an empty span at 0.
void AccessibleLabel::selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = 0;
}

QString AccessibleLabel::text(int startOffset, int endOffset) const {
  const QString caption = Caption();
  const int start = std::clamp(startOffset, 0, Length(caption));
  // A negative end means the end of the text, and the end never falls before the start. For
  // "Hello", text(2, -1) gives "llo" and text(4, 1) gives "".
  const int end = endOffset < 0 ? Length(caption) : std::clamp(endOffset, start, Length(caption));
  return caption.mid(start, end - start);
}

QString AccessibleLabel::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                      int* startOffset, int* endOffset) const {
  const QString caption = Caption();
  return Piece(caption, SegmentAt(caption, offset, boundaryType), startOffset, endOffset);
}

QString AccessibleLabel::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const {
  const QString caption = Caption();
  const Span at = SegmentAt(caption, offset, boundaryType);
  // Nothing precedes the first segment, so the answer is an empty span at 0.
  if (at.first <= 0) return Piece(caption, {0, 0}, startOffset, endOffset);
  // One unit before the current segment lies in the one before it. For "ab\ncd" at offset 4 by
  // line, at is {3, 5}, and offset 2 (the feed) gives {0, 3}.
  return Piece(caption, SegmentAt(caption, at.first - 1, boundaryType), startOffset, endOffset);
}

QString AccessibleLabel::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
  const QString caption = Caption();
  const Span at = SegmentAt(caption, offset, boundaryType);
  // Nothing follows the last segment, so the answer is an empty span at the end.
  if (at.second >= Length(caption)) {
    return Piece(caption, {Length(caption), Length(caption)}, startOffset, endOffset);
  }
  return Piece(caption, SegmentAt(caption, at.second, boundaryType), startOffset, endOffset);
}

int AccessibleLabel::characterCount() const { return Length(Caption()); }

QRect AccessibleLabel::characterRect(int offset) const {
  const QString caption = Caption();
  // An offset outside the text gives an empty rectangle.
  if (offset < 0 || offset >= Length(caption)) return {};
  const QFontMetrics metrics(label()->font());
  const QString before = caption.left(offset);
  const int line = static_cast<int>(before.count(u'\n'));
  const QString start_of_line = before.section(u'\n', -1);
  const QRect local(metrics.horizontalAdvance(start_of_line), line * label()->LinePitch(),
                    metrics.horizontalAdvance(caption[offset]), label()->LinePitch());
  // Accessibility wants screen coordinates, so the local top-left is mapped to global.
  return QRect(label()->mapToGlobal(local.topLeft()), local.size());
}

int AccessibleLabel::offsetAtPoint(const QPoint& point) const {
  const QString caption = Caption();
  const QPoint local = label()->mapFromGlobal(point);
  // A point outside the label gives -1.
  if (!label()->rect().contains(local)) return -1;
  const QFontMetrics metrics(label()->font());
  // max(1, …) keeps a zero pitch from dividing by zero.
  const int wanted_line = local.y() / std::max(1, label()->LinePitch());
  int line = 0;
  int x = 0;
  for (int i = 0; i < Length(caption); ++i) {
    if (caption[i] == u'\n') {
      // A point right of a line's last character answers with that line's feed.
      if (line == wanted_line) return i;
      ++line;
      x = 0;
      continue;
    }
    const int advance = metrics.horizontalAdvance(caption[i]);
    // The character whose advance covers the point's x.
    if (line == wanted_line && local.x() < x + advance) return i;
    x += advance;
  }
  // A point below the last line, or right of a last line that has no feed, gives -1.
  return -1;
}

QString AccessibleLabel::attributes(int offset, int* startOffset, int* endOffset) const {
  // One run of plain text.
  *startOffset = offset < 0 || offset > characterCount() ? -1 : 0;
  *endOffset = offset < 0 || offset > characterCount() ? -1 : characterCount();
  return {};
}

}  // namespace veldamo::ui
