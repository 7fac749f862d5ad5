/*
 * Runs a tool in which tokens are dragged from a tray onto a grid. appInit() takes the dropzone
 * and the counter area from the content clip, and buildSources() fills the tray with sources that
 * make their tokens through makeToken(). A released token comes to dropped(), which snaps it to
 * the grid, or shrinks it away when the mouse is outside the counter area. The dropzone's children
 * are the only record of the tokens laid out, and clearAll() and destroy() work from them.
 */
#include "tools/rekenFiches/RekenFichesDocClass_432.h"

#include "platform/tween/Tween.h"
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/objectTypes/dragDrop/DragSources.h"
#include "toolFramework/objectTypes/dragDrop/ShrinkAway.h"
#include "tools/rekenFiches/RekenFichesRules.h"
#include "tools/rekenFiches/fiche.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/layout/XRow.h"

namespace vistrel {

namespace {

constexpr double TOKEN_SIZE = 0.6;
constexpr double SOURCE_WIDTH = 70;
constexpr double BUTTON_WIDTH = 100;
constexpr double BUTTON_HEIGHT = 27;

} // namespace

// The number must equal the id set in the constructor.
void registerRekenFiches()
{
    TabletToolLoader::add<RekenFichesDocClass_432>(432);
}

RekenFichesDocClass_432::RekenFichesDocClass_432()
{
    id = 432;
    _languageType = "xml";
}

void RekenFichesDocClass_432::appInit()
{
    // A second call returns here, so the content, the button and the sources are built once.
    if (std::exchange(_appInitialized, true))
        return;
    _content = _app->addChild(assetLibrary->instanceClip("rekenFiches_content"));
    _content->setName("content");
    _dropzone = _content->find<MovieClip>("dropzone");
    _counter = _content->find<MovieClip>("counter");
    _myButtonRow = _menu->addChild(make<XRow>());
    _opnieuwButton =
        _myButtonRow->addMC(make<ZdButton>(ZdButton::Options{.label = lang->get("opnieuw"),
                                                             .width = BUTTON_WIDTH,
                                                             .height = BUTTON_HEIGHT,
                                                             .onClick = {this, &RekenFichesDocClass_432::clearAll},
                                                             .multiLine = false}));
    _opnieuwButton->setName("opnieuw");
    // Comes last because the sources need _content for their row and _dropzone as the parent of
    // new tokens.
    buildSources();
}

// The offset sits on the face inside a holder, so the caller can place and scale the holder about
// the face's middle. A face of 100 by 80 is put at (-50, -40).
Ref<DisplayObject> RekenFichesDocClass_432::centredFace(const QString& className) const
{
    const auto holder = make<Sprite>();
    const auto face = holder->addChild(assetLibrary->instanceClip(className));
    face->setPosition(-face->width() / 2, -face->height() / 2);
    return holder;
}

// A source with a back gives a counter that can turn, one without a plain sign. The index must be
// one of SOURCES; at() throws for any other.
Ref<DragItem> RekenFichesDocClass_432::makeToken(int source) const
{
    const rekenFiches::Source& faces = rekenFiches::SOURCES.at(std::size_t(source));
    if (faces.back)
        return make<fiche>(assetLibrary->instanceClip(faces.front), assetLibrary->instanceClip(faces.back));
    const auto sign = make<DragItem>();
    sign->addChild(centredFace(faces.front));
    return sign;
}

void RekenFichesDocClass_432::buildSources()
{
    _menuRow = _content->find<MovieClip>("menu")->addChild(make<XRow>());
    for (int index = 0; index < int(rekenFiches::SOURCES.size()); ++index) {
        const auto source = make<DragCreateObject>(
            DragCreateObject::Options{.objectSettings = {{"value", 1}},
                                      .makeItem = {this, [this, index] { return makeToken(index); }},
                                      .createInMC = _dropzone,
                                      .dragShadowOn = true,
                                      .dropShadowOn = true,
                                      .dropFunction = {this, &RekenFichesDocClass_432::dropped},
                                      .doMouseChildren = true});
        // The same scale as the tray picture below, so a token keeps its size when picked up and
        // dropped.
        source->dragSize = source->dropSize = TOKEN_SIZE;
        source->setName(QString("source%1").arg(index + 1));
        const auto picture = source->addChild(makeToken(index));
        picture->setScale(TOKEN_SIZE);
        // Keeps taps from the card inside a counter, which would otherwise turn over in the tray.
        picture->setMouseChildren(false);
        // A token is centred on its origin, so half the width puts it in the middle of its 70
        // pixel column.
        picture->setX(SOURCE_WIDTH / 2);
        _menuRow->addMC(source, {.constrainWidth = SOURCE_WIDTH});
        _sources.push_back(source);
    }
    _menuRow->positionObjects();
}

void RekenFichesDocClass_432::dropped(const Ref<DragItem>& item)
{
    // The mouse decides, not the token's own position, and both sides of the test are in stage
    // coordinates. Without a stage the token is shrunk away.
    const auto onStage = stage();
    if (!onStage || !_counter->getBounds(onStage).contains(onStage->mousePosition()))
        shrinkAway(item);
    // With cells of 60, (130, 65) lies in column 2 and row 1 and moves to (150, 90).
    item->setPosition(rekenFiches::snapToCell(item->position()));
}

void RekenFichesDocClass_432::shrinkAway(const Ref<DragItem>& item)
{
    // The qualifier reaches the free function, as the plain name would find this method. The
    // lambda holds its own reference, so the item still exists when it runs.
    vistrel::shrinkAway(item, {item, [item] { item->destroy(); }});
}

void RekenFichesDocClass_432::clearAll()
{
    for (const auto& child : _dropzone->children()) {
        // Children of the dropzone that are no DragItem stay.
        if (const auto item = child.as<DragItem>())
            shrinkAway(item);
    }
}

void RekenFichesDocClass_432::destroy()
{
    for (const auto& source : std::exchange(_sources, {}))
        source->destroy();
    if (_dropzone) {
        for (const auto& child : _dropzone->children()) {
            // A token may still be shrinking; its tween must stop before the token is destroyed.
            Tween::killTweensOf(child);
            child->destroy();
        }
        _dropzone->removeChildren();
    }
    destroyAndReset(_menuRow, _myButtonRow, _opnieuwButton);
    _content.reset();
    _dropzone.reset();
    _counter.reset();
    ToolAppBase::destroy();
}

} // namespace vistrel
