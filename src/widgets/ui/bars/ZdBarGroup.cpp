/*
 * Lays out a row of icon cells on a rounded ground, with room below for a caption, and passes the
 * index of the pressed item to one shared callback. The constructor makes the items and places
 * them; hiding or showing one runs positionObjects() again, which settles cell width, overall
 * width and ground together. Presses count once activateListeners(true) has armed the items.
 */
#include "widgets/ui/bars/ZdBarGroup.h"

#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "widgets/ui/layout/XRow.h"

namespace vistrel {

namespace {

constexpr double SIDE_MARGIN = 3;
constexpr double CAPTIONED_HEIGHT = 40;
constexpr double CAPTION_TOP = 26;

} // namespace

ZdBarGroup::ZdBarGroup(const Options& options) : _color(options.buttonColor), _size(0, options.height)
{
    if (!options.title.isEmpty()) {
        const TextFormat format{
            .size = 9.25, .color = BaseStyles::colorWhite, .align = TextAlign::Center, .letterSpacing = 0.4};
        _caption = addChild(make<TextField>({.text = options.title,
                                             .format = BaseStyles::uiTextFormat().with(format),
                                             .autoSize = AutoSize::Left,
                                             .mouseEnabled = false}));
        _caption->setY(CAPTION_TOP);
        // Measured while the field still fits its text. Later positionObjects() stretches the
        // field over the whole group, and its width no longer tells how long the caption is.
        _captionWidth = _caption->width();
        _caption->setAutoSize(AutoSize::None);
        _size.setHeight(CAPTIONED_HEIGHT);
    }
    _row = addChild(make<XRow>(0, 0));
    _row->setX(SIDE_MARGIN);
    for (const auto& button : options.buttons) {
        const auto item = _row->addMC(make<ZdBarItem>(button, options.callBack), {.extraOffset = options.extraOffset});
        // The index is the item's place in _items, which getButtonRef() looks up and the callback
        // reports.
        item->setIndex(int(_items.size()));
        _items.push_back(item);
    }
    positionObjects();
}

Ref<ZdBarItem> ZdBarGroup::getButtonRef(int index) const
{
    return index >= 0 && index < std::ssize(_items) ? _items[index] : nullptr;
}

void ZdBarGroup::setBarItemVisibility(int index, bool shown)
{
    if (const auto item = getButtonRef(index)) {
        item->setVisible(shown);
        positionObjects();
    }
}

void ZdBarGroup::setIcon(const Ref<DisplayObject>& icon, int index)
{
    if (const auto item = getButtonRef(index))
        item->setIcon(icon);
}

void ZdBarGroup::setButtonY(double y)
{
    _row->setY(y);
}

void ZdBarGroup::positionObjects()
{
    const auto layOut = [this](double cellWidth) {
        for (const auto& item : _items)
            item->setDimensions(cellWidth, _size.height());
        _row->positionObjects();
    };
    // Every pass starts from the plain cell width, so cells widened for a caption shrink again
    // when more items show. Without extra offsets, a caption 120 wide over three visible items of
    // 27 asks for cells of 40. With no item visible there is nothing to divide by.
    layOut(_cellWidth);
    if (_captionWidth > _row->rowWidth() && _row->visibleButtonCount() > 0)
        layOut(_captionWidth / _row->visibleButtonCount());

    _size.setWidth(std::max(_row->rowWidth(), _captionWidth) + 2 * SIDE_MARGIN);
    if (_caption)
        _caption->setWidth(_size.width());
    graphics().clear();
    if (_color) {
        graphics().beginFill(*_color);
        graphics().drawRoundRect(0, 0, _size.width(), _size.height(), BaseStyles::cornerStyle2);
        graphics().endFill();
    }
}

double ZdBarGroup::getMaxWidth() const
{
    return _row->getMaxWidth() + 2 * SIDE_MARGIN;
}

void ZdBarGroup::onExternalClick(double stageX)
{
    // Only x is compared, so a tap at any height counts. The item then gets the one call at which
    // it reports: doDown() if it listens for the press, otherwise doUp().
    const auto found = std::ranges::find_if(_items, [&](const auto& item) {
        const QRectF bounds = item->concatenatedMatrix().mapRect(item->getBounds());
        return item->visible() && stageX >= bounds.left() && stageX <= bounds.right();
    });
    if (found != _items.end())
        (*found)->listenOnMouseDown() ? (*found)->doDown() : (*found)->doUp();
}

void ZdBarGroup::activateListeners(bool state)
{
    setButtonMode(state);
    setMouseEnabled(state);
    _row->setMouseEnabled(false);
    _row->activateListeners(state);
}

void ZdBarGroup::destroy()
{
    activateListeners(false);
    _row->destroy();
    _items.clear();
    graphics().clear();
    removeChildren();
}

} // namespace vistrel
