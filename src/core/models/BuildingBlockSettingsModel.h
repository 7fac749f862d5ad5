#pragma once

#include <QString>

namespace vistrel {

/// The building blocks that other code asks for by name.
namespace BuildingBlockIds {
inline constexpr int NONE = 0;
inline constexpr int LINK = 1;
inline constexpr int AUDIO = 1000;
/// These are also the ids of the tools that do the same by themselves.
inline constexpr int QUESTION_COVER = 377, COVER = 468, CHECK_MARK = 388, CROSS = 408;
inline constexpr int RIGHT = 406, RIGHT_WITH_SOUND = 403, WRONG = 407, WRONG_WITH_SOUND = 404;
} // namespace BuildingBlockIds

/// What a building block is made with.
struct BuildingBlockSettingsModel {
    /// The media key of its sound, if any.
    QString audioID;
};

} // namespace vistrel
