/*
 * Walks once through the source text, cutting it into words at white space, at line ends and
 * around the characters named as apart. Each piece goes to addWord(), which builds a field for it,
 * copies the formats and places it on the source's baseline. The source is measured only during
 * construction, so later changes to it do not reach the words.
 */
#include "core/util/text/WordSplitter.h"

#include "platform/text/TextField.h"

namespace vistrel {

namespace {

/// A word field is one line by itself: the paragraph's spacing, margins and alignment would only move it.
constexpr TextFormat SINGLE_LINE{.align = TextAlign::Left,
                                 .leftMargin = 0,
                                 .rightMargin = 0,
                                 .indent = 0,
                                 .leading = 0,
                                 .blockIndent = 0,
                                 .bullet = false};

} // namespace

WordSplitter::WordSplitter(const TextField& source, QStringView apart)
{
    const QString text = source.text();
    int begin = -1;
    int line = -1;
    // Runs one step past the last character; that step counts as blank and closes a word that
    // reaches the end of the text.
    for (int index = 0; index <= text.size(); ++index) {
        const bool blank = index == text.size() || text[index].isSpace();
        const bool alone = !blank && apart.contains(text[index]);
        // A blank keeps the current line, so the source is never asked for the line of the
        // position past its end.
        const int lineOfChar = blank ? line : source.getLineIndexOfChar(index);
        // The open word is closed before the character itself is handled, as that character may
        // stand alone or begin the next word. With "," apart, "ja, nee" gives the ranges 0 to 2, 2
        // to 3 and 4 to 7.
        if (begin >= 0 && (blank || alone || lineOfChar != line)) {
            addWord(source, begin, index);
            begin = -1;
        }
        if (alone) {
            addWord(source, index, index + 1);
        } else if (!blank && begin < 0) {
            begin = index;
            line = lineOfChar;
        }
    }
}

void WordSplitter::addWord(const TextField& source, int begin, int end)
{
    const auto first = source.getCharBoundaries(begin);
    // A word whose first character has no boundaries gets no field and is left out of words().
    if (!first)
        return;
    const auto field = make<TextField>(TextField::Options{.text = source.text().mid(begin, end - begin),
                                                          .format = source.defaultTextFormat().with(SINGLE_LINE),
                                                          .autoSize = AutoSize::Left});
    // Runs of one format at a time, each character's own.
    for (int run = begin; run < end;) {
        // Formats are compared after the paragraph settings are levelled, so a difference in those
        // alone does not start a new run.
        const TextFormat format = source.getTextFormat(run).with(SINGLE_LINE);
        int runEnd = run + 1;
        while (runEnd < end && source.getTextFormat(runEnd).with(SINGLE_LINE) == format)
            ++runEnd;
        field->setTextFormat(format, run - begin, runEnd - begin);
        run = runEnd;
    }
    // Line tops would not do, as a small word on a line with larger letters has a smaller ascent.
    // With a top of 20 and a line ascent of 12 the baseline is 32; a word with ascent 10 then has
    // its text start at 22.
    const double baseline = first->top() + source.getLineMetrics(source.getLineIndexOfChar(begin)).ascent;
    field->setPosition(first->left() - TextField::GUTTER,
                       baseline - field->getLineMetrics(0).ascent - TextField::GUTTER);
    addChild(field);
    _words.push_back({.begin = begin, .end = end, .field = field});
}

const WordSplitter::Word* WordSplitter::wordOf(const DisplayObject& field) const
{
    // The result points into _words, so it must not be used after destroy().
    const auto found = std::ranges::find_if(_words, [&](const Word& word) { return word.field.get() == &field; });
    return found == _words.end() ? nullptr : &*found;
}

void WordSplitter::destroy()
{
    _words.clear();
    removeChildren();
    Sprite::destroy();
}

} // namespace vistrel
