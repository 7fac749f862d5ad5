/*
 * Stacks the content blocks of a card from top to bottom, gives them their callbacks and turns the
 * list into saved state and back. Changes to the list or its size go through render(), which lays
 * the blocks out at full width and switches to a narrower layout in a scroll area when they are
 * too high. The blocks' update notice leads to render() as well, so a block that grows moves the
 * ones below it. setSaveState() adds to the list and does not clear it first.
 */
#include "tools/interactiveI/editableContentBlock/ContentManager.h"

#include "platform/data/Values.h"
#include "tools/interactiveI/EditFlyout.h"
#include "tools/interactiveI/editableContentBlock/ContentBlockKinds.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/scrolling/ZdThrowScroll.h"

namespace vistrel {

ContentManager::ContentManager(const Weak<EditFlyout>& editFlyout, double width, double height,
                               const Ref<ZdAssetPack>& assets)
    : _editFlyout(editFlyout), _assets(assets), _width(width), _height(height)
{
    _scrollContent->setName("scrollContent");
}

void ContentManager::addContentBlock(const Ref<EditableContentBlock>& block)
{
    _blocks.push_back(block);
    block->setOnDelete({this, &ContentManager::deleteBlock});
    block->setOnUpArrow({this, &ContentManager::moveUp});
    block->setOnDownArrow({this, &ContentManager::moveDown});
    block->setOnUpdate({this, &ContentManager::render});
    block->setOnBump({this, &ContentManager::bumped});
    updateArrows();
    render();
    scrollTo(block);
}

bool ContentManager::placeBlocks(double width, bool stopAtOverflow)
{
    double offset = 0;
    for (const auto& block : _blocks) {
        if (block->mode() != _mode)
            block->setMode(_mode);
        block->setLayoutWidth(width);
        block->setY(offset);
        _content->addChild(block);
        offset += block->height() + ContentBlock::GAP;
        // The first pass can stop here, as its layout is thrown away. The pass at the narrower
        // width has to reach the last block and must not stop.
        if (stopAtOverflow && _content->height() > _height)
            return false;
    }
    return true;
}

void ContentManager::render()
{
    if (_destroyed)
        return;
    for (const auto& child : _content->children()) {
        if (std::ranges::find(_blocks, child) == _blocks.end())
            _content->removeChild(child);
    }
    // The full width is tried anew each time, so the scroll area goes away when the blocks fit
    // again.
    _overflowing = !placeBlocks(_width, true);
    if (_overflowing)
        placeBlocks(_width - SCROLL_ROOM, false);
    if (_overflowing) {
        const QRectF bounds(0, 0, std::max(0.0, _width - BAR_ROOM), _height);
        if (!_scroll) {
            _scrollContent->addChild(_content);
            _scroll = addChild(make<ZdThrowScroll>(ZdThrowScroll::Options{
                .content = _scrollContent, .bounds = bounds, .drawBackground = false, .useScrollBar = true}));
            _scroll->setName("contentScroll");
            _scroll->activateListeners(true);
        } else {
            _scroll->updateDimensions(bounds);
        }
        _scroll->update();
    } else {
        if (_scroll) {
            destroyAndReset(_scroll);
            _scrollContent->setPosition(0, 0);
        }
        _content->setY(0);
        addChild(_content);
    }
}

void ContentManager::setMode(int mode)
{
    _mode = mode == EditableContentBlock::SHOW ? EditableContentBlock::SHOW : EditableContentBlock::EDIT;
    for (const auto& block : _blocks)
        block->setMode(_mode);
    render();
}

void ContentManager::setListWidth(double width)
{
    _width = std::max(0.0, width);
    render();
}

void ContentManager::setListHeight(double height)
{
    _height = std::max(0.0, height);
    render();
}

void ContentManager::shush()
{
    for (const auto& block : _blocks)
        block->shush();
}

void ContentManager::deleteBlock(const Ref<EditableContentBlock>& block)
{
    if (const auto found = std::ranges::find(_blocks, block); found != _blocks.end())
        _blocks.erase(found);
    // The block is already out of _blocks here, so the render() below does not put it back. A
    // block with another parent is left alone.
    if (block->parent() == _content) {
        block->removeFromParent();
        block->destroy();
    }
    render();
    updateArrows();
}

void ContentManager::moveUp(const Ref<EditableContentBlock>& block)
{
    move(block, -1);
}

void ContentManager::moveDown(const Ref<EditableContentBlock>& block)
{
    move(block, 1);
}

void ContentManager::move(const Ref<EditableContentBlock>& block, int step)
{
    const auto found = std::ranges::find(_blocks, block);
    if (found == _blocks.end())
        return;
    const auto index = int(found - _blocks.begin());
    _blocks.erase(found);
    // The limit is the size after erasing. With three blocks, index 0 and step 1 insert at 1;
    // index 2 and step 1 give 3, which is held at 2, so the last block stays last.
    const int target = std::clamp(index + step, 0, int(_blocks.size()));
    _blocks.insert(_blocks.begin() + target, block);
    render();
    updateArrows();
    scrollTo(block);
}

void ContentManager::updateArrows()
{
    for (std::size_t index = 0; index < _blocks.size(); ++index) {
        // The first block cannot go up nor the last one down; a single block has both arrows off.
        _blocks[index]->upBtn()->setButtonEnabled(index > 0);
        _blocks[index]->downBtn()->setButtonEnabled(index + 1 < _blocks.size());
    }
}

void ContentManager::scrollTo(const Ref<EditableContentBlock>& block)
{
    // A restored list opens at its top.
    if (!_scroll || _restoring)
        return;
    // The scroll area stops at the content's end.
    _scroll->setContentY(-block->y(), {.animate = true, .time = 1s, .update = true});
}

QJsonArray ContentManager::saveState() const
{
    QJsonArray state;
    for (const auto& block : _blocks) {
        QJsonObject entry = block->saveState();
        // Written after the block's own state, so type() wins over an entry of that name.
        entry["type"] = block->type();
        state.append(entry);
    }
    return state;
}

void ContentManager::setSaveState(const QJsonArray& state)
{
    const auto edit = _editFlyout;
    const auto assets = _assets;
    if (!assets)
        return;
    _restoring = true;
    for (const auto& value : state) {
        const QJsonObject entry = value.toObject();
        const auto block = ContentBlockKinds::create(toText(entry["type"]),
                                                     edit ? edit->addFlyOut() : Weak<AddFlyOut>(), _width, assets);
        // An entry of an unknown kind is left out and will not be in the next saveState().
        if (!block)
            continue;
        // The other kinds open their own editor through openEditMode(); a text block is edited
        // through this callback.
        if (block->type() == QLatin1String("text"))
            block->setOnEdit(_onTextEdit);
        // Added before its state is set, so that the layout can give the block a width first; a
        // video block builds its player only with one.
        addContentBlock(block);
        block->setSaveState(entry);
    }
    _restoring = false;
    render();
}

void ContentManager::destroy()
{
    if (_destroyed)
        return;
    // Set first, so that an update notice from a block being destroyed makes render() return at
    // once.
    _destroyed = true;
    for (const auto& block : std::exchange(_blocks, {}))
        block->destroy();
    destroyAndReset(_scroll);
    _content->removeChildren();
    _onAdded = {};
    _onTextEdit = {};
    removeChildren();
}

} // namespace vistrel
