/*
 * Fills the shared media window for illustrations, sounds and page backgrounds. A clicked item
 * arrives as JSON. In the first two windows it either answers the pending request or goes onto the
 * page, after which the arrow tool is selected. Backgrounds go to the command factory without
 * looking at a request, together with the state of two paper options. Those options also act
 * directly on the canvas when the user changes them.
 */
#include "board/view/mediaBrowser/LibraryWindows.h"

#include "board/Vistrel.h"
#include "board/commands/objects/StageObjectCommandFactory.h"
#include "board/logic/canvas/CanvasEngine.h"
#include "board/media/MediaController.h"
#include "board/view/mediaBrowser/SoundPlacement.h"
#include "board/view/mediaBrowser/tabs/OwnMediaTabs.h"
#include "core/config/Config.h"
#include "core/config/UserConfig.h"
#include "core/models/SelectMediaModel.h"
#include "platform/data/Values.h"
#include "widgets/audio/SoundController.h"
#include "widgets/ui/buttons/IconButtons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/menus/ZdSlideMenu.h"
#include "widgets/ui/tiles/ZdMediaGridTileAudio.h"

namespace vistrel {

namespace {

constexpr double PER_MILLE = 1000;
constexpr double PAPER_OPTIONS_HEIGHT = 27;
/// The first categories of each level hold writing paper.
constexpr int PAPER_CATEGORIES = 2;

bool isBitmapType(const QString& type)
{
    return type == "png" || type == "jpg";
}

// The type picks the field that gets the key, and the fallback fills the image key if that is
// still empty. A "png" with key A sets imageKey to A and ignores the fallback, while an "svg" with
// key A and fallback B sets svgKey to A and imageKey to B.
void setIllustration(SelectMediaModel& request, const QString& type, const QString& key, const QString& fallbackKey)
{
    (type == "swf" ? request.swfKey : isBitmapType(type) ? request.imageKey : request.svgKey) = key;
    if (request.imageKey.isEmpty())
        request.imageKey = fallbackKey;
}

// The scale arrives in thousandths, so 1500 becomes 1.5. A sound without an illustration key gets
// the standard picture with its own type and scale.
SoundIllustration illustrationOf(const QJsonObject& sound)
{
    if (!sound.contains("illustration_item_key"))
        return SoundIllustration::standard();
    return {.key = toText(sound["illustration_item_key"]),
            .type = toText(sound["illustration_item_type"]),
            .scale = toNumber(sound["illustration_item_scale"]) / PER_MILLE};
}

} // namespace

MediaBrowserWindowIllustrations::MediaBrowserWindowIllustrations(Vistrel& mainApp, const Ref<ZdBarItem>& menuButton)
    : MediaBrowserWindowBaseExtended(mainApp, menuButton, {"mcIconIllustrations", "illustraties_en_symbolen"},
                                     "ILLUSTRATIONS")
{}

void MediaBrowserWindowIllustrations::itemClicked(const QJsonObject& item)
{
    const QString type = toText(item["type"]), key = toText(item["key"]);
    // Taking the request empties it in the window, so closing afterwards does not report a failure
    // for a request that is being answered.
    if (const auto request = takeRequest()) {
        setIllustration(*request, type, key, toText(item["fallback_key"]));
        request->title = toText(item["title"]);
        // Without an image key there is no picture to hand over yet, so the loader has to supply
        // one before the request is answered. The same holds if the caller asked for a bitmap.
        return answer(request, request->imageKey.isEmpty() || request->returnBitmap);
    }
    selectArrow();
    const QString address = Config::setting("DIRECTORIES", "ILLUSTRATIONASSETS") + toText(item["id"]) +
                            Config::setting("CONSTANTS", "FILEEND") + type;
    // A type other than "swf", "png" or "jpg" is passed on as "svg", the same default that
    // setIllustration uses.
    StageObjectCommandFactory::getInstance()->createIllustrationCommandFrom(
        key, toNumber(item["scale"]) / PER_MILLE, type == "swf" || isBitmapType(type) ? type : "svg", 0, {}, address);
}

MediaBrowserWindowAudio::MediaBrowserWindowAudio(Vistrel& mainApp, const Ref<ZdBarItem>& menuButton)
    : MediaBrowserWindowBaseExtended(mainApp, menuButton, {"mcIconAudio", "audio"}, "AUDIO"),
      _withIllustration(make<ZdCheckbox>(Config::text("audioWithImage")))
{
    _withIllustration->setSelected(true);
    _withIllustration->setY(4);
    topRow->addMCbegin(_withIllustration, {.extraOffset = 10});
}

// The user's own sounds become the first category. Their tab is registered before the base class
// receives the list, so tabOf can already find it if a category is chosen during that call.
void MediaBrowserWindowAudio::categoriesLoaded(std::vector<Ref<Category>> categories)
{
    const auto ownSounds = make<MediaBrowserPluginAudioPicker>(*this);
    addTab(ownSounds);
    categories.insert(categories.begin(), ownSounds->category());
    MediaBrowserWindowBaseExtended::categoriesLoaded(std::move(categories));
}

void MediaBrowserWindowAudio::onSlideMenuCategoryChange(const Ref<Category>& category)
{
    // The choice belongs to library sounds, so it is hidden for categories that a tab serves. Its
    // tick is kept meanwhile.
    _withIllustration->setVisible(!tabOf(category));
    MediaBrowserWindowBaseExtended::onSlideMenuCategoryChange(category);
}

Ref<DisplayObject> MediaBrowserWindowAudio::makeTile(const QJsonObject& item, TileOptions options)
{
    // Shows the picture that itemClicked would place for such a sound. The key is encoded because
    // it becomes part of a query string.
    if (!item.contains("illustration_item_key"))
        options.imageUrl = Config::dataURL("/image/get") + "?user_id=" + QString::number(UserConfig::userID) +
                           "&key=" + encodeURIComponent(SoundIllustration::standard().key) +
                           (Config::is4kMode() ? "&size=thumblarge" : "&size=thumb");
    return make<ZdMediaGridTileAudio>({.tile = options,
                                       .icons = &mainApp,
                                       .soundID = toText(item["id"]),
                                       .soundDuration = toNumber(item["length"]),
                                       .soundController = mainApp.soundController});
}

void MediaBrowserWindowAudio::itemClicked(const QJsonObject& item)
{
    // Both outcomes need the media key, so the sound is registered before it is known whether a
    // request is waiting.
    const QString soundKey = mainApp.myMediaController->addMedia(toText(item["id"]));
    const SoundIllustration illustration = illustrationOf(item);
    if (const auto request = takeRequest()) {
        setIllustration(*request, illustration.type, illustration.key, toText(item["illustration_item_fallback_key"]));
        request->title = toText(item["title"]);
        // The request gets the illustration even if the box is not ticked. The tick travels along
        // as a separate flag, for the receiver to weigh.
        request->audioWithIllustrationChecked = _withIllustration->selected();
        request->audioKey = soundKey;
        return answer(request, request->returnBitmap);
    }
    (_withIllustration->selected() ? illustration : SoundIllustration::standard()).place(soundKey);
    selectArrow();
}

void MediaBrowserWindowAudio::activateListeners(bool state)
{
    MediaBrowserWindowBaseExtended::activateListeners(state);
    // Runs for either state, so previews are stopped and their memory dropped at opening as well
    // as at closing.
    mainApp.soundController->stopAllAndDumpMemoryInGroup(ZdMediaGridTileAudio::SOUND_GROUP);
}

MediaBrowserWindowBackgrounds::MediaBrowserWindowBackgrounds(Vistrel& mainApp, const Ref<ZdBarItem>& menuButton)
    : MediaBrowserWindowBaseExtended(mainApp, menuButton, {"mcIconBackgrounds", "achtergronden", 10}, "BACKGROUNDS")
{
    buildButtons();
    // Both boxes share one callback, so a change to either sends the pair to the canvas.
    const Callback<void()> update{this, &MediaBrowserWindowBackgrounds::updateCanvas};
    _writeDirection = slideContent->addChild(make<ZdCheckbox>(Config::text("schrijfrichting"), update));
    _margin = slideContent->addChild(make<ZdCheckbox>(Config::text("kantlijn"), update));
    _writeDirection->setPosition(5, 8);
    _margin->setPosition(_writeDirection->x() + _writeDirection->width() + 5, 8);
    // Keeps the top of the content area free for the two boxes, which lie directly on it.
    setContentTopPadding(PAPER_OPTIONS_HEIGHT);
}

void MediaBrowserWindowBackgrounds::buildButtons()
{
    const Ref<CanvasEngine> canvas = mainApp.myCanvasEngine;
    // The boxes are cleared along with the background, so that the next one chosen does not
    // inherit a margin or direction.
    const auto clear = [this] {
        uncheckBoxes();
        mainApp.myCanvasEngine->clearBackground();
    };
    const auto row = windowContent->addChild(make<XRow>(0, 3));
    row->setPosition(MENU_WIDTH, 1);
    row->addMC(make<ZdButton>({.label = Config::text("wis_achtergrond"),
                               .onClick = {this, clear},
                               .autoSize = true,
                               .autoSizePadding = 15,
                               .multiLine = false}));
    row->addMC(makeIconButton(mainApp, "mcIconZoomOut", {canvas, &CanvasEngine::scaleBackgroundDown}));
    row->addMC(makeIconButton(mainApp, "mcIconZoomIn", {canvas, &CanvasEngine::scaleBackgroundUp}));
}

void MediaBrowserWindowBackgrounds::onSlideMenuCategoryChange(const Ref<Category>& category)
{
    // The position is counted within the category's own level. Indexes 0 and 1 are paper, index 2
    // is not, and this holds for sub-categories below any parent too.
    const auto& siblings = category->parentCategory ? category->parentCategory->subCategories() : categories();
    const bool paper = std::ranges::find(siblings, category) - siblings.begin() < PAPER_CATEGORIES;
    _writeDirection->setVisible(paper);
    _margin->setVisible(paper);
    // itemClicked reads the boxes without checking whether they are visible, so a hidden tick
    // would still put a margin on an ordinary background.
    if (!paper)
        uncheckBoxes();
    setContentTopPadding(paper ? PAPER_OPTIONS_HEIGHT : 0);
    MediaBrowserWindowBaseExtended::onSlideMenuCategoryChange(category);
}

// The paper options go along with the new background, so ticks set before the choice take effect
// with it.
void MediaBrowserWindowBackgrounds::itemClicked(const QJsonObject& item)
{
    StageObjectCommandFactory::getInstance()->createBackgroundFrom(toText(item["small_key"]), toText(item["key"]),
                                                                   _margin->selected(), writingDirection());
}

// Used for a new background and for a changed option alike, so the canvas gets the same value by
// both routes.
QString MediaBrowserWindowBackgrounds::writingDirection() const
{
    return _writeDirection->selected() ? "right" : "";
}

void MediaBrowserWindowBackgrounds::updateCanvas()
{
    mainApp.myCanvasEngine->setWritingDirectionBorderLine(writingDirection(), _margin->selected());
}

void MediaBrowserWindowBackgrounds::uncheckBoxes()
{
    _writeDirection->setSelected(false);
    _margin->setSelected(false);
}

} // namespace vistrel
