#pragma once

#include <cstddef>

namespace vistrel::services {

/// Gives `count` back from what `key` holds, and forgets the key once it holds nothing, so that sources and owners
/// that are gone leave no entry behind.
template <typename Map>
void giveBack(Map& held, const typename Map::key_type& key, std::size_t count)
{
    const auto found = held.find(key);
    if (found == held.end())
        return;
    found->second -= count;
    if (found->second == 0)
        held.erase(found);
}

} // namespace vistrel::services
