#pragma once

namespace vistrel {

/// What a plug-in is: a window of the main menu, or a source in the image or the video browser.
enum class PluginTypes { WINDOW, MEDIABROWSERIMAGE, MEDIABROWSERVIDEO };

} // namespace vistrel
