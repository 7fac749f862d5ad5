#pragma once

namespace vistrel {

/// What the user chooses, captures or uploads from this device.
enum class LocalDataTypes { IMAGE, IMAGECAPTURE, AUDIO, IMPORT };

} // namespace vistrel
