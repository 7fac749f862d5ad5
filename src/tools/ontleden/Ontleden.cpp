/*
 * Registers the primary and secondary parsing tools with the loader, keyed by tool number.
 */
#include "toolFramework/TabletToolLoader.h"
#include "tools/ontleden/ParsingTool.h"

namespace vistrel {

void registerOntleden()
{
    TabletToolLoader::add<ontleden::OntledenPODocClass_573>(573);
    TabletToolLoader::add<ontleden::OntledenVODocClass_571>(571);
}

} // namespace vistrel
