/*
 * Builds a card as a stack of children, lowest first: border, page picture if there is one,
 * pupil's objects, name label, then the teacher's board and drawing layer once asked for. Pupil
 * updates arrive as Base64 XML or as ids and pass through addElement, loadStroke and the _media
 * map, which charge _objectsLeft and _pointsLeft. The teacher's board is filled by the same
 * addElement but stays out of the map and both counters. Styling runs separately: _lookName
 * selects what applyLook and drawBorder do, and the label's scale must be settled before the
 * border is drawn, because the strip's height follows it.
 */
#include "board/view/taviro/sendScreen/ZdDraggableScreenShot.h"

#include "board/draw/models/DrawingModel.h"
#include "board/mediaObjects/MediaObjectAggregate.h"
#include "board/mediaObjects/ZdDrawPathObject.h"
#include "board/mediaObjects/ZdTextRenderer.h"
#include "board/view/taviro/sendScreen/dropKit/ZdDropContainer.h"
#include "core/style/BaseStyles.h"
#include "core/util/text/TextUtils.h"
#include "platform/data/Values.h"
#include "platform/data/Xml.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/graphics/BitmapData.h"
#include "platform/tween/Tween.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

#include <QStringList>

namespace vistrel {

namespace {

// The first two are font sizes in the card's own units; the last is the height in stage units that
// the name keeps in the view, whatever the card's scale.
constexpr double INBOX_LABEL_SIZE = 130, VIEW_LABEL_SIZE = 20, LABEL_ON_SCREEN = 20;
const QString INBOX = QStringLiteral("inbox"), VIEW = QStringLiteral("view");

/// The root of the XML that a Base64 text holds; none for text that does not decode.
Xml decoded(const QString& base64)
{
    return base64.isEmpty() ? Xml() : Xml::parse(fromBase64(base64));
}

// Blends the three colour channels one by one, so that none carries into its neighbour; this needs
// a share from 0 to 1. Black to white at 0.5 gives 127.5 for each channel, rounded to 128, hence
// 0x808080.
Rgb mixed(Rgb from, Rgb to, double share)
{
    Rgb result = 0;
    for (const int shift : {16, 8, 0}) {
        const double a = (from >> shift) & 0xFF, b = (to >> shift) & 0xFF;
        result |= Rgb(std::lround(a + (b - a) * share)) << shift;
    }
    return result;
}

} // namespace

// The card starts in the inbox look, which is the initial value of _lookName, so the border can be
// drawn before a container is known.
ZdDraggableScreenShot::ZdDraggableScreenShot(const Ref<BitmapData>& background, const std::optional<Received>& received,
                                             double blankHeight)
    : _blankHeight(blankHeight)
{
    targetTransform.onComplete = {this, &ZdDraggableScreenShot::labelScaleDone};
    _border = addChild(make<Shape>());
    if (background && background->width() > 0 && background->height() > 0)
        _background = addChild(make<Bitmap>(background));
    _picture = addChild(make<Sprite>());
    // The white page is drawn in the sprite's own graphics, beneath its children, so
    // destroyAllObjects removes the objects and leaves the page.
    if (!_background)
        _picture->graphics().fillRect({0, 0, PICTURE_WIDTH, _blankHeight}, BaseStyles::colorWhite);
    _picture->setMouseEnabled(false);
    _picture->setMouseChildren(false);
    if (received) {
        // Duplicates are accepted here: elements that share an id each become an object of their
        // own, and _media then points to the last of them.
        if (const Xml root = decoded(received->data))
            for (const Xml& element : root.children())
                addElement(_picture, element, true);
        _name = received->name;
    }
    _borderColor = BaseStyles::colorBlue_25;
    _label = addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{
        .text = _name, .size = INBOX_LABEL_SIZE, .color = BaseStyles::colorBlue_25, .width = PICTURE_WIDTH}));
    // The label has to exist with its text and size first, since its height decides how far above
    // the lower edge it starts.
    _label->setPosition(1, pictureSize().height() - _label->height());
    drawBorder();
}

