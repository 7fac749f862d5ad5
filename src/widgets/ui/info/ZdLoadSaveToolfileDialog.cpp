/*
 * Builds the content of a modal dialog anew for each showing: two icons with a clip between them
 * for a transfer, or a graphic, a title and a button for a finished save. showDialog() first takes
 * down the dialog before it, then picks the content by kind and hands it to a ZdInfoDialog. The
 * graphics come from _options and are reused, so they arrive with the position and scale that the
 * last showing left. destroy() empties _options, after which showDialog() shows nothing.
 */
#include "widgets/ui/info/ZdLoadSaveToolfileDialog.h"

#include "core/interfaces/controls/IIconsIntFace.h"
#include "core/util/text/LanguageObject.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/info/ZdInfoDialog.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/layout/Centring.h"
#include "widgets/ui/layout/XRow.h"

namespace vistrel {

namespace {

constexpr QSizeF TRANSFER_SIZE(380, 160);
constexpr double ICON_SLOT = 86;
constexpr double ANIMATION_SLOT = 80;
constexpr double ROW_HEIGHT = 82;
constexpr double BUTTON_WIDTH = 150;

Ref<ZdLabelSizeColor> createTitle(const QString& text)
{
    return make<ZdLabelSizeColor>(
        {.text = text, .size = BaseStyles::fontSize25, .font = BaseStyles::defaultFontRegular});
}

} // namespace

void ZdLoadSaveToolfileDialog::showDialog(const Ref<DisplayObjectContainer>& parent, Kind kind, const QRectF& area)
{
    hideDialog();
    // There is no lang once destroy() has emptied _options. The old dialog has gone by now, and
    // nothing takes its place.
    if (!_options.lang)
        return;
    _dialog = make<ZdInfoDialog>({.width = area.width(), .height = area.height(), .autoSize = true, .modal = true});
    _dialog->addMC(kind == Kind::Saved ? createSaved() : createTransfer(kind));
    _dialog->setPosition(area.topLeft());
    parent->addChild(_dialog);
}

Ref<Sprite> ZdLoadSaveToolfileDialog::createTransfer(Kind kind) const
{
    const bool loading = kind == Kind::Loading;
    auto content = make<Sprite>();
    content->graphics().fillRect({{2, 2}, TRANSFER_SIZE}, BaseStyles::colorWhite);
    const auto title = content->addChild(createTitle(_options.lang->get(loading ? "loading" : "saving")));
    title->setPosition(centredOnPixel(title->width(), TRANSFER_SIZE.width()), loading ? 10 : 20);

    // Without an icon bridge an empty sprite stands in, so that the row still gets three items.
    const Ref<DisplayObject> cloud = Icons::GETICONBRIDGE
                                         ? Icons::GETICONBRIDGE->getIcon(Icons::ICONCLOUDBORDER, BaseStyles::colorBlue)
                                         : make<Sprite>();
    cloud->setWidth(ICON_SLOT);
    // Setting the width changes the horizontal scale alone; copying it keeps the proportions. An
    // icon 43 wide gets the scale 2 both ways.
    cloud->setScaleY(cloud->scaleX());
    _options.toolIcon->setScale(3);
    const auto row = content->addChild(make<XRow>());
    // The row reads from source to target: cloud, clip, tool when loading, and tool, clip, cloud
    // when saving.
    row->addMC(loading ? cloud : _options.toolIcon, {.constrainWidth = ICON_SLOT});
    row->addMC(_options.animation, {.extraOffset = 20, .constrainWidth = ANIMATION_SLOT});
    row->addMC(loading ? _options.toolIcon : cloud, {.extraOffset = 10, .constrainWidth = ICON_SLOT});
    for (const auto& item : row->children())
        item->setY(centredOnPixel(item->height(), ROW_HEIGHT));
    row->setPosition(centredOnPixel(row->width(), TRANSFER_SIZE.width()), title->y() + title->height() + 12);
    return content;
}

Ref<Sprite> ZdLoadSaveToolfileDialog::createSaved()
{
    auto content = make<Sprite>();
    const auto row = content->addChild(make<XRow>());
    const auto check = row->addMC(_options.saveCompletedGraphic);
    // The graphic still has the y of the last showing, which would count in the row's height that
    // is measured below.
    check->setY(0);
    row->addMC(createTitle(_options.lang->get("saved")));
    check->setY(centredOnPixel(check->height(), row->height()));

    // The wider of row and button sets the width: a row of 110 gives 150, a row of 200 gives 200.
    const double width = std::max(row->width(), BUTTON_WIDTH);
    row->setPosition(centredOnPixel(row->width(), width), 30);
    content->graphics().fillRect({0, 2, width, 30}, BaseStyles::colorWhite);
    const auto button = content->addChild(make<ZdButton>({.label = _options.lang->get("savedOkButton"),
                                                          .width = BUTTON_WIDTH,
                                                          .onClick = {this, &ZdLoadSaveToolfileDialog::hideDialog}}));
    button->setPosition(centredOnPixel(BUTTON_WIDTH, width), 80);
    return content;
}

void ZdLoadSaveToolfileDialog::hideDialog()
{
    if (_dialog)
        _dialog->removeFromParent();
    destroyAndReset(_dialog);
}

void ZdLoadSaveToolfileDialog::destroy()
{
    hideDialog();
    destroyAndReset(_options.animation);
    _options = {};
}

} // namespace vistrel
