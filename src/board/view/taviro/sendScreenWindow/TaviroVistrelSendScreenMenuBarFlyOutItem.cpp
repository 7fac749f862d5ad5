/*
 * Shows one returned screen as a scaled picture in a thin border, with a remove button at the
 * right edge of the row. The constructor builds the fixed parts, and setScreenShot swaps the
 * picture whenever the row gets another card. Presses on the picture go to the results window,
 * while the remove button only reports the card's id through the callback. The picture answers
 * presses only after activateListeners(true).
 */
#include "board/view/taviro/sendScreenWindow/TaviroVistrelSendScreenMenuBarFlyOutItem.h"

#include "board/Vistrel.h"
#include "board/view/taviro/sendScreenWindow/TaviroVistrelSendScreenResultsWindow.h"
#include "core/style/BaseStyles.h"
#include "platform/display/Bitmap.h"
#include "platform/events/InputEvents.h"
#include "platform/graphics/BitmapData.h"
#include "toolFramework/taviro/ITaviroScreenShot.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

namespace vistrel {

namespace {

constexpr double BORDER = 2, BUTTON = ZdButton::DEFAULT_HEIGHT;

} // namespace

TaviroVistrelSendScreenMenuBarFlyOutItem::TaviroVistrelSendScreenMenuBarFlyOutItem(
    Vistrel& mainApp, const Ref<TaviroVistrelSendScreenResultsWindow>& results, Callback<void(int index)> onRemove)
    : _results(results), _onRemove(std::move(onRemove))
{
    _remove = addChild(make<ZdButton>(ZdButton::Options{
        .label = {}, .width = BUTTON, .onClick = {this, &TaviroVistrelSendScreenMenuBarFlyOutItem::removePressed}}));
    _remove->setName("taviroScreenRemove");
    _remove->addIcon(mainApp.getIcon(Icons::ICONTRASHCAN));
    _remove->setPosition(WIDTH - BUTTON, (HEIGHT - BUTTON) / 2);
    graphics().fillRect({0, 0, WIDTH, HEIGHT}, BaseStyles::colorWhite);
}

// Passing null, or a card whose image is null, leaves the row with neither picture nor border,
// because both are cleared before the new image is looked at.
void TaviroVistrelSendScreenMenuBarFlyOutItem::setScreenShot(const Ref<ITaviroScreenShot>& card)
{
    _card = card;
    if (_picture)
        _frame->removeChild(_picture);
    _picture = nullptr;
    const QImage shot = card ? card->screenShot() : QImage();
    const double pictureWidth = WIDTH - BUTTON - 3 * BORDER;
    auto& frame = _frame->graphics();
    frame.clear();
    if (shot.isNull() || shot.height() <= 0)
        return;
    // The screen's own shape, as high as the row allows.
    const double height = std::min(PICTURE_HEIGHT, pictureWidth * shot.height() / shot.width());
    // The width follows from the height that was chosen, so the shape survives whichever limit
    // applied. A 1600 by 900 screen held at the full 54 becomes 96 wide.
    const double width = height * shot.width() / shot.height();
    // The bitmap gets twice the pixels and is then drawn at half scale: 96 by 54 on the row comes
    // from 192 by 108 pixels, which keeps it sharp when the program is scaled up.
    _picture = _frame->addChild(
        make<Bitmap>(make<BitmapData>(shot.scaled(QSize(int(std::lround(width * 2)), int(std::lround(height * 2))),
                                                  Qt::IgnoreAspectRatio, Qt::SmoothTransformation))));
    _picture->setScale(0.5);
    _picture->setPosition(BORDER, (HEIGHT - height) / 2);
    frame.fillRect({0, _picture->y() - BORDER, width + 2 * BORDER, height + 2 * BORDER}, BaseStyles::colorBlue_50);
}

void TaviroVistrelSendScreenMenuBarFlyOutItem::activateListeners(bool state)
{
    _remove->activateListeners(state);
    if (state)
        _frame->addEventListener(MouseEvent::CLICK, {this, &TaviroVistrelSendScreenMenuBarFlyOutItem::picturePressed});
    else
        _frame->removeEventListener(MouseEvent::CLICK,
                                    {this, &TaviroVistrelSendScreenMenuBarFlyOutItem::picturePressed});
}

void TaviroVistrelSendScreenMenuBarFlyOutItem::picturePressed(MouseEvent& /*event*/)
{
    const Ref<TaviroVistrelSendScreenResultsWindow> results = _results;
    if (results && _card && !_card->parentIsView()) {
        results->moveItemToView(_card);
        _card->highlightItem();
    }
}

// The row does not take itself away; it stays until the owner of the callback acts on the id.
void TaviroVistrelSendScreenMenuBarFlyOutItem::removePressed()
{
    if (_card)
        _onRemove(_card->id());
}

void TaviroVistrelSendScreenMenuBarFlyOutItem::destroy()
{
    activateListeners(false);
    _card = nullptr;
    _onRemove = nullptr;
    removeFromParent();
    Sprite::destroy();
}

} // namespace vistrel
