#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

class AssetLibraryLoader;

/// One line of the result list: the word in green and, for a wrong answer, the word as answered in red, with a tick
/// or a cross.
class ResultRow final : public Sprite {
public:
    ResultRow(AssetLibraryLoader& library, const QString& word, const QString& answered, bool right);
};

} // namespace vistrel
