/*
 * Runs one editable row of a card list and keeps account of the picture that it loads. The row
 * decides nothing about the list: presses go out through the two callbacks, each with a Ref to the
 * row, and the owner answers with updateView or by removing the row. loadData registers a picture
 * with the tool, and the loaded callback, the error callback or destroy settles it through report.
 * _keptKey holds the saved key beside the chooser, so card() and saveData() can differ while a
 * picture is absent.
 */
#include "tools/flashCards/views/FlashCardCombiPreview.h"

#include "core/style/BaseStyles.h"
#include "platform/events/InputEvents.h"
#include "toolFramework/ToolAppBase.h"
#include "toolFramework/ui/ZdImageChooser.h"
#include "tools/flashCards/FlashCardsDocClass_593.h"
#include "widgets/assets/Icons.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/inputs/ZdInputField.h"
#include "widgets/ui/progress/ZdLoadingIcon.h"

namespace vistrel::flashcards {

FlashCardCombiPreview::FlashCardCombiPreview(FlashCardsDocClass_593& tool, bool withText,
                                             Callback<void(const Ref<FlashCardCombiPreview>&)> onRemove,
                                             Callback<void(const Ref<FlashCardCombiPreview>&)> onSelect)
    : _tool(tool), _onRemove(std::move(onRemove)), _onSelect(std::move(onSelect))
{
    const Ref<IToolsIntface> bridge = ToolAppBase::toolBridge;
    // Added before the other children, so it is drawn beneath them.
    _back = addChild(make<Sprite>());
    _back->addEventListener(MouseEvent::MOUSE_DOWN, {this, &FlashCardCombiPreview::pressed});
    drawBack(false);
    // x is the left edge of the next widget. With a text the chooser starts at 8 + 210 = 218 and
    // ends at 314, without one it starts at 8.
    double x = 8;
    if (withText) {
        _input = addChild(make<ZdInputField>(QString(), QString(), 200));
        _input->setPosition(x, (HEIGHT - 27) / 2);
        _input->setOnFocusCallback({this, [this] { _onSelect(Ref<FlashCardCombiPreview>(this)); }});
        _input->setTabletFullScreenInput(bridge->tabletBuild(), bridge->getTabletFullscreenInterface());
        x += 210;
    }
    _chooser = addChild(make<ZdImageChooser>({.toolsBridge = bridge,
                                              .document = tool.document(),
                                              .icons = bridge,
                                              .loaderAnimation = make<ZdLoadingIcon>(bridge, 30),
                                              .width = 96,
                                              .height = 64}));
    _chooser->setPosition(x, (HEIGHT - 64) / 2);
    // Without this, imageUrl() would fall back on the old key, and a picture that was removed
    // would be saved again.
    _chooser->onImageRemovedCallback = {this, [this] { _keptKey.clear(); }};
    _chooser->onClick = {this, [this] { _onSelect(Ref<FlashCardCombiPreview>(this)); }};
    // The owner may destroy the row, and this button with it, inside the call, so nothing that
    // uses the row should follow it.
    _btRemove = addChild(make<ZdButton>({.width = ZdButton::DEFAULT_HEIGHT,
                                         .icon = bridge->getIcon(Icons::ICONDELETE),
                                         .onClick = {this, [this] { _onRemove(Ref<FlashCardCombiPreview>(this)); }}}));
    _btRemove->setPosition(WIDTH - ZdButton::DEFAULT_HEIGHT - 8, (HEIGHT - 27) / 2);
}

void FlashCardCombiPreview::drawBack(bool selected)
{
    auto& graphics = _back->graphics();
    // Each redraw starts from nothing, or the selected look would stay beneath the plain one.
    graphics.clear();
    DrawRoundedBox::doDraw(graphics, {0, 0, WIDTH, HEIGHT},
                           {.color = selected ? BaseStyles::colorBlue : BaseStyles::colorBlue_50,
                            .borderWidth = selected ? 2.0 : 1.0,
                            .fillColor = selected ? BaseStyles::colorBlue_15 : BaseStyles::colorWhite,
                            .rounding = BaseStyles::cornerStyle4});
}

void FlashCardCombiPreview::updateView(bool selected)
{
    drawBack(selected);
}

void FlashCardCombiPreview::pressed(MouseEvent&)
{
    _onSelect(Ref<FlashCardCombiPreview>(this));
}

QString FlashCardCombiPreview::imageUrl() const
{
    return _chooser->hasImage() ? _chooser->imageKey() : _keptKey;
}

FlashCard FlashCardCombiPreview::card() const
{
    // Takes no kept key, unlike saveData(). A row with the text "cat" whose picture failed makes a
    // card of text alone, while its saved row still names the picture.
    return {.text = _input && _input->hasValue() ? _input->text() : QString(),
            .imageUrl = _chooser->hasImage() ? _chooser->imageKey() : QString()};
}

CardRow FlashCardCombiPreview::saveData() const
{
    return {.text = _input && _input->hasValue() ? _input->text() : QString(), .imageUrl = imageUrl()};
}

void FlashCardCombiPreview::loadData(const CardRow& row)
{
    if (_input)
        _input->setText(row.text);
    // Kept before the fetch begins, so a save made during the load or after a failure still has
    // the key.
    _keptKey = row.imageUrl;
    if (row.imageUrl.isEmpty())
        return;
    // The flag and the registration come before anything that can report. A callback that came at
    // once would otherwise find the flag unset and be dropped.
    _awaitingPicture = true;
    _tool.registerPictureLoad();
    // A key that the store cannot hold is never fetched, and would never report.
    if (row.imageUrl.size() <= 1)
        return report(false);
    _chooser->onImageLoadedCallback = {this, [this] { report(true); }};
    _chooser->onError = {this, [this] { report(false); }};
    _chooser->setImageWithKey(row.imageUrl);
}

void FlashCardCombiPreview::report(bool loaded)
{
    // Clears the flag as it reads it, so the first outcome counts and later ones do nothing, such
    // as a callback for another picture or the report(false) in destroy().
    if (!std::exchange(_awaitingPicture, false))
        return;
    _tool.updateLoadingCount(loaded);
}

void FlashCardCombiPreview::destroy()
{
    // A row that goes while its picture comes in still counts as reported.
    report(false);
    destroyAndReset(_input, _chooser, _btRemove, _back);
    removeChildren();
}

} // namespace vistrel::flashcards
