/*
 * Creates the tool object on the page's layer and renders it centred at once, with its file if
 * there is one.
 */
#include "board/tools/CommandToolAdd.h"

#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/tools/StageObjectTool.h"

namespace vistrel {

CommandToolAdd::CommandToolAdd(Vistrel& mainApp, const Ref<Page>& page, int id, bool saveStateEnabled, bool locked,
                               const Ref<FileDataModel>& file)
    : CreatingCommand(make<StageObjectTool>(mainApp, page->smartObjectsLayer(), id, saveStateEnabled, locked))
{
    reference().as<StageObjectTool>()->render(true, file);
}

void CommandToolAdd::revert()
{
    // The tool is closed while its object is still in place, before the base class reverts the
    // creation.
    reference()->closeTool();
    CreatingCommand::revert();
}

} // namespace vistrel
