#include "tools/geld/MoneyTools.h"

#include "toolFramework/TabletToolLoader.h"

namespace vistrel {

void registerGeld()
{
    TabletToolLoader::add<GeldAppDocClass_293>(293);
}

GeldAppDocClass_293::GeldAppDocClass_293() : MoneyKit({.scene = "geldApp_vistrel_content", .gap = 10, .coinInset = 30})
{}

void GeldAppDocClass_293::setupTool()
{
    addRegister({600, 40});
    addMenuButton("opnieuw", 100, {this, &MoneyKit::clearCounter});
    writeText("toonbankTitle", lang->get("toonBank"));
    writeText("portemonneeTitle", lang->get("portemonnee"));
    calcMoneyOnStage();
}

} // namespace vistrel
