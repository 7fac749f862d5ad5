/*
 * Keeps a factory for each plug-in id and calls the one that a path names.
 */
#include "toolFramework/plugins/PluginRegistry.h"

namespace vistrel {

namespace {

std::map<QString, Ref<IPlugin> (*)()> factories;

} // namespace

void PluginRegistry::add(const QString& id, Ref<IPlugin> (*create)())
{
    factories[id] = create;
}

Ref<IPlugin> PluginRegistry::create(const QString& pluginPath)
{
    // The query goes first: "a/b?c/d" gives "b".
    const auto found = factories.find(pluginPath.section('?', 0, 0).section('/', -1));
    return found == factories.end() ? nullptr : found->second();
}

} // namespace vistrel
