#pragma once

#include <QString>

#include <vector>

namespace vistrel {

/// One piece of a tile's word: the parts between parentheses are marked, and shown underlined without them.
struct WordPart {
    QString text;
    bool marked = false;
    bool operator==(const WordPart&) const = default;
};

/// Cuts a word such as "ta(x)i" into its parts, left to right. A "(" without ")" marks the rest of the word; an empty
/// word is one empty part.
std::vector<WordPart> cutWord(const QString& word);

} // namespace vistrel
