#pragma once

namespace vistrel {

/// Makes every tool and plug-in known to its registry, by calling `register<Folder>()` of each folder of src/tools
/// and src/plugins. Calls after the first do nothing.
void registerModules();

} // namespace vistrel
