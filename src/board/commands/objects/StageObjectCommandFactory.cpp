/*
 * Receives media keys and addresses, picks the command that makes the matching object and adds it
 * to the undo queue of the current document. Because the command makes its object while being
 * constructed, the object exists before the queue receives it. Bitmaps and videos then switch to
 * the arrow tool; backgrounds go straight to the canvas engine, with no command recorded here.
 */
#include "board/commands/objects/StageObjectCommandFactory.h"

#include "board/Vistrel.h"
#include "board/commands/objects/AddObjectCommands.h"
#include "board/logic/Document.h"
#include "board/logic/ToolManager.h"
#include "board/logic/UndoQueue.h"
#include "board/logic/canvas/CanvasEngine.h"
#include "board/logic/pageManager/Page.h"
#include "core/models/StageImageDataType.h"

namespace vistrel {

namespace {

// Held weakly, so this variable does not keep the factory alive; the last one constructed is the
// one found.
Weak<StageObjectCommandFactory> instance;

// The name Command is the template parameter here and hides the base class. The trailing arguments
// go to its constructor after the application and the page.
template <class Command, class... Args>
void record(Vistrel& mainApp, const Ref<Page>& page, const Args&... args)
{
    mainApp.currentDocument()->undoQueue()->addCommand(make<Command>(mainApp, page, args...));
}

} // namespace

StageObjectCommandFactory::StageObjectCommandFactory(Vistrel& mainApp) : _mainApp(mainApp)
{
    instance = this;
}

Ref<IStageObjectCommandFactory> StageObjectCommandFactory::getInstance()
{
    return instance;
}

void StageObjectCommandFactory::createIllustrationCommandFrom(const QString& key, double scale, const QString& fileType,
                                                              int buildingBlockID,
                                                              const BuildingBlockSettingsModel& settings,
                                                              const QString& url)
{
    // The type is compared exactly, so "PNG" or "jpeg" matches no branch and nothing is made. An
    // SVG is found by its address, a swf by its key, and a bitmap gets both.
    if (fileType == "svg")
        record<CommandSVG>(_mainApp, _mainApp.currentPage(), url, scale, buildingBlockID, settings);
    else if (fileType == "swf")
        record<CommandGraphic>(_mainApp, _mainApp.currentPage(), key, scale, buildingBlockID, settings);
    else if (fileType == "png" || fileType == "jpg")
        createBitmapCommandFrom(key, scale, {}, buildingBlockID, settings, url);
}

void StageObjectCommandFactory::createBitmapCommandFrom(const QString& key, double scale, const Ref<IPage>& page,
                                                        int buildingBlockID, const BuildingBlockSettingsModel& settings,
                                                        const QString& url)
{
    const StageImageDataType image{.scaleX = scale,
                                   .scaleY = scale,
                                   .predefinedStyle = FrameStyles::NOBORDER,
                                   .url = url,
                                   .key = key,
                                   .loadFromOnline = true};
    const auto wanted = page.as<Page>();
    // The given page is used only if it is a Page with a layer, since the command puts its object
    // there; a null page, as the illustration path passes, falls back to the current one.
    record<CommandBitmapImage>(_mainApp, wanted && wanted->smartObjectsLayer() ? wanted : _mainApp.currentPage(), image,
                               buildingBlockID, settings);
    _mainApp.myToolManager->setActiveToolTo(ToolManager::TOOLARROW);
}

void StageObjectCommandFactory::createVideoCommandFrom(const QString& url, const QString& id)
{
    record<CommandYouTube>(_mainApp, _mainApp.currentPage(), url, id);
    _mainApp.myToolManager->setActiveToolTo(ToolManager::TOOLARROW);
}

void StageObjectCommandFactory::createBackgroundFrom(const QString& keySmall, const QString& keyLarge,
                                                     bool kantlijnVisible, const QString& writeDirection)
{
    _mainApp.myCanvasEngine->changeCanvasToBackground(
        {.keySmall = keySmall, .keyLarge = keyLarge, .sideLine = kantlijnVisible, .writingDirection = writeDirection});
}

} // namespace vistrel
