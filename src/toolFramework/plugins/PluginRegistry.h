#pragma once

#include "toolFramework/plugins/IPlugin.h"

namespace vistrel {

/// The plug-ins that are linked into the program. A configuration only chooses among them: no code is ever loaded.
class PluginRegistry {
public:
    /// For a folder's register function. The id is that of its plugin.json.
    template <class Plugin>
    static void add(const QString& id)
    {
        add(id, []() -> Ref<IPlugin> { return make<Plugin>(); });
    }
    static void add(const QString& id, Ref<IPlugin> (*create)());
    /// The plug-in whose id ends the path; empty if there is none.
    static Ref<IPlugin> create(const QString& pluginPath);
};

} // namespace vistrel
