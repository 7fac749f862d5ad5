/*
 * Lets GoogleTest print a word in failure messages, such as "kat" x3.
 */
#pragma once

#include "tools/woordenwolk/WordTally.h"

#include <ostream>

namespace vistrel {

inline void PrintTo(const WordTally::Word& word, std::ostream* out)
{
    *out << '"' << word.text.toStdString() << "\" x" << word.count;
}

} // namespace vistrel
