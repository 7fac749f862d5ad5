/*
 * Builds the backdrop of a race: a rounded field, an optional picture over it, and a title with an
 * optional sprite above it. The constructor's order matters, because the sprite is placed from the
 * measured title.
 */
#include "tools/taviroRace/views/RacePlayFieldView.h"

#include "core/style/BaseStyles.h"
#include "platform/text/TextField.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "widgets/draw/DrawRoundedBox.h"

namespace vistrel {

namespace {
constexpr double CORNER = 8;
constexpr double TITLE_SIZE = 42;
constexpr double TITLE_GAP = 2;
constexpr double PICTURE_GAP = 20;
} // namespace

RacePlayFieldView::RacePlayFieldView(Options options) : _options(std::move(options))
{
    createPlayField();
    createTextField();
    createTitleSprite();
}

void RacePlayFieldView::createPlayField()
{
    _field = addChild(make<Sprite>());
    _field->setName("field");
    DrawRoundedBox::doDraw(
        _field->graphics(), {0, 0, _options.width, _options.height},
        {.color = _options.borderColor, .borderWidth = 1, .fillColor = _options.backgroundColor, .rounding = CORNER});
    _field->setY(FIELD_Y);
    // Needs both a picture name and a library; otherwise the plain field shows. The picture is
    // added after the field, covers it and is stretched to its size.
    if (!_options.backgroundImage.isEmpty() && _options.assetLibrary) {
        const auto picture = addChild(_options.assetLibrary->instanceClip(_options.backgroundImage));
        picture->setName("background");
        picture->setY(FIELD_Y);
        picture->setWidth(_options.width);
        picture->setHeight(_options.height);
    }
}

void RacePlayFieldView::createTextField()
{
    _textFieldLabel = addChild(make<TextField>(TextField::Options{
        .text = _options.title,
        .format = {.font = BaseStyles::defaultFont, .size = TITLE_SIZE, .color = BaseStyles::colorBlue, .bold = true},
        .autoSize = AutoSize::Left,
        .selectable = false,
        .mouseEnabled = false}));
    _textFieldLabel->setName("title");
    // The label sizes itself to its text, so its width and height can be used here to centre it
    // and to rest it TITLE_GAP above the field.
    _textFieldLabel->setX((TITLE_CENTRE_WIDTH - _textFieldLabel->width()) / 2);
    _textFieldLabel->setY(FIELD_Y - _textFieldLabel->height() - TITLE_GAP);
}

void RacePlayFieldView::createTitleSprite()
{
    if (!_options.titleSprite)
        return;
    addChild(_options.titleSprite);
    // A title at x 300 and 200 wide puts the sprite at 300 + 200 + 20 = 520.
    _options.titleSprite->setPosition(_textFieldLabel->x() + _textFieldLabel->width() + PICTURE_GAP,
                                      _textFieldLabel->y());
}

void RacePlayFieldView::destroy()
{
    removeChildren();
    _field.reset();
    _textFieldLabel.reset();
    // The options hold references too, so they are released along with the children.
    _options.titleSprite.reset();
    _options.assetLibrary.reset();
}

} // namespace vistrel
