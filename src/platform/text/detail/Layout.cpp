#include "platform/text/detail/Layout.h"

#include "platform/text/detail/Emoji.h"
#include "platform/text/detail/Faces.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>
#include <map>

namespace vistrel::text {
// NOLINTBEGIN(bugprone-unchecked-optional-access): the laid out text has a complete format for each character

namespace {

/// A paragraph is shaped with its largest letters at this size, where rounding to whole pixels does no harm.
constexpr double SHAPING_SIZE = 240;
/// The least spacing that there is. Any spacing keeps letters from merging into ligatures, which readers who are
/// learning their letters should not meet, and which would have no box of their own.
constexpr double LEAST_SPACING = 1.0 / 64;
constexpr double SMALLEST_SIZE = 0.5, LARGEST_SIZE = 4000, LARGEST_LENGTH = 4000;
constexpr double ENDLESS = 4e6;
/// An emoji's picture in a document: at most this many pixels to one of ours, and this many on a side.
constexpr double PRINTED_SCALE = 8;
constexpr int PRINTED_PIXELS = 1024;
/// A letter that no face of ours draws, of the line breaking class of most emoji, and the invisible mark that fills
/// the rest of an emoji's place after it: one with the letter to the caret and the shaper, yet a line may break after
/// it, as it may after an emoji.
constexpr QChar STAND_IN(0x4E00), FILLER(0xFE00);
/// Breaking a run without a space costs the shaper time for each of its characters on each of its lines, so a long one
/// is shaped in pieces of this many characters, each of which starts a line.
constexpr int LONGEST_UNBROKEN_RUN = 400;

// As shares of the font size.
constexpr double TAB_WIDTH = 3;
constexpr double BULLET_INDENT = 1.3, BULLET_RADIUS = 0.14, BULLET_RISE = 0.3;
constexpr double UNDERLINE_DROP = 0.09, UNDERLINE_THICKNESS = 0.065;

double sizeOf(const TextFormat& format)
{
    return std::isfinite(*format.size) ? std::clamp(*format.size, SMALLEST_SIZE, LARGEST_SIZE) : SMALLEST_SIZE;
}

double sane(const std::optional<double>& length)
{
    return std::isfinite(*length) ? std::clamp(*length, -LARGEST_LENGTH, LARGEST_LENGTH) : 0;
}

QFont shapingFont(const TextFormat& format, double magnification)
{
    QFont font = faceOf(format).font;
    font.setPixelSize(std::max(1, qRound(sizeOf(format) * magnification)));
    font.setKerning(*format.kerning);
    const double spacing = std::clamp(sane(format.letterSpacing) * magnification, -SHAPING_SIZE, 8 * SHAPING_SIZE);
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing + LEAST_SPACING);
    return font;
}

} // namespace

Layout::Layout(RichText text, std::optional<double> width, bool wrap) : _text(std::move(text))
{
    for (const auto paragraph : _text.paragraphs())
        addParagraph(paragraph, wrap ? width : std::nullopt);
    for (const ShapedLine& line : _lines) {
        _textWidth = std::max(_textWidth, line.width);
        _neededWidth = std::max(_neededWidth, line.x + line.width + line.rightMargin);
    }
    for (ShapedLine& line : _lines) {
        const double room = std::max(0.0, width.value_or(_neededWidth) - line.x - line.width - line.rightMargin);
        line.x += line.align == TextAlign::Center ? room / 2 : line.align == TextAlign::Right ? room : 0;
    }
}

void Layout::addParagraph(RichText::Range paragraph, std::optional<double> wrapWidth)
{
    const TextFormat& format = _text.formatAt(paragraph.begin);
    const auto runs = _text.runs(paragraph);
    double largest = sizeOf(format);
    for (const auto run : runs)
        largest = std::max(largest, sizeOf(_text.formatAt(run.begin)));
    const double magnification = SHAPING_SIZE / largest;
    if (!wrapWidth)
        return addPiece(paragraph, paragraph, magnification, wrapWidth);
    int begin = paragraph.begin, runBegin = paragraph.begin;
    const QString& text = _text.text();
    for (int index = paragraph.begin; index < paragraph.end; ++index) {
        if (text.at(index).isSpace()) {
            runBegin = index + 1;
        } else if (index - runBegin >= LONGEST_UNBROKEN_RUN && !text.at(index).isLowSurrogate()) {
            addPiece(paragraph, {begin, index}, magnification, wrapWidth);
            begin = runBegin = index;
        }
    }
    addPiece(paragraph, {begin, paragraph.end}, magnification, wrapWidth);
}

