/*
 * Cuts a word at its parentheses in one pass, each round taking one marked or plain part.
 */
#include "tools/soundboard/SoundboardWord.h"

namespace vistrel {

std::vector<WordPart> cutWord(const QString& word)
{
    std::vector<WordPart> parts;
    qsizetype at = 0;
    while (at < word.size()) {
        if (word.at(at) == '(') {
            // The first ) closes the part, so (a(b)c gives a(b marked and then c plain.
            const qsizetype close = word.indexOf(')', at + 1);
            const qsizetype end = close < 0 ? word.size() : close;
            parts.push_back({word.mid(at + 1, end - at - 1), true});
            at = close < 0 ? word.size() : close + 1;
        } else {
            // The character here is not a (, so the part is at least one long and the loop moves
            // on.
            const qsizetype open = word.indexOf('(', at);
            const qsizetype end = open < 0 ? word.size() : open;
            parts.push_back({word.mid(at, end - at), false});
            at = end;
        }
    }
    if (parts.empty())
        parts.push_back({});
    return parts;
}

} // namespace vistrel