QSizeF ZdDraggableScreenShot::pictureSize() const
{
    if (_background)
        return {_background->width(), _background->height()};
    return {PICTURE_WIDTH, _blankHeight};
}

// Emptying _lookName makes containerChanged see a difference even if the container is the same, so
// the look is applied afresh. Without a container the name stays empty and falls back to the inbox
// look.
void ZdDraggableScreenShot::setText(const QString& name)
{
    _name = name;
    if (!_label)
        return;
    _label->setText(name);
    _lookName.clear();
    containerChanged();
    if (_lookName.isEmpty())
        _lookName = INBOX;
    applyLook();
}

// An element either updates the object held under its id, becomes a new object, or is dropped.
// Reuse by id applies to the pupil's layer when duplicates are not accepted; an objectID of -1 or
// none at all leads to a new object. Elements for another layer skip the lookup, both counters and
// the map.
void ZdDraggableScreenShot::addElement(const Ref<Sprite>& layer, const Xml& element, bool acceptDuplicates)
{
    const QString type = element.attribute("objectType");
    const bool intoTable = layer == _picture;
    if (intoTable && !acceptDuplicates && element.hasAttribute("objectID")) {
        const int id = element.integer("objectID");
        if (id != -1) {
            Ref<IMediaObject> held;
            if (const auto found = _media.find(id); found != _media.end())
                held = found->second;
            if (!held.as<IMediaAggregate>() && type == "textObject") {
                // Texts under one id are shown together; an earlier object under it stays drawn but unaddressed.
                held = make<MediaObjectAggregate>(make<ZdTextRendererFactory>()->config({.parentSprite = layer}));
                _media[id] = held;
            }
            // A known stroke is read again in place, which costs points but no further object.
            if (const auto stroke = held.as<ZdDrawPathObject>()) {
                loadStroke(*stroke, element);
                return;
            }
            if (held.as<IMediaAggregate>()) {
                // Each text of an aggregate is an object of its own.
                if (_objectsLeft > 0) {
                    // Every text that joins an aggregate uses up one object; with none left the
                    // text is dropped while the earlier ones stay.
                    --_objectsLeft;
                    held->loadXML(element, true);
                }
                return;
            }
            if (held) {
                held->loadXML(element, true);
                return;
            }
        }
    }
    // This comes after the lookup, so a card that is full still takes updates to strokes it
    // already holds.
    if (intoTable && _objectsLeft == 0)
        return;
    Ref<IMediaObject> made;
    if (type == "drawPath") {
        const auto path = make<ZdDrawPathObject>(layer);
        if (intoTable)
            loadStroke(*path, element);
        else
            path->loadXML(element);
        made = path;
    } else if (type == "textObject") {
        made = make<ZdTextRendererFactory>()->config({.parentSprite = layer})->create(element);
    }
    // An unknown type leaves this empty and costs nothing. The key is the id that the object
    // itself reports, and an earlier entry under the same id is replaced in the map.
    if (made && intoTable) {
        --_objectsLeft;
        _media[int(made->getObjectID())] = made;
    }
}

// Sending an id again updates its object instead of adding a second one, as duplicates are not
// accepted here. Text that does not decode changes nothing.
void ZdDraggableScreenShot::newObject(const QString& base64Xml)
{
    if (const Xml root = decoded(base64Xml))
        for (const Xml& element : root.children())
            addElement(_picture, element, false);
}

// All elements of the text go to the one object named by the parameter; an objectID inside them is
// not looked at. An unknown id is ignored.
void ZdDraggableScreenShot::updateObject(int objectID, const QString& base64Xml)
{
    const Ref<IMediaObject> held = getMediaObject(objectID);
    if (!held)
        return;
    const auto stroke = held.as<ZdDrawPathObject>();
    if (const Xml root = decoded(base64Xml))
        for (const Xml& element : root.children()) {
            if (stroke)
                loadStroke(*stroke, element);
            else
                held->loadXML(element, true);
        }
}

