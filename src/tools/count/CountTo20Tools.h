#pragma once

#include "tools/count/countTo20Core/CountTo20BaseClass.h"

namespace vistrel {

/// Counting sweets.
class CountTo20CandyDocClass_323 final : public CountTo20BaseClass {
public:
    CountTo20CandyDocClass_323();
};

/// Counting sweets from the Saint Nicholas sack.
class CountTo20SinterklaasDocClass_440 final : public CountTo20BaseClass {
public:
    CountTo20SinterklaasDocClass_440();
};

/// Counting the baubles and canes on a Christmas tree.
class CountTo20ChristmasDocClass_456 final : public CountTo20BaseClass {
public:
    CountTo20ChristmasDocClass_456();
    void destroy() override;

protected:
    void addBackground() override;

private:
    Ref<Sprite> _tree;
};

} // namespace vistrel
