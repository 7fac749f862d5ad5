/*
 * Constructs the page objects for drawings, texts, images and videos and hands each to
 * CreatingCommand, which handles undo and redo from then on. The object is made in the base
 * initialiser with the layer of the given page, so the page must not be null. Steps that need the
 * finished object, such as rendering or focusing, follow in the constructor body.
 */
#include "board/commands/objects/AddObjectCommands.h"

#include "board/logic/pageManager/Page.h"
#include "board/stageObjects/Illustrations.h"
#include "board/stageObjects/StageObjectBitmap.h"
#include "board/stageObjects/StageObjectDrawPath.h"
#include "board/stageObjects/StageObjectText.h"
#include "board/stageObjects/StageObjectYoutube.h"

namespace vistrel {

CommandDrawPath::CommandDrawPath(Vistrel& mainApp, const Ref<Page>& page, const Ref<DrawingModel>& model)
    : CreatingCommand(make<StageObjectDrawPath>(mainApp, page->smartObjectsLayer(), model))
{}

Ref<StageObjectDrawPath> CommandDrawPath::getDrawPath() const
{
    // The constructor stored exactly this type, so the cast fits. Release drops the reference, so
    // ask before then.
    return reference().as<StageObjectDrawPath>();
}

CommandText::CommandText(Vistrel& mainApp, const Ref<Page>& page, double posX, double posY)
    : CreatingCommand(make<StageObjectText>(mainApp, page->smartObjectsLayer(), posX, posY, true))
{
    // The base has stored the object by now, so it can be reached through the reference.
    textObjectReference()->focusIn();
}

Ref<StageObjectText> CommandText::textObjectReference() const
{
    return reference().as<StageObjectText>();
}

// A bitmap gets no render call here, unlike the SVG, graphic and video commands.
CommandBitmapImage::CommandBitmapImage(Vistrel& mainApp, const Ref<Page>& page, const StageImageDataType& record,
                                       int buildingBlockID, const BuildingBlockSettingsModel& settings)
    : CreatingCommand(
          make<StageObjectBitmap>(mainApp, page->smartObjectsLayer(), record, nullptr, buildingBlockID, settings))
{}

CommandSVG::CommandSVG(Vistrel& mainApp, const Ref<Page>& page, const QString& address, double scale,
                       int buildingBlockID, const BuildingBlockSettingsModel& settings)
    : CreatingCommand(
          make<StageObjectSVG>(mainApp, page->smartObjectsLayer(), address, scale, nullptr, buildingBlockID, settings))
{
    reference().as<StageObjectSVG>()->render();
}

CommandGraphic::CommandGraphic(Vistrel& mainApp, const Ref<Page>& page, const QString& key, double scale,
                               int buildingBlockID, const BuildingBlockSettingsModel& settings)
    : CreatingCommand(
          make<StageObjectGraphic>(mainApp, page->smartObjectsLayer(), key, scale, nullptr, buildingBlockID, settings))
{
    reference().as<StageObjectGraphic>()->render();
}

CommandYouTube::CommandYouTube(Vistrel& mainApp, const Ref<Page>& page, const QString& address, const QString& videoId)
    : CreatingCommand(make<StageObjectYoutube>(mainApp, page->smartObjectsLayer(), address, videoId))
{
    reference().as<StageObjectYoutube>()->render(true);
}

} // namespace vistrel
