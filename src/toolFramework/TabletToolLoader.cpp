/*
 * Keeps one table from tool id to factory, filled through addFactory() and read by
 * getToolWithId(), which gives an unknown id a factory for the message tool.
 */
#include "toolFramework/TabletToolLoader.h"

#include "toolFramework/TabletNoToolMessage.h"

#include <map>

namespace vistrel {

namespace {

/// Ids that use another's class, with data of their own.
constexpr std::pair<int, int> ALIASES[] = {{285, 400}, {299, 362}, {375, 295}, {405, 378}, {538, 402}};

std::map<int, TabletToolLoader::Factory>& table()
{
    // Made on first use, so it exists even for a call during static initialisation.
    static std::map<int, TabletToolLoader::Factory> tools;
    return tools;
}

} // namespace

void TabletToolLoader::addFactory(int id, Factory create)
{
    // Adding 400 also fills 285 with the same factory, replacing what 285 held.
    for (const auto& [alias, original] : ALIASES)
        if (original == id)
            table()[alias] = create;
    table()[id] = std::move(create);
}

bool TabletToolLoader::has(int id)
{
    return table().contains(id);
}

std::vector<int> TabletToolLoader::ids()
{
    std::vector<int> all;
    for (const auto& entry : table())
        all.push_back(entry.first);
    return all;
}

TabletToolLoader::Factory TabletToolLoader::getToolWithId(int id)
{
    if (has(id))
        return table().at(id);
    return []() -> Ref<ToolAppBase> { return make<TabletNoToolMessage>(); };
}

} // namespace vistrel