// The stroke must be new and empty or already charged to this card, because its present points are
// credited first. With 1,000 left and 300 held, the limit becomes 1,300; if the new data has 500
// points, 800 remain.
void ZdDraggableScreenShot::loadStroke(ZdDrawPathObject& stroke, const Xml& element)
{
    // A stroke sent again replaces what it held.
    _pointsLeft += stroke.pointCount();
    // The limit has to be set before the XML is read, and it includes the points just credited, so
    // a stroke can be replaced by one of equal length even on a full card.
    stroke.boundPoints(_pointsLeft);
    stroke.loadXML(element, false);
    // The counter is unsigned; taking the smaller value keeps it from wrapping round below zero.
    _pointsLeft -= std::min(_pointsLeft, stroke.pointCount());
    stroke.render();
}

void ZdDraggableScreenShot::moveObject(int objectID, bool incremental, double x, double y)
{
    if (const Ref<IMediaObject> held = getMediaObject(objectID))
        held->updatePosition(incremental, x, y);
}

// Adds to a stroke without reading it anew, so just the added points are charged. Ids that name no
// stroke are ignored, and so is everything once the points are used up.
void ZdDraggableScreenShot::appendToDrawPath(int objectID, const std::vector<int>& commands,
                                             const std::vector<double>& coords)
{
    const auto path = getMediaObject(objectID).as<ZdDrawPathObject>();
    if (!path || _pointsLeft == 0)
        return;
    // The arguments are constant, so a copy is cut to what is left; keepPoints reports how many
    // points it kept, and that number is charged.
    PathData part{.commands = commands, .paths = coords};
    _pointsLeft -= part.keepPoints(_pointsLeft);
    QStringList commandTexts, coordTexts;
    for (const int command : part.commands)
        commandTexts << QString::number(command);
    for (const double coord : part.paths)
        coordTexts << numberText(coord);
    path->appendDrawingData(commandTexts.join(' '), coordTexts.join(' '));
}

// Looks up with find, since the map's index operator would insert an empty entry for an unknown
// id.
Ref<IMediaObject> ZdDraggableScreenShot::getMediaObject(int objectID) const
{
    const auto found = _media.find(objectID);
    return found != _media.end() ? found->second : Ref<IMediaObject>();
}

void ZdDraggableScreenShot::destroyObject(int objectID)
{
    const auto found = _media.find(objectID);
    if (found == _media.end())
        return;
    // This reference keeps the object alive once the map entry is gone, and its points must be
    // counted before destroy() is called on it.
    const Ref<IMediaObject> held = found->second;
    _media.erase(found);
    release(held);
    held->destroy();
}

// Reverses the charges of addElement and loadStroke for an object that leaves by its id;
// destroyAllObjects resets the counters instead.
void ZdDraggableScreenShot::release(const Ref<IMediaObject>& held)
{
    ++_objectsLeft;
    if (const auto stroke = held.as<ZdDrawPathObject>())
        _pointsLeft += stroke->pointCount();
}

// Clears the pupil's objects and leaves the teacher's board alone. The picture's children are
// walked first because some drawn objects may have no map entry; an object found in both places
// gets destroy() twice and has to bear it.
void ZdDraggableScreenShot::destroyAllObjects()
{
    if (_picture) {
        for (const auto& child : _picture->children())
            if (const auto media = child.as<IMediaObject>())
                media->destroy();
        _picture->removeChildren();
    }
    // The map is emptied before the loop, so a lookup made during a destroy() finds nothing.
    for (const auto& [id, held] : std::exchange(_media, {}))
        held->destroy();
    _pointsLeft = MAX_POINTS;
    _objectsLeft = MAX_OBJECTS;
}