void Layout::addPiece(RichText::Range paragraph, RichText::Range piece, double magnification,
                      std::optional<double> wrapWidth)
{
    const TextFormat& format = _text.formatAt(paragraph.begin);
    const auto runs = _text.runs(piece);
    QString shaped = _text.text().mid(piece.begin, piece.end - piece.begin);
    QList<QTextLayout::FormatRange> ranges;
    const auto addRange = [&](int begin, int end, const QTextCharFormat& look) {
        ranges.append({begin - piece.begin, end - begin, look});
    };
    const auto plain = [&](int begin) {
        QTextCharFormat look;
        look.setFont(shapingFont(_text.formatAt(begin), magnification));
        return look;
    };
    for (std::size_t i = 0; i < runs.size(); ++i) {
        // An emoji is shaped as a stand-in of its picture's width: one letter that the run's face lacks, which it
        // draws as its empty box, and joiners, one character to the shaper as the emoji is. Its picture is drawn in
        // the stand-in's place. The first run's plain letters are in the layout's own font.
        QFont standIn;
        double emptyBox = 0;
        std::map<double, QTextCharFormat> looks;
        const auto lookOf = [&](const EmojiPicture& picture) {
            if (looks.empty()) {
                standIn = shapingFont(_text.formatAt(runs[i].begin), magnification);
                standIn.setStyleStrategy(QFont::NoFontMerging);
                QFont unspaced = standIn;
                unspaced.setLetterSpacing(QFont::AbsoluteSpacing, 0);
                emptyBox = QFontMetricsF(unspaced).horizontalAdvance(STAND_IN);
            }
            const double width = picture.advance * standIn.pixelSize() / EmojiPicture::SIZE;
            auto [look, isNew] = looks.try_emplace(width);
            if (isNew) {
                QFont font = standIn;
                font.setLetterSpacing(QFont::AbsoluteSpacing, standIn.letterSpacing() + width - emptyBox);
                look->second.setFont(font);
            }
            return look->second;
        };
        int from = runs[i].begin;
        for (int index = from; hasEmojiFace() && index < runs[i].end; ++index) {
            const int end = std::min(emojiEnd(_text.text(), index), runs[i].end);
            if (end == index)
                continue;
            if (i > 0 && from < index)
                addRange(from, index, plain(from));
            // Emoji side by side take a stand-in each, so that the caret stands between them and a line breaks
            // between them.
            for (int begin = index; begin < end;) {
                const int next = std::clamp(pictureEnd(_text.text(), begin), begin + 1, end);
                auto picture = emojiPicture(_text.text().mid(begin, next - begin));
                addRange(begin, next, lookOf(*picture));
                shaped[begin - piece.begin] = STAND_IN;
                for (int filler = begin + 1; filler < next; ++filler)
                    shaped[filler - piece.begin] = FILLER;
                _pictures.push_back({begin, next, std::move(picture)});
                begin = next;
            }
            from = end;
            index = end - 1;
        }
        if (i > 0 && from < runs[i].end)
            addRange(from, runs[i].end, plain(from));
    }
    QTextLayout& shaper = _paragraphs.emplace_back(shaped, shapingFont(_text.formatAt(piece.begin), magnification));
    QTextOption option(*format.align == TextAlign::Justify && wrapWidth ? Qt::AlignJustify : Qt::AlignLeft);
    option.setTextDirection(Qt::LeftToRight);
    option.setUseDesignMetrics(true);
    option.setTabStopDistance(TAB_WIDTH * SHAPING_SIZE);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    if (!wrapWidth)
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    shaper.setTextOption(option);
    shaper.setFormats(ranges);
    shaper.setCacheEnabled(true);

    const double left =
        sane(format.leftMargin) + sane(format.blockIndent) + (*format.bullet ? BULLET_INDENT * sizeOf(format) : 0);
    shaper.beginLayout();
    for (QTextLine shaped = shaper.createLine(); shaped.isValid(); shaped = shaper.createLine()) {
        ShapedLine line{.shaped = shaped,
                        .magnification = magnification,
                        .rightMargin = sane(format.rightMargin),
                        .align = *format.align,
                        .paragraphBegin = paragraph.begin,
                        .shapedBegin = piece.begin};
        const bool first = shaped.lineNumber() == 0 && piece.begin == paragraph.begin;
        line.x = std::max(0.0, left + (first ? sane(format.indent) : 0));
        // The extra unit lets a text fit into exactly the width that was measured for it.
        const double room = wrapWidth ? (*wrapWidth - line.x - line.rightMargin) * magnification + 1 : ENDLESS;
        shaped.setLineWidth(std::clamp(room, 1.0, ENDLESS));
        line.begin = piece.begin + shaped.textStart();
        line.end = line.begin + shaped.textLength();
        line.width = shaped.horizontalAdvance() / magnification;
        if (!wrapWidth)
            line.width = std::max(line.width, shaped.cursorToX(line.end - piece.begin) / magnification);
        line.y = _lines.empty() ? 0 : _lines.back().y + _lines.back().height;
        measureHeight(line);
        _lines.push_back(std::move(line));
    }
    shaper.endLayout();
    _lines.back().endsParagraph = piece.end == paragraph.end;
}

