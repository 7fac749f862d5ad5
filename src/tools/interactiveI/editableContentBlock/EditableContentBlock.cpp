/*
 * Draws one block of a card and passes its button presses on to callbacks. The constructor builds
 * the buttons once; setMode then fills the row with the content alone or with the content and the
 * buttons, and render lines the two up and paints the background to fit their heights. _width is
 * kept without the margins, so outer measures add or take off 2 * MARGIN. destroy sets _destroyed
 * first, and from then on render does nothing.
 */
#include "tools/interactiveI/editableContentBlock/EditableContentBlock.h"

#include "core/models/SelectMediaModel.h"
#include "core/util/display/ColorUtils.h"
#include "toolFramework/ZdAssetPack.h"
#include "tools/interactiveI/AddFlyOut.h"
#include "tools/interactiveI/EditFlyout.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/layout/YColumn.h"

namespace vistrel {

EditableContentBlock::EditableContentBlock(const Weak<AddFlyOut>& addFlyOut, double width,
                                           const Ref<ZdAssetPack>& assets, const Ref<Sprite>& userContent,
                                           const QString& editIcon)
    : ContentBlock(addFlyOut), _assets(assets), _userContent(userContent)
{
    const auto icons = assets->icons();
    const auto button = [&](const QString& icon, void (EditableContentBlock::*pressed)()) {
        return make<ZdButton>(ZdButton::Options{.width = BUTTON_SIDE,
                                                .height = BUTTON_SIDE,
                                                .icon = icon.isEmpty() ? Ref<Sprite>() : icons->getIcon(icon),
                                                .onClick = {this, pressed}});
    };
    _deleteButton = button(Icons::ICONTRASHCAN, &EditableContentBlock::deletePressed);
    _editButton = button(editIcon, &EditableContentBlock::editPressed);
    _upButton = button(Icons::ICONARROWUP, &EditableContentBlock::upPressed);
    _downButton = button(Icons::ICONARROWDOWN, &EditableContentBlock::downPressed);
    _buttonGroup = make<XRow>(0, BUTTON_GAP);
    const auto left = _buttonGroup->addMC(make<YColumn>(0, BUTTON_GAP));
    left->addMC(_deleteButton);
    left->addMC(_editButton);
    const auto right = _buttonGroup->addMC(make<YColumn>(0, BUTTON_GAP));
    right->addMC(_upButton);
    right->addMC(_downButton);
    _buttonGroup->positionObjects();
    _content->setPosition(MARGIN, MARGIN);
    // The inner width: 300 leaves 290 for the row, and anything under 10 gives 0 rather than a
    // negative width.
    _width = std::max(0.0, width - 2 * MARGIN);
}

void EditableContentBlock::onConstructed()
{
    // The kind's content is laid out by the kind, which exists only now.
    setMode(EDIT);
}

void EditableContentBlock::setMode(int mode)
{
    // A value that is neither mode counts as EDIT, so the block is never in a third state.
    _mode = mode == SHOW ? SHOW : EDIT;
    reset();
    addItem(_userContent, Callback<void(double)>{this, [this](double share) { resizeContent(share); }});
    if (_mode == EDIT)
        addItem(_buttonGroup);
    else
        _buttonGroup->removeFromParent();
    render();
}

void EditableContentBlock::setLayoutWidth(double width)
{
    ContentBlock::setLayoutWidth(std::max(0.0, width - 2 * MARGIN));
}

void EditableContentBlock::render()
{
    if (_destroyed)
        return;
    ContentBlock::render();
    const bool editing = _mode == EDIT;
    if (editing) {
        // The buttons end at the right edge of the inner width, whatever the content's own width
        // is.
        _buttonGroup->setX(_width - _buttonGroup->width());
        // Content lower than the buttons starts level with them at the top. Otherwise the buttons
        // stand halfway down it: content of 101 and a group of 56 give 50 - 28 = 22. Both halves
        // are floored so that the position is a whole number.
        if (_userContent->height() < _buttonGroup->height()) {
            _userContent->setY(0);
            _buttonGroup->setY(0);
        } else {
            _buttonGroup->setY(std::floor(_userContent->height() / 2) - std::floor(_buttonGroup->height() / 2));
        }
    }
    // The lower of the two bottoms sets the height in edit form, so a short text still gets a
    // background behind both rows of buttons.
    const double drawnHeight =
        editing ? std::max(_userContent->y() + _userContent->height(), _buttonGroup->y() + _buttonGroup->height())
                : _userContent->y() + _userContent->height();
    Rgb fill = BaseStyles::colorBlue_25;
    if (!editing) {
        // The flyouts are held weakly, so either may be gone; the tint is then made from white.
        const auto add = addFlyOut();
        const auto edit = add ? add->editFlyout() : Weak<EditFlyout>();
        fill = ColorUtils::createShadeTint(edit ? edit->cardColor() : BaseStyles::colorWhite, 0.95);
    }
    Graphics& graphics = this->graphics();
    graphics.clear();
    graphics.fillRect({0, 0, _width + 2 * MARGIN, drawnHeight + 2 * MARGIN}, fill);
}

void EditableContentBlock::changed()
{
    // The block is redrawn before the callback, so that whoever lays out the list finds its new
    // height.
    render();
    _onUpdate();
}

void EditableContentBlock::deletePressed()
{
    // The edit flyout is reached through this block, so it is dealt with before the callback,
    // which may end the block.
    if (const auto add = addFlyOut()) {
        if (const auto edit = add->editFlyout())
            edit->addStageListener();
    }
    _onDelete(this);
}

void EditableContentBlock::editPressed()
{
    _onEdit(this);
    editAgain();
    _onBump();
}

void EditableContentBlock::upPressed()
{
    _onUpArrow(this);
}

void EditableContentBlock::downPressed()
{
    _onDownArrow(this);
}

void EditableContentBlock::deleteSelf()
{
    deletePressed();
}

void EditableContentBlock::onError(const Ref<SelectMediaModel>& request)
{
    // The request is over whichever way it failed, so it is destroyed even when the block has
    // already gone.
    if (request)
        request->destroy();
    // A medium that was shown before stays; only an empty block goes.
    if (!_destroyed && !hasContent())
        deleteSelf();
}

void EditableContentBlock::destroy()
{
    if (_destroyed)
        return;
    _destroyed = true;
    // The callbacks go before the buttons, so that nothing in the teardown can reach the list
    // through them.
    _onEdit = _onUpArrow = _onDownArrow = _onDelete = {};
    _onUpdate = _onBump = {};
    for (auto* button : {&_deleteButton, &_editButton, &_upButton, &_downButton})
        destroyAndReset(*button);
    destroyAndReset(_buttonGroup);
    if (auto destroyable = _userContent.as<IDestroyableComponent>())
        destroyable->destroy();
    _userContent->removeFromParent();
    ContentBlock::destroy();
}

} // namespace vistrel
