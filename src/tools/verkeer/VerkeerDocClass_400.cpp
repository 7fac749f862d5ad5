/*
 * Runs a traffic board whose items are library clips inside one map clip, with the road as the
 * map's first child. Choices in the flyout grids, saved boards and ready-made situations all make
 * items through makeItem, which admits only the classes collected at startup. A selected item is
 * held by one of two transform tools, chosen by whether the clip has more looks than one. The
 * visible road is a bitmap taken from the hidden vector road after each switch. The button row
 * exists from startup, but the flyouts and grids come later, so code that touches them has to
 * expect empty references.
 */
#include "tools/verkeer/VerkeerDocClass_400.h"

#include "core/style/BaseStyles.h"
#include "core/util/display/BitmapUtils.h"
#include "core/util/display/DestroyUtil.h"
#include "platform/data/Values.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/time/EventLoop.h"
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/objectTypes/buttons/ButtonGroup.h"
#include "toolFramework/objectTypes/transform/CustomControls.h"
#include "toolFramework/subtool/TransformTool.h"
#include "tools/verkeer/RoadUsers.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/labels/ZdLabel.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/layout/YColumn.h"

#include <QJsonArray>
#include <cmath>

namespace vistrel {

namespace {

/// The middle of the road in the application area.
constexpr QPointF MAP_ORIGIN{424, 245.25};
// Items are placed relative to the road's middle, so on the map the road runs from -425 to 425
// across and from -250 to 250 down.
constexpr QSizeF ROAD_SIZE{850, 500};
constexpr double BUTTON_GAP = 5;
constexpr double BUTTON_PADDING = 30;
constexpr double SITUATION_SIZE = 150;
/// A saved item is at most this large.
constexpr double MAX_SIZE = 5000;
/// The configuration offers at most this many signs.
constexpr int MAX_SIGNS = 100;

using subtool::TransformTool;

/// Hundredths are as fine as a hand can place an item; finer digits are the noise of turning.
QString plain(double number)
{
    // Adding 0.0 turns a negative zero into a plain one: -0.001 rounds to -0.0, which would
    // otherwise keep its sign in the text.
    return numberText(std::round(number * 100) / 100 + 0.0);
}

/// A saved number, or nothing where it is missing, no number or not finite.
std::optional<double> finiteAttribute(const Xml& element, const char* name)
{
    if (!element.hasAttribute(name))
        return std::nullopt;
    const double value = parseNumber(element.attribute(name));
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

} // namespace

void registerVerkeer()
{
    TabletToolLoader::add<VerkeerDocClass_400>(400);
}

VerkeerDocClass_400::VerkeerDocClass_400()
{
    id = 400;
    _languageType = "xml";
}

void VerkeerDocClass_400::appInit()
{
    _preName = config.value("assetPreName").toString();
    // The keys run from situation1 to situation6. Each holds base64 text that is decoded here but
    // parsed as XML only when the situation is chosen.
    for (std::size_t index = 0; index < _situations.size(); ++index)
        _situations.at(index) =
            QString::fromUtf8(fromBase64(config.value(QString("situation%1").arg(index + 1)).toString()));
    // This set is what makeItem checks names against, so a class that is missing here can neither
    // be placed nor loaded. The params from signsGrid already carry the prefix and go in as they
    // are.
    for (const auto& user : RoadUsers::ALL)
        _itemClasses.insert(PREFIX + QString(user.item));
    for (const auto& item : signsGrid().params)
        _itemClasses.insert(item.toString());

    _fullTool = makeTransformTool(true);
    _simpleTool = makeTransformTool(false);
    _map = _app->addChild(make<MovieClip>());
    _map->setName(subtool::CustomButtonControl::MAP_NAME);
    _map->setPosition(MAP_ORIGIN);
    buildMenu();
    // The flyouts are closed at first and hold some hundred pictures: they are made after the board's first frame,
    // or at once when a button wants one before that.
    EventLoop::delayedFrames(2, {this, &VerkeerDocClass_400::buildFlyouts});

    // The road has to be the map's first child: saveState writes children in order, and applyState
    // skips the first element as the road.
    _background = _map->addChildAt(assetLibrary->instanceClip(_preName + PREFIX + "wegen"), 0);
    _background->setName("background");
    // The roads' outlines reach past the picture's edges; only the picture itself counts.
    _background->setScrollRect(QRectF(QPointF(), ROAD_SIZE));
    _background->setWidth(ROAD_SIZE.width());
    _background->setHeight(ROAD_SIZE.height());
    _background->setPosition(-ROAD_SIZE.width() / 2, -ROAD_SIZE.height() / 2);
    _background->setVisible(false);
    // The picture lies behind everything else on the board. It is a child of the board and not of
    // the application area, which is why takeSnapshot adds that area's position and
    // activateListeners listens on both.
    _snapshot = addChildAt(make<Sprite>(), 0);
    _snapshot->setName("roadPicture");
    // This comes last because it needs both the road clip and the sprite that receives its
    // picture.
    switchRoad(START_ROAD);
}

// Both tools are alike except for the control that steps to the next frame, which makes no sense
// on a clip with a single frame.
Ref<TransformTool> VerkeerDocClass_400::makeTransformTool(bool withNextFrame)
{
    // The tool's own handles are switched off, so turning, deleting and changing the look go
    // through the custom controls added below. With moveNewTargets, an item handed over by
    // placeItem follows the pointer at once.
    const auto tool = addChild(make<TransformTool>(TransformTool::Options{.raiseNewTargets = true,
                                                                          .moveNewTargets = true,
                                                                          .registrationEnabled = false,
                                                                          .rotationEnabled = false,
                                                                          .scaleEnabled = false,
                                                                          .skewEnabled = false,
                                                                          .rememberRegistration = false,
                                                                          .constrainRotation = true,
                                                                          .constrainRotationAngle = 45}));
    const auto button = [this](const char* name) { return assetLibrary->instanceClip(_preName + name); };
    tool->addControl(make<subtool::CustomRotationControl>(button("verkeerTalvenor_ScaleCircle")));
    tool->addControl(make<subtool::CustomDeleteControl>(button("verkeerTalvenor_TTdeleteButton")));
    if (withNextFrame)
        tool->addControl(make<subtool::CustomNextFrameControl>(button("verkeerTalvenor_TTnextButton")));
    // An item let go off the page, under the board's bars or its faded margin, comes back whole on the road's
    // nearest edge, where the class can see and reach it.
    tool->addEventListener(
        TransformTool::CONTROL_UP,
        {this, [this, owner = Weak<TransformTool>(tool)] {
             // The listener belongs to the tool itself, so it holds the tool weakly; a strong
             // reference would keep the tool alive through its own listener.
             const Ref<TransformTool> held = owner;
             const auto item = held ? held->target().as<MovieClip>() : Ref<MovieClip>();
             const auto page = ZdFlyoutArea::pageOnStage();
             const auto onStage = stage();
             // The pointer decides and not the item's outline: an item that hangs over the edge
             // stays where it is as long as it was let go with the pointer on the page.
             if (!item || item->parent() != _map || !page || !onStage || page->contains(onStage->mousePosition()))
                 return;
             keepOnRoad(item, item->position(),
                        QRectF(-ROAD_SIZE.width() / 2, -ROAD_SIZE.height() / 2, ROAD_SIZE.width(), ROAD_SIZE.height()));
             // The item has moved without the tool's doing, so the tool has to draw itself around
             // the new place.
             held->draw();
         }});
    return tool;
}

Ref<ZdFlyoutArea> VerkeerDocClass_400::makeFlyout(const Ref<DisplayObject>& content, const QString& title)
{
    const auto flyout =
        _menu->addChild(make<ZdFlyoutArea>(ZdFlyoutArea::Options{.content = content,
                                                                 .direction = ZdFlyoutArea::Direction::Up,
                                                                 .titleBar = true,
                                                                 .title = title,
                                                                 .closeButton = true}));
    // The flyouts stay over the board.
    flyout->setPositionInBounds(QRectF(-_menu->position(), getFixedBounds().size()));
    flyout->close();
    return flyout;
}

// Sources and params are parallel lists: entry n of one belongs to entry n of the other, so
// whoever fills a Grid must add to both together.
Ref<ButtonGroup> VerkeerDocClass_400::makeGrid(const Grid& grid, GridKind kind)
{
    GridPreset preset = BaseStyles::getGridTypeMC50();
    preset.itemWidth = preset.itemHeight = grid.cellSize;
    preset.itemColumnCount = grid.columns;
    std::vector<ButtonGroup::Item> items;
    items.reserve(grid.sources.size());
    for (std::size_t index = 0; index < grid.sources.size(); ++index)
        items.push_back({.source = _preName + grid.sources.at(index), .param = grid.params.at(index)});
    const ButtonGroup::Report report{
        this, [this, kind](int, const Ref<ButtonGroup::Button>& button) { gridChosen(kind, button->param); }};
    // Road users and signs report on the press, so that the new item can be dragged in the same
    // movement. Situations and roads use the other report, since nothing is dragged there.
    const bool onPress = kind == GridKind::RoadUsers || kind == GridKind::Signs;
    return make<ButtonGroup>(preset, items, onPress ? ButtonGroup::Report{} : report,
                             onPress ? report : ButtonGroup::Report{});
}

// Read from the configuration on each call: once at startup for the admitted classes and once for
// the grid, so both follow the same rules.
VerkeerDocClass_400::Grid VerkeerDocClass_400::signsGrid() const
{
    Grid signs{.columns = 11};
    for (const auto& entry : config.value("inrichtingGridContent").toArray()) {
        const QString source = entry.toObject().value("source").toString();
        const QString item = entry.toObject().value("param").toString();
        // The limit counts accepted signs and not entries read. An entry without a source or an
        // item is passed over and uses up no place.
        if (source.isEmpty() || item.isEmpty() || int(signs.sources.size()) >= MAX_SIGNS)
            continue;
        signs.sources.push_back(PREFIX + source);
        signs.params.emplace_back(PREFIX + item);
    }
    return signs;
}

void VerkeerDocClass_400::buildMenu()
{
    _row = _menu->addChild(make<XRow>(0, BUTTON_GAP));
    // Each key is both the language key of the label and the name of the button. The order
    // matters: the first resets the board, and button n after it opens flyout n - 1, so "wegen" at
    // 2 opens flyout 1.
    const char* keys[] = {"opnieuw", "situaties", "wegen", "weggebruikers", "inrichting"};
    for (std::size_t index = 0; index < _buttons.size(); ++index) {
        Callback<void()> onClick{this, [this] { reset(); }};
        if (index > 0) {
            onClick = {this, [this, index] {
                           // The selection is let go before the flyout opens, so no transform
                           // handles stay on the board behind it.
                           transformToolSetTarget({});
                           // Does nothing once the flyouts exist; it matters for a click that
                           // comes before the delayed call, when the entry used below would still
                           // be empty.
                           buildFlyouts();
                           _flyouts.at(index - 1)->toggleVisibility(true);
                       }};
        }
        _buttons.at(index) = make<ZdButton>(ZdButton::Options{.label = lang->get(keys[index]),
                                                              .onClick = std::move(onClick),
                                                              .autoSize = true,
                                                              .autoSizePadding = BUTTON_PADDING,
                                                              .multiLine = false});
        _buttons.at(index)->setName(keys[index]);
        _row->addMC(_buttons.at(index));
    }
    _row->positionObjects();
}

void VerkeerDocClass_400::buildFlyouts()
{
    // Both the delayed call and the buttons come here, so the second one must find the work done.
    // An empty row means that the menu was never built or that destroy() has already run.
    if (!_row || _flyouts.front())
        return;
    Grid situations{.cellSize = SITUATION_SIZE, .columns = 3};
    for (int number = 1; number <= int(_situations.size()); ++number) {
        situations.sources.push_back(PREFIX + QString("sit%1").arg(number));
        situations.params.emplace_back(number);
    }
    // Both grids show the same six pictures but lead to different frames: bbk_2 gives frame 8 in
    // the first grid and frame 2 in the second. Frames 7 to 12 are thus the roads inside a
    // built-up area, and 1 to 6 those outside.
    Grid inside{.columns = 6}, outside{.columns = 6};
    for (int index = 0; index < 6; ++index) {
        const QString source = PREFIX + QString("bbk_%1").arg(index + 1);
        inside.sources.push_back(source);
        inside.params.emplace_back(index + 7);
        outside.sources.push_back(source);
        outside.params.emplace_back(index + 1);
    }
    Grid users{.columns = 8};
    for (const auto& user : RoadUsers::ALL) {
        users.sources.push_back(PREFIX + QString(user.thumbnail));
        users.params.emplace_back(PREFIX + QString(user.item));
    }
    // The positions are fixed: the lines below pick grids by number, so a new grid in the middle
    // would shift them all.
    _grids = {makeGrid(situations, GridKind::Situations), makeGrid(inside, GridKind::RoadsInside),
              makeGrid(outside, GridKind::RoadsOutside), makeGrid(users, GridKind::RoadUsers),
              makeGrid(signsGrid(), GridKind::Signs)};
    _grids.at(1)->isRadioGroup = _grids.at(2)->isRadioGroup = true;
    // activateListeners may have been called before the grids existed; the state it remembered is
    // applied to them now.
    for (const auto& grid : _grids)
        grid->activateListeners(_gridsListening);

    const auto roads = make<YColumn>(0, BUTTON_GAP);
    roads->setName("roadsContent");
    for (const auto& [key, grid] :
         {std::pair{"binnendebebouwdekom", _grids.at(1)}, {"buitendebebouwdekom", _grids.at(2)}}) {
        roads->addMC(make<ZdLabel>(ZdLabel::Options{.text = lang->get(key), .width = 370}));
        roads->addMC(grid->buttonGroupMC);
    }
    roads->positionObjects();
    // Five grids fill four flyouts, because both road grids share one. The order has to match the
    // buttons after the first.
    _flyouts = {makeFlyout(_grids.at(0)->buttonGroupMC, lang->get("situaties")), makeFlyout(roads, lang->get("wegen")),
                makeFlyout(_grids.at(3)->buttonGroupMC, lang->get("sleepdesymbolenopdeweg")),
                makeFlyout(_grids.at(4)->buttonGroupMC, lang->get("sleepdesymbolenopdeweg"))};

    // Each flyout opens from its button: the row is laid out again with them attached.
    _row->clearItems(false);
    for (std::size_t index = 0; index < _buttons.size(); ++index)
        _row->addMC(_buttons.at(index), {.attached = index > 0 ? Weak<IAttachableComponent>(_flyouts.at(index - 1))
                                                               : Weak<IAttachableComponent>()});
    _row->positionObjects();
}

// The param is a number for situations and roads, and a prefixed class name for road users and
// signs. Only the roads close the flyouts here; the other two paths close them in the method they
// call.
void VerkeerDocClass_400::gridChosen(GridKind kind, const QJsonValue& param)
{
    switch (kind) {
    case GridKind::Situations:
        chooseSituation(toInt(param));
        break;
    case GridKind::RoadsInside:
    case GridKind::RoadsOutside:
        switchRoad(toInt(param));
        closeFlyouts();
        break;
    case GridKind::RoadUsers:
    case GridKind::Signs:
        placeItem(param.toString());
        break;
    }
}

void VerkeerDocClass_400::closeFlyouts()
{
    for (const auto& flyout : _flyouts) {
        // The entries are empty until buildFlyouts has run, and a situation or item can be asked
        // for before that.
        if (flyout)
            flyout->close();
    }
}

void VerkeerDocClass_400::switchRoad(int frame)
{
    if (!_background)
        return;
    // A frame outside the list falls back to the starting road and is not held to the nearest end:
    // 0 and 13 both give 8.
    _background->gotoAndStop(frame >= 1 && frame <= ROADS ? frame : START_ROAD);
    // The picture is taken after the frame change, or it would still show the previous road.
    takeSnapshot();
}

void VerkeerDocClass_400::takeSnapshot()
{
    // The road is drawn once into pixels at the scale it has on the screen now, and the vector road stays hidden.
    _background->setVisible(true);
    // The road has to be visible while it is drawn and is hidden again right after, so that only
    // the bitmap remains on the screen.
    const auto pixels = BitmapUtils::objectToBitmapScaled(_background);
    _background->setVisible(false);
    if (_snapshotPicture)
        _snapshotPicture->removeFromParent();
    _snapshotPicture = _snapshot->addChild(make<Bitmap>(pixels));
    // The bitmap has as many pixels as the screen scale asked for, so it is brought back to the
    // road's own size.
    _snapshotPicture->setWidth(ROAD_SIZE.width());
    _snapshotPicture->setHeight(ROAD_SIZE.height());
    // Lays the picture exactly over the hidden road. Its corner is the area's position plus (424 -
    // 425, 245.25 - 250), which is (-1, -4.75).
    _snapshot->setPosition(_app->position() + MAP_ORIGIN - QPointF(ROAD_SIZE.width(), ROAD_SIZE.height()) / 2);
}

Ref<MovieClip> VerkeerDocClass_400::makeItem(const QString& name)
{
    // Names also come from saved boards, so a name must be admitted and have a definition in the
    // library before a clip is made. Callers have to expect an empty result.
    if (!_itemClasses.contains(name) || !assetLibrary->hasDefinition(_preName + name))
        return {};
    const auto item = _map->addChild(assetLibrary->instanceClip(_preName + name));
    // A placed item is named after its class, which is what a saved board holds of it.
    item->setName(name);
    return item;
}

void VerkeerDocClass_400::placeItem(const QString& name)
{
    const auto item = makeItem(name);
    // The flyouts close even when no item could be made, so they never stay open over the board
    // after a choice.
    closeFlyouts();
    if (!item)
        return;
    // The item is put under the pointer before the tool gets it, so that dragging starts from
    // there.
    item->setPosition(_map->mousePosition());
    transformToolSetTarget(item);
}

void VerkeerDocClass_400::transformToolSetTarget(const Ref<DisplayObject>& object)
{
    // Before appInit and after destroy there are no tools, and a call is then simply ignored.
    if (!_fullTool)
        return;
    const auto clip = object.as<MovieClip>();
    // Only a direct child of the map can be selected. The road is one too, so it is kept out by
    // its name.
    if (!clip || clip->name() == "background" || clip->parent() != _map) {
        _fullTool->setTarget({});
        _simpleTool->setTarget({});
        return;
    }
    // The tool that does not fit lets go before the other takes the item, so the two never hold a
    // target together. A clip with three frames goes to the full tool, one with a single frame to
    // the simple one.
    const bool frames = clip->totalFrames() > 1;
    (frames ? _simpleTool : _fullTool)->setTarget({});
    (frames ? _fullTool : _simpleTool)->setTarget(clip);
}

void VerkeerDocClass_400::pressed(MouseEvent& event)
{
    event.stopPropagation();
    // The item that holds what was pressed; a press on the road, or beside it, lets go of the selection.
    for (auto object = event.targetAs<DisplayObject>(); object; object = object->parent()) {
        // A press may land on a part deep inside an item, so the walk goes up until it meets the
        // map's direct child, which is the whole item.
        if (object->parent() == _map)
            return transformToolSetTarget(object);
    }
    transformToolSetTarget({});
}

void VerkeerDocClass_400::reset()
{
    // The tools let go first, so that neither keeps holding an item that is about to leave the
    // map.
    transformToolSetTarget({});
    if (!_map)
        return;
    // Counting down keeps the numbers still to be visited valid while children are removed. The
    // road clip stays, with its frame unchanged.
    for (int index = _map->numChildren() - 1; index >= 0; --index) {
        const auto child = _map->getChildAt(index);
        if (child != _background)
            child->removeFromParent();
    }
}

void VerkeerDocClass_400::chooseSituation(int number)
{
    closeFlyouts();
    // Situations count from 1 and the array from 0, so situation 6 is entry 5. Any other number
    // only closes the flyouts.
    if (number >= 1 && number <= int(_situations.size()))
        applyState(Xml::parse(_situations.at(std::size_t(number - 1))));
}

void VerkeerDocClass_400::setLoadedData(const Xml& state)
{
    applyState(state);
}

void VerkeerDocClass_400::applyState(const Xml& state)
{
    const Xml board = state.child("map");
    // The check comes before the reset: a state without a map element leaves the present board
    // untouched.
    if (!board)
        return;
    reset();
    // A state without a road frame gets the starting road, and switchRoad deals with a frame
    // outside the list.
    switchRoad(board.integer("backgroundFrame", START_ROAD));
    const auto elements = board.children();
    const QRectF road(-ROAD_SIZE.width() / 2, -ROAD_SIZE.height() / 2, ROAD_SIZE.width(), ROAD_SIZE.height());
    // The first element describes the road itself. An item that the board cannot make is left out, and the rest
    // still come.
    for (std::size_t index = 1; index < elements.size(); ++index) {
        const Xml& element = elements.at(index);
        QString name = element.attribute("symbolName");
        // A saved name may come with or without the prefix; "itemBus1" becomes
        // "verkeerTalvenor_assets_itemBus1", the form that the set of admitted classes uses.
        if (!name.contains(PREFIX))
            name.prepend(PREFIX);
        const auto item = makeItem(name);
        if (!item)
            continue;
        // The frame first: the saved size is that of the frame shown, and frames differ in size.
        item->gotoAndStop(std::clamp(element.integer("currentFrame", 1), 1, item->totalFrames()));
        // A missing or unusable coordinate counts as 0, the middle of the road. A point passes as
        // near the road while x lies within 1275 and y within 750 of that middle, one whole road
        // further on each side.
        const QPointF saved(finiteAttribute(element, "x").value_or(0), finiteAttribute(element, "y").value_or(0));
        // A size that is missing, zero, negative or above the limit is ignored, and the item keeps
        // the size it has in that frame.
        const auto size = [&](const char* attribute) {
            const auto value = finiteAttribute(element, attribute);
            return value && *value > 0 && *value <= MAX_SIZE ? value : std::nullopt;
        };
        // Size comes before rotation, because saveState measures the item unturned. Set on a
        // turned item, the width would apply to its turned outline and distort it.
        if (const auto width = size("width"))
            item->setWidth(*width);
        if (const auto height = size("height"))
            item->setHeight(*height);
        if (const auto rotation = finiteAttribute(element, "rotation"))
            item->setRotation(*rotation);
        // An item may stand beside the road, as a car that waits to drive on; only one far beyond it is brought back.
        if (road.adjusted(-road.width(), -road.height(), road.width(), road.height()).contains(saved))
            item->setPosition(saved);
        else
            keepOnRoad(item, saved, road);
    }
}

// An item saved far beyond the road, where nobody could see or reach it, comes back whole on the road's nearest edge.
void VerkeerDocClass_400::keepOnRoad(const Ref<MovieClip>& item, QPointF saved, const QRectF& road)
{
    // First the origin is brought onto the road, then the item is measured there and moved inwards
    // by what still sticks out. An item 60 wide around its origin, saved at x 2000, goes to 425,
    // reaches 455 and is moved back by 30 to 395.
    const QPointF origin(std::clamp(saved.x(), road.left(), road.right()),
                         std::clamp(saved.y(), road.top(), road.bottom()));
    item->setPosition(origin);
    const QRectF box = item->getBounds(_map);
    const auto into = [](double low, double high, double from, double to) {
        // The low side is tested first, so an item larger than the road is lined up with its left
        // or top edge.
        return low < from ? from - low : high > to ? to - high : 0.0;
    };
    item->setPosition(origin + QPointF(into(box.left(), box.right(), road.left(), road.right()),
                                       into(box.top(), box.bottom(), road.top(), road.bottom())));
}

QString VerkeerDocClass_400::saveState()
{
    QString text = "<xml>\n\t<map backgroundFrame=\"" + QString::number(_background->currentFrame()) + "\">\n";
    for (int index = 0; index < _map->numChildren(); ++index) {
        const auto child = _map->getChildAt(index).as<MovieClip>();
        if (!child)
            continue;
        const double rotation = child->rotation();
        // Width and height are those of the outline on the map, which grows when an item is
        // turned. The item is therefore straightened for measuring and turned back below.
        child->setRotation(0);
        // The road is written as a child like the others, and its element is the one that
        // applyState skips. Item names are escaped because they stand inside an attribute.
        const QString symbol = child == _background ? QString("undefined") : Xml::escaped(child->name());
        text += "\t\t<object symbolName=\"" + symbol + "\" x=\"" + plain(child->x()) + "\" y=\"" + plain(child->y()) +
                "\" width=\"" + plain(child->width()) + "\" height=\"" + plain(child->height()) + "\" rotation=\"" +
                plain(rotation) + "\" currentFrame=\"" + QString::number(child->currentFrame()) + "\" order=\"" +
                QString::number(index) + "\"  />\n";
        child->setRotation(rotation);
    }
    return text + "\t</map>\n</xml>\n";
}

void VerkeerDocClass_400::activateListeners(bool state)
{
    // Remembered for grids that do not exist yet; buildFlyouts reads it when it makes them.
    _gridsListening = state;
    for (const auto& grid : _grids) {
        if (grid)
            grid->activateListeners(state);
    }
    transformToolSetTarget({});
    // The grids are set on every call, but the press listeners only when the state really changes,
    // so repeated calls do not add them again.
    if (!_snapshot || state == _listening)
        return;
    _listening = state;
    // The items lie in the application area and the road picture outside it, so a press on either
    // has to be heard separately.
    for (const auto& area : {Ref<Sprite>(_app), _snapshot}) {
        if (state)
            area->addEventListener(MouseEvent::MOUSE_DOWN, {this, &VerkeerDocClass_400::pressed});
        else
            area->removeEventListener(MouseEvent::MOUSE_DOWN, {this, &VerkeerDocClass_400::pressed});
    }
}

void VerkeerDocClass_400::destroy()
{
    // Comes first, while the tools, the grids and both press areas are still there to be released.
    activateListeners(false);
    for (auto& grid : _grids) {
        if (grid) {
            // The buttons are taken down before the flyouts that hold them, which go in the next
            // loop.
            DestroyUtil::deepDestroyContainer(grid->buttonGroupMC);
            grid->destroy();
        }
        grid = {};
    }
    for (auto& flyout : _flyouts) {
        if (flyout) {
            flyout->destroy();
            flyout->removeFromParent();
        }
        flyout = {};
    }
    if (_row) {
        _row->destroy();
        _row->removeFromParent();
    }
    for (auto& button : _buttons)
        button = {};
    // The tools go before the map, since they work on items inside it.
    for (const auto& tool : {_fullTool, _simpleTool}) {
        if (tool) {
            tool->destroy();
            tool->removeFromParent();
        }
    }
    if (_map) {
        // The vector road is a child of the map and goes with it, so it needs no step of its own.
        DestroyUtil::deepDestroyContainer(_map);
        _map->removeFromParent();
    }
    if (_snapshot)
        _snapshot->removeFromParent();
    _fullTool = _simpleTool = {};
    // An empty row also tells a delayed buildFlyouts that the board is gone.
    _row = {};
    _map = _background = {};
    _snapshot = {};
    _snapshotPicture = {};
    _itemClasses.clear();
    ToolAppBase::destroy();
}

} // namespace vistrel