void Layout::measureHeight(ShapedLine& line) const
{
    for (const auto run : _text.runs({line.begin, std::max(line.end, line.begin + 1)})) {
        const TextFormat& format = _text.formatAt(run.begin);
        const Face& face = faceOf(format);
        line.ascent = std::max(line.ascent, face.ascent * sizeOf(format));
        line.descent = std::max(line.descent, face.descent * sizeOf(format));
    }
    line.leading = std::max(sane(_text.formatAt(line.paragraphBegin).leading), -line.ascent);
    line.height = line.ascent + line.descent + line.leading;
}

int Layout::lineOfIndex(int index) const
{
    return std::max(0, int(std::ranges::upper_bound(_lines, index, {}, &Line::begin) - _lines.begin()) - 1);
}

int Layout::lineAtY(double y) const
{
    return std::max(0, int(std::ranges::upper_bound(_lines, y, {}, &Line::y) - _lines.begin()) - 1);
}

QRectF Layout::rangeRect(int lineIndex, int begin, int end) const
{
    const ShapedLine& line = _lines.at(lineIndex);
    const auto xOf = [&](int index) {
        return line.x +
               line.shaped.cursorToX(std::clamp(index, line.begin, line.end) - line.shapedBegin) / line.magnification;
    };
    return QRectF(QPointF(xOf(begin), line.y), QPointF(xOf(end), line.y + line.ascent + line.descent)).normalized();
}

int Layout::caretIndexAt(int lineIndex, double x) const
{
    const ShapedLine& line = _lines.at(lineIndex);
    const int index =
        line.shapedBegin + line.shaped.xToCursor(std::clamp((x - line.x) * line.magnification, 0.0, ENDLESS));
    // The end of a wrapped line is the start of the next.
    return std::min(index, line.endsParagraph ? line.end : line.end - 1);
}

int Layout::charIndexAt(QPointF point) const
{
    const int line = lineAtY(point.y());
    const int nearest = caretIndexAt(line, point.x());
    for (int index : {nearest, nearest - 1}) {
        // An emoji's place is its first character's.
        if (const auto picture = std::ranges::upper_bound(_pictures, index, {}, &Picture::end);
            picture != _pictures.end() && picture->begin <= index)
            index = picture->begin;
        if (rangeRect(line, index, index + 1).contains(point))
            return index;
    }
    return -1;
}

std::vector<Layout::Glyphs> Layout::glyphsOf(const ShapedLine& line) const
{
    std::vector<Glyphs> result;
    for (const auto run : _text.runs({line.begin, line.end})) {
        // The shaper's glyphs, but for the stand-ins of emoji, which take their pictures.
        int from = run.begin;
        for (auto picture = std::ranges::upper_bound(_pictures, run.begin, {}, &Picture::end);
             picture != _pictures.end() && picture->begin < run.end; ++picture) {
            addGlyphs(result, line, {from, std::max(from, picture->begin)});
            const TextFormat& format = _text.formatAt(picture->begin);
            const double scale = sizeOf(format) / EmojiPicture::SIZE;
            const QPointF origin(line.x + line.shaped.cursorToX(picture->begin - line.shapedBegin) / line.magnification,
                                 line.y + line.ascent);
            for (QGlyphRun glyphs : picture->picture->runs) {
                QList<QPointF> positions = glyphs.positions();
                for (QPointF& position : positions)
                    position = position * scale + origin;
                glyphs.setPositions(positions);
                glyphs.setRawFont(resized(glyphs.rawFont(), sizeOf(format)));
                result.push_back({glyphs, *format.color, true});
            }
            from = picture->end;
        }
        addGlyphs(result, line, {from, run.end});
    }
    return result;
}

