#pragma once

#include "toolFramework/objectTypes/serieren/SerierenBaseClass.h"

// The six picture-ordering tools: each orders its cards by one quality and differs from the others only in its series.
namespace vistrel {

/// Big to small.
class GrootKleinDocClass_317 final : public SerierenBaseClass {
public:
    GrootKleinDocClass_317();
};

/// Wide to narrow.
class BreedNaarSmalDocClass_319 final : public SerierenBaseClass {
public:
    BreedNaarSmalDocClass_319();
};

/// Full to empty.
class VolNaarLeegDocClass_320 final : public SerierenBaseClass {
public:
    VolNaarLeegDocClass_320();
};

/// Light to dark.
class LichtDonkerDocClass_321 final : public SerierenBaseClass {
public:
    LichtDonkerDocClass_321();
};

/// Long to short.
class LangKortDocClass_322 final : public SerierenBaseClass {
public:
    LangKortDocClass_322();
};

/// Many to few.
class VeelNaarWeinigDocClass_455 final : public SerierenBaseClass {
public:
    VeelNaarWeinigDocClass_455();
};

} // namespace vistrel
