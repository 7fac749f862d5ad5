#pragma once

#include <QString>

namespace vistrel {

/// Places the default sound picture, which plays that medium when it is tapped, as an undo step.
void placeSoundIllustration(const QString& audioID);

} // namespace vistrel
