#pragma once

#include "toolFramework/ToolAppBase.h"

namespace vistrel {

/// The tools that are linked into the program, by id. Each folder of src/tools adds its own.
class TabletToolLoader {
public:
    using Factory = std::function<Ref<ToolAppBase>()>;

    /// The arguments go to the constructor: variants of a tool are declarations over one class.
    template <class Tool, class... Arguments>
    static void add(int id, Arguments... arguments)
    {
        addFactory(id, [=]() -> Ref<ToolAppBase> { return make<Tool>(arguments...); });
    }
    static void addFactory(int id, Factory create);

    static bool has(int id);
    /// Every id that has(), in rising order.
    static std::vector<int> ids();
    /// For an id that it does not have, makes the tool that says so.
    static Factory getToolWithId(int id);
};

} // namespace vistrel