void Layout::addGlyphs(std::vector<Glyphs>& glyphs, const ShapedLine& line, RichText::Range range) const
{
    if (range.end <= range.begin)
        return;
    const TextFormat& format = _text.formatAt(range.begin);
    // Stand-in glyphs of other fonts may have moved the shaper's baseline.
    const QPointF shift(line.x, line.y + line.ascent - line.shaped.ascent() / line.magnification);
    for (QGlyphRun run : line.shaped.glyphRuns(range.begin - line.shapedBegin, range.end - range.begin)) {
        QList<QPointF> positions = run.positions();
        for (QPointF& position : positions)
            position = position / line.magnification + shift;
        run.setPositions(positions);
        run.setRawFont(resized(run.rawFont(), sizeOf(format)));
        glyphs.push_back({run, *format.color});
    }
}

void Layout::paint(QPainter& painter, const ColorTransform& colors, const QRectF& area) const
{
    // A document draws a face by its outlines, of which the colour emoji face has none, so emoji go into it as
    // pictures.
    const bool printed = painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Pdf;
    // Accents and tails reach into the neighbouring lines.
    const int last = std::min(lineAtY(area.bottom()) + 1, lineCount() - 1);
    for (int i = std::max(0, lineAtY(area.top()) - 1); i <= last; ++i) {
        const ShapedLine& line = _lines[i];
        if (!line.glyphs)
            line.glyphs = glyphsOf(line);
        for (const auto& [run, color, picture] : *line.glyphs) {
            if (picture && printed) {
                paintPicture(painter, run);
            } else {
                painter.setPen(colors.apply(toQColor(color)));
                painter.drawGlyphRun({}, run);
            }
        }
        paintMarks(painter, colors, i);
    }
}

void Layout::paintPicture(QPainter& painter, const QGlyphRun& run)
{
    const QRectF box = run.boundingRect();
    // The length a unit takes on the page, whichever way the text is turned.
    const QTransform device = painter.deviceTransform();
    const double scale = std::clamp(
        std::max(std::hypot(device.m11(), device.m12()), std::hypot(device.m21(), device.m22())), 1.0, PRINTED_SCALE);
    const QSize pixels = (box.size() * scale).toSize().boundedTo({PRINTED_PIXELS, PRINTED_PIXELS});
    if (pixels.isEmpty())
        return;
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter drawn(&image);
    drawn.setRenderHint(QPainter::SmoothPixmapTransform);
    drawn.scale(pixels.width() / box.width(), pixels.height() / box.height());
    drawn.translate(-box.topLeft());
    drawn.drawGlyphRun({}, run);
    drawn.end();
    painter.drawImage(box, image);
}

void Layout::paintMarks(QPainter& painter, const ColorTransform& colors, int lineIndex) const
{
    const ShapedLine& line = _lines[lineIndex];
    const double baseline = line.y + line.ascent;
    for (const auto [begin, end] : _text.runs({line.begin, line.end})) {
        const TextFormat& format = _text.formatAt(begin);
        if (!*format.underline)
            continue;
        const QRectF box = rangeRect(lineIndex, begin, end);
        painter.fillRect(QRectF(box.left(), baseline + UNDERLINE_DROP * sizeOf(format), box.width(),
                                UNDERLINE_THICKNESS * sizeOf(format)),
                         colors.apply(toQColor(*format.color)));
    }
    if (const TextFormat& format = _text.formatAt(line.begin); *format.bullet && line.begin == line.paragraphBegin) {
        const double size = sizeOf(format);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colors.apply(toQColor(*format.color)));
        painter.drawEllipse(QPointF(line.x - BULLET_INDENT * size / 2, baseline - BULLET_RISE * size),
                            BULLET_RADIUS * size, BULLET_RADIUS * size);
    }
}

// NOLINTEND(bugprone-unchecked-optional-access)
} // namespace vistrel::text