// Walks the layers and not _media, so objects drawn without a map entry are saved too. A layer
// without children writes no element, and the child index is handed to each object.
QString ZdDraggableScreenShot::saveXML() const
{
    const auto itemsOf = [](const Ref<Sprite>& layer, const char* name) {
        if (!layer || layer->numChildren() == 0)
            return QString();
        QString text = QStringLiteral("<%1>").arg(name);
        for (int i = 0; i < layer->numChildren(); ++i)
            if (const auto media = layer->getChildAt(i).as<IMediaObject>())
                text += media->saveXML(i);
        return text + QStringLiteral("</%1>").arg(name);
    };
    return QStringLiteral("\t\t\t<object objectType=\"draggableScreenShot\" name=\"%1\" sessionID=\"%2\">")
               .arg(Xml::escaped(_name), Xml::escaped(_sessionID)) +
           itemsOf(_picture, "taviroItems") + itemsOf(_dropBoard, "vistrelItems") + QStringLiteral("</object>\n");
}

// Adds to what the card already holds; nothing is cleared first, and a missing attribute leaves
// its value as it was. Pupil's items with a known id update that object, whereas the teacher's
// items each become a new one.
void ZdDraggableScreenShot::loadXML(const Xml& element)
{
    if (element.hasAttribute("sessionID"))
        _sessionID = element.attribute("sessionID");
    if (element.hasAttribute("name"))
        setText(element.attribute("name"));
    for (const Xml& item : element.child("taviroItems").children("object"))
        addElement(_picture, item, false);
    const auto drawings = element.child("vistrelItems").children("object");
    // The board is created on first use, so it is asked for only when there is something to put on
    // it.
    if (!drawings.empty()) {
        const Ref<Sprite> board = dropBoard();
        for (const Xml& item : drawings)
            addElement(board, item, true);
    }
}

// The fill is fully transparent: it shows nothing but gives the empty layer the extent of the
// picture. That size is taken once, when the layer is first asked for.
Ref<Sprite> ZdDraggableScreenShot::canvas()
{
    if (!_canvas) {
        _canvas = addChild(make<Sprite>());
        const QSizeF size = pictureSize();
        _canvas->graphics().beginFill(BaseStyles::colorWhite, 0);
        _canvas->graphics().drawRect(0, 0, size.width(), size.height());
        _canvas->graphics().endFill();
    }
    return _canvas;
}

Ref<Sprite> ZdDraggableScreenShot::dropBoard()
{
    if (!_dropBoard) {
        _dropBoard = addChild(make<Sprite>());
        _dropBoard->setMouseEnabled(false);
        _dropBoard->setMouseChildren(false);
        // Adding the drawing layer again moves it back to the top, above the new board. A layer
        // that has been placed under another parent is left there.
        if (_canvas && _canvas->parent().get() == this)
            addChild(_canvas);
    }
    return _dropBoard;
}

void ZdDraggableScreenShot::addDrawingToDropBoard(const Ref<DrawingModel>& stroke)
{
    // No reference is kept here; the stroke lives on as a child of the board, which is where
    // teacherStrokes finds it.
    if (stroke)
        make<ZdDrawPathObject>(dropBoard())->loadDrawingModel(stroke);
}

// Returns a list of its own, so a caller can take strokes off the board while going through it.
// Before the board exists the list is empty.
std::vector<Ref<ZdDrawPathObject>> ZdDraggableScreenShot::teacherStrokes() const
{
    std::vector<Ref<ZdDrawPathObject>> strokes;
    if (_dropBoard)
        for (const auto& child : _dropBoard->children())
            if (auto path = child.as<ZdDrawPathObject>())
                strokes.push_back(path);
    return strokes;
}

bool ZdDraggableScreenShot::parentIsView() const
{
    const Ref<ZdDropContainer> container = parentContainer;
    return container && container->name() == VIEW;
}

// Compares names, not containers, so a move between two containers of one name restyles nothing. A
// card without a container keeps its last look.
void ZdDraggableScreenShot::containerChanged()
{
    const Ref<ZdDropContainer> container = parentContainer;
    if (!container || container->name() == _lookName)
        return;
    _lookName = container->name();
    applyLook();
}

