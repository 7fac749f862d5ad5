#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

class TextField;

/// Lays a text field out again as one field per word, so that a view can treat the words of a text one by one: colour,
/// underline, hide or cover each. A word is a run of characters between white space; one that the field wraps is cut
/// where its line ends. Each word's field has the word's text and formats and stands where the word stands, on the
/// same baseline, in the source field's coordinates. Put the result beside the source, at its position. Characters
/// that are to stand apart, as punctuation after a word, may be named: each gets a field of its own.
class WordSplitter final : public Sprite {
public:
    struct Word {
        /// The word's characters in the source, from `begin` up to `end`.
        int begin = 0;
        int end = 0;
        Ref<TextField> field;
    };

    explicit WordSplitter(const TextField& source, QStringView apart = {});

    /// In the order of the text.
    const std::vector<Word>& words() const { return _words; }
    /// The word whose field this is, if any.
    const Word* wordOf(const DisplayObject& field) const;

    void destroy() override;

private:
    void addWord(const TextField& source, int begin, int end);

    std::vector<Word> _words;
};

} // namespace vistrel
