#pragma once

#include "platform/text/TextField.h"
#include "platform/text/detail/EmojiPictures.h"
#include "platform/text/detail/RichText.h"

#include <QGlyphRun>
#include <QTextLayout>

#include <deque>

namespace vistrel::text {

/// A text broken into lines, with its top left corner at the origin. Glyphs are measured unhinted, so the lines are
/// the same at every scale.
class Layout {
public:
    struct Line : TextLineMetrics {
        int begin = 0;
        /// Without the paragraph's break.
        int end = 0;
        bool endsParagraph = false;
        double y = 0;
    };

    /// Without a width the text takes what it needs.
    Layout(RichText text, std::optional<double> width, bool wrap);

    /// There is always at least one line.
    int lineCount() const { return int(_lines.size()); }
    const Line& line(int index) const { return _lines.at(index); }
    double textWidth() const { return _textWidth; }
    /// The width that holds every line with its margins.
    double neededWidth() const { return _neededWidth; }
    double height() const { return _lines.back().y + _lines.back().ascent + _lines.back().descent; }

    /// Both give the nearest line.
    int lineOfIndex(int index) const;
    int lineAtY(double y) const;
    /// The box of the characters from `begin` to `end` on that line.
    QRectF rangeRect(int line, int begin, int end) const;
    /// The place between characters that is nearest to x on that line.
    int caretIndexAt(int line, double x) const;
    /// -1 where no character is.
    int charIndexAt(QPointF point) const;

    /// Paints the lines that reach into the area.
    void paint(QPainter& painter, const ColorTransform& colors, const QRectF& area) const;

private:
    struct Glyphs {
        QGlyphRun run;
        Rgb color = 0;
        /// Of an emoji's picture.
        bool picture = false;
    };
    /// An emoji, which the shaper holds a stand-in's place for.
    struct Picture {
        int begin = 0;
        int end = 0;
        std::shared_ptr<const EmojiPicture> picture;
    };
    struct ShapedLine : Line {
        QTextLine shaped;
        /// Units of `shaped` to one of ours.
        double magnification = 1;
        /// The room that the paragraph's margins leave free on the right.
        double rightMargin = 0;
        TextAlign align = TextAlign::Left;
        int paragraphBegin = 0;
        /// Where the text of `shaped` begins: a long run without a break is shaped in pieces.
        int shapedBegin = 0;
        /// Made when the line is first painted.
        mutable std::optional<std::vector<Glyphs>> glyphs;
    };

    void addParagraph(RichText::Range paragraph, std::optional<double> wrapWidth);
    void addPiece(RichText::Range paragraph, RichText::Range piece, double magnification,
                  std::optional<double> wrapWidth);
    void measureHeight(ShapedLine& line) const;
    std::vector<Glyphs> glyphsOf(const ShapedLine& line) const;
    void addGlyphs(std::vector<Glyphs>& glyphs, const ShapedLine& line, RichText::Range range) const;
    static void paintPicture(QPainter& painter, const QGlyphRun& run);
    void paintMarks(QPainter& painter, const ColorTransform& colors, int line) const;

    RichText _text;
    std::deque<QTextLayout> _paragraphs;
    std::vector<ShapedLine> _lines;
    /// In the order of the text.
    std::vector<Picture> _pictures;
    double _textWidth = 0;
    double _neededWidth = 0;
};

} // namespace vistrel::text
