/*
 * Walks through the word once and takes the longest listed group at each place. With "oo" listed,
 * "boos" becomes b, oo, s; an empty word gives an empty list.
 */
#include "tools/letterPlaatje/LetterGroups.h"

namespace vistrel::letterPlaatje {

QStringList splitWord(const QString& word, const QStringList& doubles)
{
    QStringList groups;
    for (qsizetype at = 0; at < word.size();) {
        qsizetype size = 1;
        for (const qsizetype longer : {3, 2}) {
            if (at + longer <= word.size() && doubles.contains(word.mid(at, longer))) {
                size = longer;
                break;
            }
        }
        groups.append(word.mid(at, size));
        at += size;
    }
    return groups;
}

} // namespace vistrel::letterPlaatje
