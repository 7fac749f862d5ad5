/*
 * Shows an online video inside a coloured border. The constructor draws the border, and render()
 * adds the player, for which _videoId must be set by then; loadXML() therefore reads the
 * attributes first and calls render() itself. Saving writes the same url and videoId back.
 */
#include "board/stageObjects/StageObjectYoutube.h"

#include "board/Vistrel.h"
#include "board/stageObjects/support/ElementWriter.h"
#include "core/interfaces/media/IVideoBridge.h"
#include "core/style/BaseStyles.h"
#include "platform/data/Xml.h"
#include "widgets/ui/video/ZdYoutubeLoader.h"

namespace vistrel {

namespace {

constexpr double BORDER = 16;
// The player ends at 656 by 376, and the border around it, 16 further, measures 672 by 392.
constexpr QRectF PLAYER_AREA(BORDER, BORDER, 640, 360);

} // namespace

StageObjectYoutube::StageObjectYoutube(Vistrel& mainApp, const Ref<SmartObjectsLayer>& layer, const QString& url,
                                       const QString& videoId)
    : StageObjectExtended(mainApp, layer, StageObjectTypes::VIDEO_OBJECT), _url(url), _videoId(videoId)
{
    Graphics& border = _holder->graphics();
    border.beginFill(BaseStyles::colorBlue);
    border.drawRoundRect(0, 0, PLAYER_AREA.right() + BORDER, PLAYER_AREA.bottom() + BORDER, BORDER);
    border.endFill();
    // A black ground for the area that the player will cover, visible until render() has added it.
    border.fillRect(PLAYER_AREA, 0x000000);
}

void StageObjectYoutube::render(bool centerOnStage)
{
    _player = _holder->addChild(make<ZdYoutubeLoader>({.toolsBridge = mainApp.myToolsManager.as<IVideoBridge>(),
                                                       .videoID = _videoId,
                                                       .width = PLAYER_AREA.width(),
                                                       .height = PLAYER_AREA.height()}));
    _player->setPosition(PLAYER_AREA.topLeft());
    addToLayer();
    if (centerOnStage)
        mainApp.centerObjectOnStage(this);
    // Uses what readDecorations() noted, now that the player is in place.
    attachDecorations();
    communicateThatImChanged();
}

Ref<StageObject> StageObjectYoutube::loadXML(const Xml& element, bool)
{
    readDecorations(element);
    readPlacement(element);
    _url = element.attribute("url");
    _videoId = element.attribute("videoId");
    // Without centering, which would undo the placement just read.
    render(false);
    return this;
}

void StageObjectYoutube::activateListeners(bool state)
{
    StageObjectExtended::activateListeners(state);
    // Before render() there is no player to pass the state on to.
    if (_player)
        _player->activateListeners(state);
}

QString StageObjectYoutube::getSaveXMLInternal(int zOrder, int, bool)
{
    ElementWriter element = startElement();
    element.addPlacement(*this).add("order", zOrder).add("alpha", Alpha()).add("buildingBlock", buildingBlockID());
    return element.add("url", _url).add("videoId", _videoId).finish(buildingBlockSettingsElement());
}

void StageObjectYoutube::destroy()
{
    StageObjectExtended::destroy();
    destroyAndReset(_player);
}

} // namespace vistrel
