#pragma once

#include "platform/time/Clock.h"

#include <algorithm>
#include <vector>

/// Shuffling and picking for exercises.
namespace vistrel::ArrayUtil {

template <class Item, class List>
bool in_array(const Item& item, const List& list)
{
    return std::find(std::begin(list), std::end(list), item) != std::end(list);
}

/// A copy in which every order is equally likely.
template <class List>
[[nodiscard]] List shuffleArray(List list)
{
    const auto begin = std::begin(list);
    const int count = int(std::size(list));
    for (int index = 0; index < count; ++index) {
        const auto drawn = begin + Random::between(index, count - 1);
        std::rotate(begin + index, drawn, drawn + 1);
    }
    return list;
}

/// The numbers from `start` up to, but without, `size`.
std::vector<int> generateNumberArray(int size, int start = 0);
/// Draws `count` entries other than the excluded one, or as many as there are.
std::vector<int> randomArrayItems(std::vector<int> pool, int excluded, int count);

/// Copies a run of entries into the target, which grows as needed. Beyond the source's end they are default values.
template <class T>
void copy(const std::vector<T>& source, std::vector<T>& target, std::size_t from, std::size_t to, std::size_t count)
{
    target.resize(std::max(target.size(), to + count));
    for (std::size_t index = 0; index < count; ++index)
        target[to + index] = from + index < source.size() ? source[from + index] : T();
}

template <class Collection>
auto toArray(const Collection& collection)
{
    return std::vector(std::begin(collection), std::end(collection));
}

} // namespace vistrel::ArrayUtil
