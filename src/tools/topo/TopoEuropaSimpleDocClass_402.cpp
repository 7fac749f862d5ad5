/*
 * Adds a map picture to the tool, hands it to a label controller and puts one checkbox in the menu
 * that switches the region names through that controller.
 */
#include "tools/topo/TopoEuropaSimpleDocClass_402.h"

#include "toolFramework/TabletToolLoader.h"
#include "tools/topo/topoLabelController.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/layout/XRow.h"

namespace vistrel {

void registerTopo()
{
    TabletToolLoader::add<TopoEuropaSimpleDocClass_402>(402);
}

TopoEuropaSimpleDocClass_402::TopoEuropaSimpleDocClass_402()
{
    _languageType = QStringLiteral("xml");
}

void TopoEuropaSimpleDocClass_402::appInit()
{
    // A second call would build everything again, so _labels serves as the sign that the tool is
    // built.
    if (!_app || _labels)
        return;
    _picture = _app->addChild(assetLibrary->instanceClip("topoEuropaSimple_content"));
    _picture->setName("topoEuropaSimple_content");
    _labels = make<topoLabelController>(assetLibrary, _picture, config, lang);
    _row = _menu->addChild(make<XRow>(0, 4));
    _box = _row->addMC(make<ZdCheckbox>(
        lang->get("countryVisible"),
        Callback<void()>{this, [this] { _labels->toggleLabels(topoLabelController::REGIONS, _box->checked()); }}));
    _box->setName("countryVisible");
    _box->setTextWidth(300);
    _row->positionObjects();
}

void TopoEuropaSimpleDocClass_402::destroy()
{
    // Each member is emptied as it is released, so a repeated call skips it. The box goes before
    // the labels, which its callback uses.
    if (_box)
        std::exchange(_box, {})->destroy();
    if (_row)
        std::exchange(_row, {})->destroy();
    if (_picture)
        std::exchange(_picture, {})->removeChildren();
    if (_labels)
        std::exchange(_labels, {})->destroy();
    ToolAppBase::destroy();
}

} // namespace vistrel
