/*
 * Builds number ranges and random picks as new vectors.
 */
#include "core/util/data/ArrayUtil.h"

#include <numeric>

namespace vistrel::ArrayUtil {

std::vector<int> generateNumberArray(int size, int start)
{
    std::vector<int> numbers(std::max(0, size - start));
    std::iota(numbers.begin(), numbers.end(), start);
    return numbers;
}

std::vector<int> randomArrayItems(std::vector<int> pool, int excluded, int count)
{
    std::erase(pool, excluded);
    pool = shuffleArray(std::move(pool));
    // The exclusion may leave fewer entries than asked for, and growing the list would append
    // zeros.
    pool.resize(std::clamp(count, 0, int(pool.size())));
    return pool;
}

} // namespace vistrel::ArrayUtil
