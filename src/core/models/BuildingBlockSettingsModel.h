#pragma once

#include <QString>

namespace vistrel {

/// The building blocks that other code asks for by name.
namespace BuildingBlockIds {
inline constexpr int NONE = 0;
inline constexpr int LINK = 1;
inline constexpr int AUDIO = 1000;
} // namespace BuildingBlockIds

/// What a building block is made with.
struct BuildingBlockSettingsModel {
    /// The media key of its sound, if any.
    QString audioID;
};

} // namespace vistrel
