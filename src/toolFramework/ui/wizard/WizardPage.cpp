/*
 * Draws the title with a line below it and fetches one picture, either a graphic from LoaderPool
 * or an image through the bridge and the media store. Both ways end in showPicture(), which
 * accepts the first arrival and tells the owner. _waiting carries the state: it starts out true,
 * and goes false when a picture arrives, when there is none to fetch or when the page is
 * destroyed.
 */
#include "toolFramework/ui/wizard/WizardPage.h"

#include "core/config/Config.h"
#include "core/interfaces/media/IMediaController.h"
#include "core/loaders/LoaderPool.h"
#include "core/style/BaseStyles.h"
#include "core/util/display/DisplayUtil.h"
#include "platform/data/Values.h"
#include "platform/display/Bitmap.h"
#include "toolFramework/toolsBridgeReturnModels/GetImageModel.h"
#include "toolFramework/ui/IImageBridge.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

namespace vistrel {

namespace {

constexpr double TITLE_HEIGHT = 58;
constexpr double INSET = 20;
// Works out as 528 by 281 at 20, 78, which reaches down to the page's lower edge.
constexpr QRectF PICTURE_AREA(INSET, TITLE_HEIGHT + INSET, WizardPage::SIZE.width() - 2 * INSET,
                              WizardPage::SIZE.height() - TITLE_HEIGHT - INSET);

} // namespace

WizardPage::WizardPage(const Options& options) : _options(options)
{
    const auto title = addChild(make<ZdLabelSizeColor>({.text = toText(options.data["title"]),
                                                        .size = BaseStyles::fontSize12,
                                                        .color = BaseStyles::colorBlack,
                                                        .width = SIZE.width(),
                                                        .font = BaseStyles::defaultFontRegular,
                                                        .bold = false,
                                                        .multiline = true,
                                                        .html = true,
                                                        .align = TextAlign::Center}));
    title->setY((TITLE_HEIGHT - title->height()) / 2);
    // For the links in it.
    title->setMouseChildren(true);
    title->labelTextField()->setMouseEnabled(true);
    graphics().fillRect({INSET, TITLE_HEIGHT, PICTURE_AREA.width(), 1}, BaseStyles::colorBlue_50);
    load();
}

void WizardPage::load()
{
    // A graphic wins over an image, and a key over an address; with none of them the page counts
    // as ready and onLoaded is not called.
    const QJsonObject& data = _options.data;
    const QString key = toText(data["imageKey"]), url = toText(data["imageUrl"]);
    if (const QString graphic = toText(data["swfKey"]); !graphic.isEmpty()) {
        LoaderPool::getInstance()->loadImage(Config::setting("ITEMS", "IMAGEBYKEY") + encodeURIComponent(graphic),
                                             {this, &WizardPage::showPicture});
    } else if (!key.isEmpty() || !url.isEmpty()) {
        const auto request = make<GetImageModel>();
        request->loadDirect = key.isEmpty();
        (key.isEmpty() ? request->imageUrl : request->imageKey) = key.isEmpty() ? url : key;
        request->width = request->height = 0;
        request->onComplete = {this, &WizardPage::imageLoaded};
        _options.images->loadImage(request);
    } else {
        _waiting = false;
    }
}

void WizardPage::imageLoaded(const Ref<GetImageModel>& answer)
{
    // Asked without clearing, because showPicture() still has to find the flag set. A destroyed
    // page stops here before it takes pixels it would have to give back.
    if (!_waiting)
        return;
    _heldKey = answer->imageKey;
    showPicture(make<Bitmap>(_options.media->getBitmapData(_heldKey)));
}

void WizardPage::showPicture(const Ref<DisplayObject>& picture)
{
    if (!std::exchange(_waiting, false))
        return;
    addChild(picture)->setPosition(PICTURE_AREA.topLeft());
    // A bitmap is fitted whatever its size, another graphic just when it sticks out of the area.
    // The bounds are measured after placing, so the position counts too.
    if (picture.is<Bitmap>() || !PICTURE_AREA.contains(picture->getBounds(this)))
        DisplayUtil::fitToRectangle(picture, PICTURE_AREA);
    _options.onLoaded();
}

void WizardPage::destroy()
{
    _waiting = false;
    // Taking the key out of the member keeps a second call from disposing of it again.
    if (const QString key = std::exchange(_heldKey, {}); !key.isEmpty() && _options.media)
        _options.media->disposeMedia(key);
    removeChildren();
    removeFromParent();
}

} // namespace vistrel
