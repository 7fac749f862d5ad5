/*
 * Lays out a supply strip with one slot for each kind of block and turns a press on a slot into a
 * dragged block. The press runs pull, which puts a new block on the drag layer and starts the
 * pointer drag; the drag's end runs release, which offers the block to the controller's current
 * mode or lets it shrink away. The block under way is held in _carried, and whoever ends the drag
 * takes it out of that field, so one block at most is carried. setBlockType and updateBlocks both
 * finish in layout, which reads the samples and therefore needs them to exist.
 */
#include "tools/mab/views/MABInventoryView.h"

#include "core/style/BaseStyles.h"
#include "platform/events/InputEvents.h"
#include "toolFramework/objectTypes/dragDrop/DragItem.h"
#include "toolFramework/objectTypes/dragDrop/PointerDrag.h"
#include "tools/mab/MABDocClass_427.h"
#include "tools/mab/views/MABBlock.h"
#include "tools/mab/views/MABViewController.h"

namespace vistrel {

namespace {

using PlaceValue::Kind;

constexpr double SLOT_PAD = 10;
constexpr QSizeF MIN_HIT{90, 110};
/// Samples in the supply are drawn smaller than the blocks they give.
constexpr double SAMPLE_HEIGHT = 100;

} // namespace

MABInventoryView::MABInventoryView(MABViewController& controller, double width, double height, bool colored,
                                   const Weak<DisplayObjectContainer>& dragLayer)
    : _controller(controller),
      _width(width),
      _height(height),
      _colored(colored),
      _dragLayer(dragLayer),
      _drag(make<PointerDrag>())
{
    setName("inventory");
    graphics().beginFill(BaseStyles::colorBlue_15);
    graphics().lineStyle(1, BaseStyles::colorBlue_50);
    graphics().drawRect(0, 0, width, height);
    graphics().endFill();
    // Presses on the strip, and those that bubble up from a slot, go no further up to the parents.
    addEventListener(MouseEvent::MOUSE_DOWN, {this, [](MouseEvent& event) { event.stopPropagation(); }});
    for (int kind = 0; kind < PlaceValue::KINDS; ++kind) {
        const auto slot = addChild(make<Sprite>());
        slot->setName(QString("supply_%1").arg(kind));
        slot->setButtonMode(true);
        slot->setMouseChildren(false);
        slot->addEventListener(MouseEvent::MOUSE_DOWN, {this, [this, kind] { pull(Kind(kind)); }});
        _slots.at(std::size_t(kind)) = slot;
    }
    // Makes the samples and runs the first layout, so all slots have to be in place by now.
    setBlockType(colored);
}

void MABInventoryView::setBlockType(bool colored)
{
    _colored = colored;
    for (int kind = 0; kind < PlaceValue::KINDS; ++kind) {
        const auto& slot = _slots.at(std::size_t(kind));
        auto& sample = _samples.at(std::size_t(kind));
        if (sample)
            sample->removeFromParent();
        sample = slot->addChild(make<MABBlock>(_controller.doc().assetLibrary, Kind(kind), colored));
        const QSizeF size = sample->size();
        // Samples are only ever made smaller: one 200 high is drawn at 0.5, one 40 high stays at
        // 1.
        const double scale = std::min(1.0, SAMPLE_HEIGHT / size.height());
        sample->setScale(scale);
        sample->setMouseEnabled(false);
    }
    layout();
}

void MABInventoryView::updateBlocks(bool thousands, bool hundreds, bool tens, bool ones)
{
    // The arguments run from the biggest kind to the smallest, but the array is indexed by kind,
    // ones first.
    _offered = {ones, tens, hundreds, thousands};
    layout();
}

void MABInventoryView::layout()
{
    // The kinds on offer stand in a row, the biggest at the left, as in the columns.
    std::vector<std::size_t> shown;
    for (int kind = PlaceValue::KINDS - 1; kind >= 0; --kind) {
        _slots.at(std::size_t(kind))->setVisible(_offered.at(std::size_t(kind)));
        if (_offered.at(std::size_t(kind)))
            shown.push_back(std::size_t(kind));
    }
    // Half of them stand in each half of the width (the odd one on the left), which keeps the middle free for the
    // score card that reaches up over the supply during a practice.
    const std::size_t left = (shown.size() + 1) / 2, right = shown.size() - left;
    // At a width of 800 with three kinds, two share the left 400 with their middles at 100 and
    // 300, and the third stands at 600. With one kind `right` is 0, but then no index gets past
    // the left half, so it is never a divisor.
    const double half = _width / 2;
    for (std::size_t index = 0; index < shown.size(); ++index) {
        const auto& slot = _slots.at(shown[index]);
        const auto& sample = _samples.at(shown[index]);
        const QSizeF size = sample->size() * sample->scaleX();
        const bool onLeft = index < left;
        const double share = half / double(onLeft ? left : right);
        const double middle = (onLeft ? 0 : half) + share * (double(onLeft ? index : index - left) + 0.5);
        // A one and a rod are small for a child's finger: every block is taken from a wide patch around it.
        const QSizeF hit(std::max(size.width() + 2 * SLOT_PAD, MIN_HIT.width()),
                         std::max(size.height() + 2 * SLOT_PAD, MIN_HIT.height()));
        slot->graphics().clear();
        slot->graphics().beginFill(BaseStyles::colorWhite, 0.01);
        // The patch is centred on the sample, whose top left is the slot's origin: a sample of 20
        // by 20 gets 90 by 110, starting at (-35, -45).
        slot->graphics().drawRect((size.width() - hit.width()) / 2, (size.height() - hit.height()) / 2, hit.width(),
                                  hit.height());
        slot->graphics().endFill();
        slot->setPosition(std::round(middle - size.width() / 2), std::round((_height - size.height()) / 2));
    }
}

void MABInventoryView::pull(Kind kind)
{
    const Ref<DisplayObjectContainer> layer = _dragLayer;
    if (!_active || !layer || _carried)
        return;
    const auto block = layer->addChild(make<MABBlock>(_controller.doc().assetLibrary, kind, _colored));
    const QSizeF size = block->size();
    // Held by its middle, or near the top of a long rod.
    _grip = {size.width() / 2, std::min(size.height() / 2, 3 * PlaceValue::CELL)};
    block->setPosition(pointerBeside(*block) - _grip);
    block->setFilters(DragShadows::dragged(true));
    // Set before the drag begins, because both callbacks work on _carried.
    _carried = block;
    _drag->begin(stage(),
                 {this,
                  [this] {
                      if (_carried)
                          _carried->setPosition(pointerBeside(*_carried) - _grip);
                  }},
                 {this, &MABInventoryView::release});
}

void MABInventoryView::release()
{
    // Emptying the field first lets the next press pull again, whatever becomes of this block.
    const Ref<MABBlock> block = std::exchange(_carried, {});
    if (!block)
        return;
    block->setFilters({});
    const auto mode = _controller.currentMode();
    if (mode && mode->dropBlock(block)) {
        block->removeFromParent();
        return;
    }
    block->shrinkAway();
}

void MABInventoryView::activateListeners(bool state)
{
    _active = state;
    if (!state && _drag->active()) {
        _drag->cancel();
        if (const auto block = std::exchange(_carried, {}))
            block->shrinkAway();
    }
}

void MABInventoryView::destroy()
{
    _drag->destroy();
    // The block is a child of the drag layer, not of this view, so it would stay behind there if
    // it were not removed here.
    if (const auto block = std::exchange(_carried, {}))
        block->removeFromParent();
    removeFromParent();
}

} // namespace vistrel
