#pragma once

#include "widgets/draw/DrawFractions.h"

#include <vector>

/// How a fraction becomes a picture of wholes: 7 filled parts of 4 are a full whole and one of 3 parts in 4.
namespace vistrel::FractionWholes {

/// The number of wholes, the last of which may be partly filled: none when either number is 0 or less. With
/// `emptyWhole`, as on the pizza, exactly 0 filled parts give one empty whole.
int count(int filled, int parts, bool emptyWhole = false);

/// Whole `index`, counted from 0, of `count()`.
FractionParts at(int filled, int parts, int index);

/// The first wholes, at most `limit` of them.
std::vector<FractionParts> list(int filled, int parts, bool emptyWhole, int limit);

/// A whole of at most `maxParts` parts, with about its share of full ones, for a picture that cannot show
/// more. A whole with some full parts keeps some, and one with some empty parts keeps some.
FractionParts seen(FractionParts whole, int maxParts);

} // namespace vistrel::FractionWholes
