#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace vistrel::services {

struct SoundInfo {
    std::string type;
    std::chrono::milliseconds length;
};

/// The media type and length of a WAV or MP3 file; nothing for anything else.
std::optional<SoundInfo> examineSound(std::string_view bytes);

} // namespace vistrel::services
