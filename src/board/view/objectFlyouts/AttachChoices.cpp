/*
 * Fills two flyouts that open to the right: a column of building-block buttons and a grid of frame
 * styles, each shown on a small drawn landscape. Both pass the chosen ID or style name to the
 * callback given at construction, and both mark the current choice when toggled. The column is
 * built anew at each opening and so follows the current language, while the tiles are made once
 * and just have their check marks changed.
 */
#include "board/view/objectFlyouts/AttachChoices.h"

#include "board/styles/IStageStyle.h"
#include "board/view/menus/MenuParts.h"
#include "core/config/Config.h"
#include "core/constants/FrameStyles.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

namespace vistrel {

namespace {

constexpr double GAP = 5;

// Each row holds the ID passed to the callback, the key of the label and the name of the icon. The
// order of the rows is that of the buttons from top to bottom.
constexpr struct {
    int id;
    const char *key, *icon;
} BLOCKS[]{{377, "bouwsteen_hideQuestionmark", "mcIconBuildingBlockHideAnswerQuestionMark"},
           {468, "bouwsteen_hide", "mcIconBuildingBlockHideAnswer"},
           {403, "bouwsteen_correctAnswerSound", "mcIconBuildingBlockCorrectAnswerSound"},
           {406, "bouwsteen_correctAnswer", "mcIconBuildingBlockCorrectAnswer"},
           {388, "bouwsteen_correctAnswerCheckMark", "mcIconBuildingBlockCorrectAnswerCheckmark"},
           {404, "bouwsteen_wrongAnswerSound", "mcIconBuildingBlockWrongAnswerSound"},
           {407, "bouwsteen_wrongAnswer", "mcIconBuildingBlockWrongAnswer"},
           {408, "bouwsteen_wrongAnswerCross", "mcIconBuildingBlockWrongAnswerCross"}};

Ref<ZdFlyoutArea> sideFlyout(const Ref<DisplayObject>& content)
{
    return make<ZdFlyoutArea>({.content = content, .direction = ZdFlyoutArea::Direction::Right, .divider = false});
}

/// A little landscape in that frame, round the origin.
Ref<Sprite> framedSample(const QString& styleName)
{
    // Centred on the origin, so that placing the sample at the middle of a tile centres it there.
    constexpr QRectF PICTURE{-90, -60, 180, 120};
    constexpr Rgb SKY = 0x82D9FF, GRASS = 0x5DBB46;
    auto sample = make<Sprite>();
    Graphics& scene = sample->addChild(make<Sprite>())->graphics();
    scene.beginFill(SKY);
    scene.drawRect(PICTURE);
    scene.beginFill(BaseStyles::colorYellow);
    scene.drawCircle(50, -25, 17);
    scene.beginFill(GRASS);
    scene.moveTo(PICTURE.bottomLeft());
    for (const QPointF corner : {QPointF(-90, 35), {-40, -20}, {5, 30}, {35, 10}, {90, 45}, PICTURE.bottomRight()})
        scene.lineTo(corner);
    scene.endFill();
    // A style for which no frame is created leaves the landscape bare.
    if (const auto frame = createFrameStyle(styleName))
        frame->init(sample, PICTURE);
    // Scaled after the frame is added, so both shrink together: 180 by 120 becomes 54 by 36,
    // within a tile of 92 by 72.
    sample->setScale(0.3);
    return sample;
}

} // namespace

// The flyout takes _buttons while it is still empty, and toggle() fills it. Members are
// initialised in the order of their declaration, so _buttons has to be declared before _flyout.
FlyoutBuildingBlock::FlyoutBuildingBlock(Vistrel& mainApp, Callback<void(int)> onSelected)
    : _mainApp(mainApp), _onSelected(std::move(onSelected)), _flyout(sideFlyout(_buttons))
{}

void FlyoutBuildingBlock::toggle(int currentID)
{
    if (_flyout->visible())
        return _flyout->close();

    // The labels are gathered first because the buttons share one width, worked out from the whole
    // set.
    QStringList labels;
    for (const auto& block : BLOCKS)
        labels << Config::text(block.key);
    const double width = MenuParts::menuButtonWidth(labels);
    _buttons->removeChildren();
    double y = 0;
    for (const auto& [id, key, icon] : BLOCKS) {
        const auto button = _buttons->addChild(
            MenuParts::menuButton(_mainApp, Config::text(key), icon, width, {this, [this, id] { _onSelected(id); }}));
        // An ID that is not in the table leaves all buttons unchecked.
        button->setChecked(id == currentID);
        button->setY(y);
        y += ZdButton::DEFAULT_HEIGHT + GAP;
    }
    // The loop adds a gap after the last button too, which is taken off here: eight buttons have
    // seven gaps, 35 in all, between them.
    MenuParts::fitFlyout(*_flyout, {width, y - GAP});
    _flyout->open();
}

FlyoutStyle::FlyoutStyle(const Callback<void(const QString&)>& onSelected)
{
    using namespace FrameStyles;
    constexpr QSizeF TILE{92, 72};
    constexpr int COLUMNS = 3, ROWS = 2;
    const auto grid = make<Sprite>();
    for (const QString& style :
         {NOBORDER, FRAMEPICTURESIMPLE, FRAMEPICTURECUT, FRAMEPICTURETAPE, FRAMEPICTURETHUMBTACK, FRAMEPICTUREPRO}) {
        // The handler holds its own copies of the callback and the style, since it is called long
        // after the constructor's parameter and the loop variable are gone.
        const auto tile = grid->addChild(make<ZdButton>({.width = TILE.width(),
                                                         .height = TILE.height(),
                                                         .onClick = {this, [onSelected, style] { onSelected(style); }},
                                                         .style = {.outColor = BaseStyles::colorBlue_25}}));
        // The name carries the style, by which toggle() finds the tile to check.
        tile->setName(style);
        tile->addChild(framedSample(style))->setPosition(TILE.width() / 2, TILE.height() / 2);
        // The number of tiles made so far is the index of this one: the fifth has index 4, so row
        // 1, column 1, at x 97, y 77.
        const auto [row, column] = std::div(int(_tiles.size()), COLUMNS);
        tile->setPosition(column * (TILE.width() + GAP), row * (TILE.height() + GAP));
        _tiles.push_back(tile);
    }
    _flyout = sideFlyout(grid);
    // Without the outer gaps the grid measures 3 * 97 - 5 = 286 by 2 * 77 - 5 = 149. ROWS and
    // COLUMNS must be kept in step with the number of styles.
    MenuParts::fitFlyout(*_flyout, {COLUMNS * (TILE.width() + GAP) - GAP, ROWS * (TILE.height() + GAP) - GAP});
}

void FlyoutStyle::toggle(const QString& currentStyle)
{
    for (const auto& tile : _tiles)
        tile->setChecked(tile->name() == currentStyle);
    _flyout->toggleVisibility(false);
}

} // namespace vistrel