void ZdDraggableScreenShot::applyLook()
{
    if (!_label)
        return;
    if (_lookName == INBOX) {
        _label->setLabelColor(BaseStyles::colorBlue_25);
        // Undoes the scale that the view gave the label. The name is fitted again after the font
        // size changes, because the ellipsis depends on the width of the letters.
        setLabelScale(1);
        _label->setSize(INBOX_LABEL_SIZE);
        fitName(1);
        _label->setPosition(1, pictureSize().height() - _label->height());
        _borderColor = BaseStyles::colorBlue_25;
    } else if (_lookName == VIEW) {
        _label->setLabelColor(BaseStyles::colorWhite);
        _label->setSize(VIEW_LABEL_SIZE);
        fitName(_label->scaleX());
        // Only x is set here; drawBorder sets y, as it depends on the height of the strip.
        _label->setX(5);
        _borderColor = BaseStyles::colorBlue_50;
    }
    drawBorder();
}

// Redraws from nothing, so a name other than the two known ones leaves the card without a border.
// It reads the label's present height and is therefore called again whenever the label's scale
// changes.
void ZdDraggableScreenShot::drawBorder()
{
    if (!_border)
        return;
    Graphics& graphics = _border->graphics();
    graphics.clear();
    const QSizeF size = pictureSize();
    const double w = size.width(), h = size.height();
    if (_lookName == INBOX) {
        DrawRoundedBox::drawContentBox(graphics, {-4, -4, w + 8, h + 8},
                                       {.color = BaseStyles::colorWhite,
                                        .outlineColor = _borderColor,
                                        .rounding = BaseStyles::cornerStyle2,
                                        .borderWidth = 4});
    } else if (_lookName == VIEW && _label) {
        // A strip under the picture holds the name.
        const double labelHeight = _label->height();
        // With a picture 576 high and a label of 20, the box is 600 high and runs from -2 to 598;
        // the label's y becomes 576 + (600 - 576 - 20) / 2 = 578, so it ends with the box.
        const double boxHeight = h + labelHeight + 4;
        DrawRoundedBox::drawContentBox(
            graphics, {-2, -2, w + 4, boxHeight},
            {.color = _borderColor, .outlineColor = _borderColor, .rounding = BaseStyles::cornerStyle2});
        _label->setY(h + (boxHeight - h - labelHeight) / 2);
    }
    // Clips strokes and texts that reach beyond the page.
    if (_picture)
        _picture->setScrollRect(QRectF(0, 0, w, h));
}

double ZdDraggableScreenShot::labelHeightOnScreen() const
{
    return _label ? _label->getBounds(stage()).height() : 0;
}

// Chooses the label's scale so that it cancels the scales of the card and its parents. An unscaled
// height of 25 under a card scale of 0.5 and an outer scale of 0.8 would show as 10, so the label
// gets scale 2 and shows as 20.
void ZdDraggableScreenShot::fitLabel(double cardScale)
{
    if (!_label)
        return;
    const double plain = _label->scaleY() != 0 ? _label->height() / _label->scaleY() : 0;
    const Ref<DisplayObjectContainer> holder = parent();
    const double outer = holder ? holder->concatenatedMatrix().m22() : 1;
    const double onScreen = cardScale * outer;
    if (plain > 0 && onScreen > 0)
        setLabelScale(LABEL_ON_SCREEN / (plain * onScreen));
}

void ZdDraggableScreenShot::setLabelScale(double scale)
{
    // However large the name is drawn, it stays inside the picture's width.
    _label->setScale(scale);
    // The text width is in the label's own units: at scale 2 a picture 1024 wide leaves (1024 -
    // 10) / 2 = 507. The scale must not be zero.
    _label->setTextWidth(std::max(1.0, (pictureSize().width() - 10) / scale));
    fitName(scale);
}

void ZdDraggableScreenShot::fitName(double scale)
{
    // A long name ends in "…" within the picture's width, where it ran on under the screens beside it.
    if (_label && scale > 0)
        TextUtils::fitWithEllipsis(*_label->labelTextField(), _name, (pictureSize().width() - 10) / scale);
}

