#pragma once

#include "tools/count/freeCount/FreeCountBaseClass.h"

namespace vistrel {

/// Counting sweets freely.
class SnoepTellenVrijDocClass_428 final : public FreeCountBaseClass {
public:
    SnoepTellenVrijDocClass_428();
};

/// Counting sea animals freely.
class TellenZeedierenVrijDocClass_429 final : public FreeCountBaseClass {
public:
    TellenZeedierenVrijDocClass_429();
};

} // namespace vistrel