// Measures the card as it would look in the view at that scale, then restores its own scale and
// look name. The label's scale and the drawn border stay as they were made for measuring.
QSizeF ZdDraggableScreenShot::applyNewScale(double scale)
{
    const QString look = std::exchange(_lookName, VIEW);
    const double ownX = scaleX(), ownY = scaleY();
    setScale(scale);
    fitLabel(scale);
    drawBorder();
    // Measured in the card's own units, so the caller multiplies by the scale. The height still
    // varies with the scale, because the label grows as the card shrinks.
    const QRectF box = getBounds(this);
    setScaleX(ownX);
    setScaleY(ownY);
    _lookName = look;
    return box.size();
}

// Does the sum of fitLabel with the scale the card has now, but glides to the result. Text width
// and ellipsis are set for the final scale at once, and the strip is redrawn at each step to
// follow the label.
void ZdDraggableScreenShot::labelScaleDone()
{
    if (_lookName != VIEW || !_label)
        return;
    const double plain = _label->scaleY() != 0 ? _label->height() / _label->scaleY() : 0;
    const Ref<DisplayObjectContainer> holder = parent();
    const double onScreen = scaleY() * (holder ? holder->concatenatedMatrix().m22() : 1);
    if (plain <= 0 || onScreen <= 0)
        return;
    const double target = LABEL_ON_SCREEN / (plain * onScreen);
    _label->setTextWidth(std::max(1.0, (pictureSize().width() - 10) / target));
    fitName(target);
    Tween::to(_label, std::chrono::milliseconds(200),
              {.scale = target, .onUpdate = {this, &ZdDraggableScreenShot::drawBorder}});
}

// Runs from the present colour to yellow and on to the light blue, 400 ms each. Ending the running
// tweens first lets a repeated call start from whatever colour is showing.
void ZdDraggableScreenShot::highlightItem()
{
    Tween::killTweensOf(this);
    const Rgb from = _borderColor;
    _highlight = 0;
    const auto leg = [this](Rgb start, Rgb end, Callback<void()> then) {
        _highlight = 0;
        Tween::to(this, std::chrono::milliseconds(400),
                  {.properties = {{"highlight",
                                   {this, [this] { return _highlight; }},
                                   {this,
                                    [this, start, end](double share) {
                                        _highlight = share;
                                        _borderColor = mixed(start, end, share);
                                        drawBorder();
                                    }},
                                   1}},
                   .ease = Ease::linear,
                   .onComplete = std::move(then)});
    };
    // The second leg starts after this method has returned, so the callback carries its own copy
    // of the lambda.
    leg(from, BaseStyles::colorYellow, {this, [leg] { leg(BaseStyles::colorYellow, BaseStyles::colorBlue_50, {}); }});
}

// Renders the card without border and name, then gives both the visibility they had before. The
// teacher's strokes on the card are part of the image, and fractions of a pixel in the size are
// cut off.
QImage ZdDraggableScreenShot::screenShot() const
{
    const QSizeF size = pictureSize();
    auto pixels = make<BitmapData>(int(size.width()), int(size.height()), false, 0xFFFFFFFF);
    auto self = const_cast<ZdDraggableScreenShot*>(this);
    const bool borderShown = _border && _border->visible(), labelShown = _label && _label->visible();
    if (_border)
        _border->setVisible(false);
    if (_label)
        _label->setVisible(false);
    pixels->draw(Ref<DisplayObject>(self));
    if (_border)
        _border->setVisible(borderShown);
    if (_label)
        _label->setVisible(labelShown);
    return pixels->image();
}

void ZdDraggableScreenShot::destroy()
{
    // The tweens' callbacks use this card and its label, so they end before anything is taken
    // apart.
    Tween::killTweensOf(this);
    if (_label)
        Tween::killTweensOf(_label);
    // Needs _picture to reach the drawn objects, so it runs before that reference is cleared.
    // Later calls to drawBorder or applyLook find empty members and skip them.
    destroyAllObjects();
    _picture = {};
    if (const Ref<ZdDropContainer> container = parentContainer)
        container->removeItemOnReference(this);
    if (_label)
        _label->destroy();
    _label = {};
    _canvas = {};
    _dropBoard = {};
    _border = {};
    _background = {};
    removeChildren();
    removeFromParent();
    ZdDraggableListSprite::destroy();
}

} // namespace vistrel
