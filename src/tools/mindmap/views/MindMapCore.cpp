/*
 * Shows a MindMapTree as cards and lines and turns presses, drags, keys and answers from the
 * bridge into changes of it. A change goes to _tree first and then to the views through
 * renderNode(), redrawLines() or arrangeTrees(), which read the tree back; _views holds one view
 * for each node, and _active names the card that carries the buttons and the glow. Loading runs in
 * slices, one group of siblings after another, with _reading kept until the last is in. Media
 * answers may come late, so their callbacks carry a node's id and look it up again.
 */
#include "tools/mindmap/views/MindMapCore.h"

#include "core/config/Config.h"
#include "core/events/SoundEvent.h"
#include "core/interfaces/media/IMediaController.h"
#include "core/interfaces/media/ISoundController.h"
#include "core/models/SelectMediaModel.h"
#include "core/models/TextEditorOptions.h"
#include "toolFramework/toolsBridgeReturnModels/GetImageModel.h"
#include "toolFramework/ui/enlarge/ZdEnlargeItemImageVideo.h"
#include "tools/mindmap/views/MindMapNodeSettingsView.h"
#include "widgets/audio/SoundObject.h"
#include "widgets/ui/enlarge/ZdEnlargeContent.h"
#include "widgets/ui/enlarge/ZdEnlargeItemSprite.h"
#include "widgets/ui/video/VideoSite.h"

#include "core/style/BaseStyles.h"
#include "core/util/text/LanguageObject.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/time/Clock.h"
#include "platform/time/EventLoop.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "toolFramework/IToolsIntface.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"

#include <QLineF>

#include <algorithm>
#include <array>
#include <numbers>

namespace vistrel::mindmap {

namespace {
constexpr double BUTTON = 27;
constexpr double CLICK_DISTANCE = 20;
} // namespace

MindMapCore::MindMapCore(Setup setup) : _setup(std::move(setup))
{
    // The node layer always reaches the origin, so that the map's bounds do too.
    _nodes->graphics().beginFill(0xFF0000, 0);
    _nodes->graphics().drawRect(0, 0, 1, 1);
    _nodes->graphics().endFill();
    _highlight = _nodes->addChild(make<Shape>());
    IToolsIntface& bridge = *_setup.bridge;
    _settingsView = make<MindMapNodeSettingsView>(*this, *_setup.language, Callback<void()>{this, [this] {
                                                                                                _flyout->close();
                                                                                                _setup.onMainSettings();
                                                                                            }});
    _flyout = addChild(make<ZdFlyoutArea>({.content = _settingsView,
                                           .direction = ZdFlyoutArea::Direction::Bottom,
                                           .titleBar = true,
                                           .title = _setup.language->get("nodeSettingsTitle"),
                                           .closeButton = true}));
    _flyout->addIcon(bridge.getIcon("mcIconSettings", BaseStyles::colorBlue));
    // As tall as the panel's rows: the room of its closed lists, which open over the controls below them and past the
    // panel's foot, would leave an empty band under the last button.
    _flyout->setWindowHeight(_settingsView->height() - _flyout->contentPadding());
    _flyout->setVisible(false);
    // showSettings() moves the panel to the stage and placeSettings() scales it; closing undoes
    // both, drops the resize listener and brings back the buttons that were hidden for the panel.
    // The check on _views keeps showControls() from looking up a card that has gone.
    _flyout->onCloseCallFunction({this, [this] {
                                      if (const auto onStage = Stage::main())
                                          onStage->removeEventListener(Event::RESIZE,
                                                                       {this, &MindMapCore::stageResized});
                                      _flyout->setScale(1);
                                      if (_flyout->parent() != this)
                                          addChild(_flyout);
                                      if (_active && _views.contains(*_active))
                                          showControls(*_active);
                                  }});
    const auto button = [&](const char* icon, Callback<void()> onClick) {
        auto made = addChild(make<ZdButton>(ZdButton::Options{
            .width = BUTTON, .height = BUTTON, .icon = bridge.getIcon(icon), .onClick = std::move(onClick)}));
        made->setVisible(false);
        return made;
    };
    _buttonNewNode = button("mcIconPlus", {this, [this] {
                                               if (_active)
                                                   popNewNode(*_active);
                                           }});
    _btDeleteNode = button("mcIconTrashCan", {this, &MindMapCore::deleteActiveNode});
    _btDeleteNode->setStyle({.outColor = 0xC22F3F,
                             .outTextColor = 0xFFFFFF,
                             .overColor = 0xFCBD2D,
                             .overTextColor = 0xFFFFFF,
                             .disabledColor = 0xC22F3F,
                             .disabledTextColor = 0xFFFFFF});
    _btSettings = button("mcIconSettings", {this, &MindMapCore::showSettings});
    // The root is made after the highlight and the buttons, since making it active shows and
    // places them. It starts active and open for typing; the glow that came with that is wiped
    // again.
    const int root = createRootNode();
    _views.at(root)->setEditable(true);
    glow({});
}

std::optional<int> MindMapCore::rootNode() const
{
    const auto roots = _tree.roots();
    return roots.empty() ? std::nullopt : std::optional(roots.back());
}

Ref<MindNodeView> MindMapCore::view(int id) const
{
    const auto found = _views.find(id);
    return found == _views.end() ? nullptr : found->second;
}

std::optional<QRectF> MindMapCore::shownExtent(const Ref<const DisplayObject>& space) const
{
    std::optional<QRectF> extent;
    const auto add = [&](const Ref<DisplayObject>& part) {
        if (part && part->visible())
            extent = extent ? extent->united(part->getBounds(space)) : part->getBounds(space);
    };
    // A line runs between the cards that it joins, so the cards hold it.
    for (const int id : _tree.order())
        add(view(id));
    for (const auto& button : {_buttonNewNode, _btDeleteNode, _btSettings})
        add(button);
    return extent;
}

// Adds a node to the tree and gives it a view, but draws nothing: the card has neither its real
// size nor its place on the page until the caller renders it. The hooks are handed the id and look
// the node up when they fire, so that a link changed later is the one that opens.
int MindMapCore::makeNode(std::optional<int> parent, const QString& text)
{
    const int id = _tree.add(parent, text);
    auto view = make<MindNodeView>(
        id, _setup.assets,
        MindNodeView::Hooks{.onPress = {this, &MindMapCore::nodePressed},
                            .onFold = {this, &MindMapCore::collapseNode},
                            .onTextChanged = {this, &MindMapCore::textChanged},
                            .onKey = {this, &MindMapCore::keyPressed},
                            .onLink = {this, [this](int node) { _setup.bridge->goToLink(_tree.at(node).media.link); }},
                            .onSound = {this, &MindMapCore::toggleSound},
                            .onPicture = {this, &MindMapCore::enlargePicture}});
    _views.emplace(id, view);
    _lines->addChild(view->line());
    _nodes->addChild(view);
    return id;
}

int MindMapCore::createRootNode()
{
    const int id = makeNode({}, QStringLiteral(" "));
    // Drawn once to learn the card's height, from which its place is worked out, and again at that
    // place: a card 50 high gets y = (535 - 50) / 2 = 242.5.
    renderNode(id);
    Node& node = _tree.at(id);
    node.position = {80, (535 - node.card.height()) / 2};
    renderNode(id);
    setActiveNode(id);
    return id;
}

// Brings one card up to date after a change of its node. The parent is drawn again with it, but
// not the children, whose lines alone are renewed; redrawBranch() is for changes that reach
// further down. On the active card the buttons and the glow follow, because its size may have
// changed.
void MindMapCore::renderNode(int id)
{
    Node& node = _tree.at(id);
    _views.at(id)->render(node, *_setup.styles, _layout);
    if (node.parent)
        _views.at(*node.parent)->render(_tree.at(*node.parent), *_setup.styles, _layout);
    redrawLines(id);
    if (_active == id) {
        placeControls();
        glow(id);
    }
}

void MindMapCore::redrawLines(int id)
{
    // A line belongs to the view of its lower card. A card that moved or grew therefore needs its
    // own line and that of each child drawn again; a root is given no parent to draw to.
    const Node& node = _tree.at(id);
    _views.at(id)->drawLine(node, node.parent ? &_tree.at(*node.parent) : nullptr, *_setup.styles, _layout);
    for (const int child : node.children)
        _views.at(child)->drawLine(_tree.at(child), &node, *_setup.styles, _layout);
}

void MindMapCore::redrawBranch(int id)
{
    // The node itself comes last, through renderNode(), so that its lines are drawn when the
    // children already have their new sizes.
    for (const int below : _tree.descendants(id)) {
        _views.at(below)->render(_tree.at(below), *_setup.styles, _layout);
        redrawLines(below);
    }
    renderNode(id);
}

void MindMapCore::renderAllNodes()
{
    // Two passes, because a line runs between two cards, and rendering is what settles the size of
    // each.
    for (const int id : _tree.order())
        _views.at(id)->render(_tree.at(id), *_setup.styles, _layout);
    for (const int id : _tree.order())
        redrawLines(id);
    if (_active) {
        placeControls();
        glow(_active);
    }
}

void MindMapCore::showSettings()
{
    const auto onStage = stage();
    if (!_active || !onStage)
        return;
    hideControls();
    if (_flyout->visible()) {
        _flyout->close();
        return;
    }
    onStage->addChild(_flyout);
    placeSettings();
    _flyout->open();
    placeSettings();
    onStage->addEventListener(Event::RESIZE, {this, &MindMapCore::stageResized});
    _settingsView->setValuesToActiveNode();
}

void MindMapCore::placeSettings()
{
    const auto onStage = stage();
    if (!onStage || !_active || !_views.contains(*_active))
        return;
    // At the program's scale, beside the card, clear of the stage's lower edge and left of the class's words bar.
    QRectF room(0, 0, onStage->stageWidth(), onStage->stageHeight() - 30);
    // The bar narrows the room only when its left edge lies inside it: on a stage 1280 wide with
    // the bar at 1000, the panel must end at 996.
    const QRectF bar = _setup.classBar();
    if (!bar.isEmpty() && bar.left() > room.left() && bar.left() < room.right())
        room.setRight(bar.left() - 4);
    _flyout->setScale(Config::appScale);
    const QRectF card = _views.at(*_active)->card()->getBounds(onStage);
    const auto place = [&](ZdFlyoutArea::Direction side) {
        _flyout->setFlyoutDirection(side);
        _flyout->setAttachToRectangle(card);
        _flyout->setPositionInBounds(room);
    };
    const auto coversACard = [&] {
        const QRectF panel = _flyout->back()->getBounds(onStage);
        return std::ranges::any_of(_tree.order(), [&](int id) {
            const Ref<MindNodeView> other = view(id);
            return id != *_active && other && other->visible() && other->card()->getBounds(onStage).intersects(panel);
        });
    };
    // Below the card, unless they would lie over another card there, such as a child beside it in the free map: then
    // the first other side where they cover none.
    using Direction = ZdFlyoutArea::Direction;
    for (const Direction side : {Direction::Bottom, Direction::Right, Direction::Left, Direction::Up}) {
        place(side);
        if (!coversACard())
            return;
    }
    place(Direction::Bottom);
}

void MindMapCore::stageResized(Event&)
{
    if (_flyout->visible())
        placeSettings();
}

void MindMapCore::setActiveNode(std::optional<int> id)
{
    if (!id) {
        hideControls();
        glow({});
        ZdFlyoutArea::hideAll();
    }
    if (id == _active)
        return;
    // The card left behind stops being editable, but the new one does not start: callers decide
    // that, since a tablet edits elsewhere.
    if (_active && _views.contains(*_active))
        _views.at(*_active)->setEditable(false);
    // Set before showControls(), whose renderNode() places the buttons and draws the glow only for
    // the active card.
    _active = id;
    if (id)
        showControls(*id);
}

void MindMapCore::showControls(int id)
{
    // Visibility is settled before renderNode(), because placeControls() tests only the buttons
    // that show. A root gets no delete button.
    _buttonNewNode->setVisible(true);
    // A card at the deepest level that a map keeps takes no child: its "+" shows so.
    _buttonNewNode->setButtonEnabled(_tree.takesChild(id));
    _btSettings->setVisible(true);
    _btDeleteNode->setVisible(_tree.at(id).parent.has_value());
    renderNode(id);
}

void MindMapCore::hideControls()
{
    _buttonNewNode->setVisible(false);
    _btDeleteNode->setVisible(false);
    _btSettings->setVisible(false);
}

void MindMapCore::placeControls()
{
    if (!_active)
        return;
    const Node& node = _tree.at(*_active);
    const QPointF at = node.position;
    const auto place = [&](bool otherSide) {
        if (_layout == Layout::TreeLeftToRight) {
            const double x = otherSide ? at.x() - 5 - BUTTON : at.x() + node.card.width() + 5;
            _buttonNewNode->setPosition(x, at.y() - BUTTON / 2);
            _btDeleteNode->setPosition(x, at.y() - BUTTON / 2 - 32);
            _btSettings->setPosition(x, at.y() - BUTTON / 2 + 32);
        } else {
            // With y at 250 and a card 50 high, the buttons start at 250 + 25 + 10 = 285 below it,
            // or at 250 - 25 - 10 - 27 = 188 above it.
            const double y =
                otherSide ? at.y() - node.card.height() / 2 - 10 - BUTTON : at.y() + node.card.height() / 2 + 10;
            _buttonNewNode->setPosition(at.x() - BUTTON / 2, y);
            _btDeleteNode->setPosition(at.x() - BUTTON / 2 + 32, y);
            _btSettings->setPosition(at.x() - BUTTON / 2 - 32, y);
        }
    };
    const std::array buttons{_buttonNewNode, _btDeleteNode, _btSettings};
    const auto coverACard = [&] {
        return std::ranges::any_of(_tree.order(), [&](int id) {
            const Ref<MindNodeView> other = view(id);
            if (id == *_active || !other || !other->visible())
                return false;
            const QRectF card = other->card()->getBounds(this);
            return std::ranges::any_of(buttons, [&](const auto& button) {
                return button->visible() && button->getBounds(this).intersects(card);
            });
        });
    };
    // Past the page's edge a button lies under the board's bars or in the faded margin, out of reach.
    const auto onStage = stage();
    // Without a known page no position counts as off it, and only the cards decide. The page is
    // grown by 1 for the test, so that a button just touching its edge still passes.
    const auto page = onStage ? ZdFlyoutArea::pageOnStage() : std::nullopt;
    const auto offThePage = [&] {
        return page && std::ranges::any_of(buttons, [&](const auto& button) {
                   return button->visible() && !page->adjusted(-1, -1, 1, 1).contains(button->getBounds(onStage));
               });
    };
    // Below the card (right of it in the tree), unless they would lie over another card there, such as a child placed
    // just below its parent, or past the page's edge: then on the card's other side, where that is clear. Where both
    // sides are taken, a side on the page comes before one that is clear of the cards.
    place(false);
    const bool firstOff = offThePage();
    if (!firstOff && !coverACard())
        return;
    place(true);
    const bool otherOff = offThePage();
    // Reached only when the first side failed. The other side is kept if it is clear and on the
    // page, and also if it merely covers a card while the first side was off the page. When the
    // other side is off the page, or covers a card while the first was on the page, the buttons go
    // back to the first side.
    if (otherOff || coverACard())
        if (otherOff || !firstOff)
            place(false);
}

void MindMapCore::glow(std::optional<int> id)
{
    Graphics& graphics = _highlight->graphics();
    graphics.clear();
    if (!id || !_tree.contains(*id))
        return;
    const QRectF card = MindMapTree::cardRect(_tree.at(*id), _layout).adjusted(-1, -1, 1, 1);
    // The two ways of drawing use different origins. Style 2 draws the rectangle in the map's
    // coordinates, so the shape must lie at (0, 0); the others get only a width and a height, so
    // the shape itself is moved to the card's corner. Without both calls the glow would be shifted
    // after a change of style.
    if (_setup.styles->selectedStyle() == 2) {
        DrawRoundedBox::drawContentBox(graphics, card,
                                       {.color = BaseStyles::colorYellow,
                                        .outlineColor = BaseStyles::colorYellow,
                                        .rounding = 10,
                                        .borderWidth = 0});
    } else {
        _setup.styles->drawCardStyle(graphics, card.width(), card.height(), BaseStyles::colorYellow);
        _highlight->setPosition(card.topLeft());
        return;
    }
    _highlight->setPosition(0, 0);
}

std::optional<int> MindMapCore::popNewNode(int parent, const QString& text)
{
    if (!_tree.contains(parent) || !_tree.takesChild(parent))
        return std::nullopt;
    _views.at(parent)->setEditable(false);
    ZdFlyoutArea::hideAll();
    // collapseNode() toggles, so calling it on a folded parent opens it; otherwise the new card
    // would join children that are hidden.
    if (!_tree.at(parent).expanded)
        collapseNode(parent);
    const int id = makeNode(parent, text);
    renderNode(id);
    if (_layout == Layout::Free) {
        // The card has been rendered once already, because the search for a free spot compares
        // card sizes; the second render brings it to the spot found.
        _tree.placeFreely(id, _layout, [] { return Random::next() * 2 * std::numbers::pi; });
        renderNode(id);
    } else {
        layoutMap();
    }
    setActiveNode(id);
    if (!_setup.tablet) {
        _views.at(id)->setEditable(true);
        editLater(id);
    }
    return id;
}

void MindMapCore::editLater(int id)
{
    EventLoop::delayedCall(300ms, {this, [this, id] {
                                       if (const auto node = view(id); node && _active == id)
                                           node->setEditable(true);
                                   }});
}

void MindMapCore::spawnNewNode()
{
    if (_active)
        popNewNode(*_active);
}

void MindMapCore::spawnNewNodeOnParent()
{
    if (!_active)
        return;
    if (const std::optional<int> parent = _tree.at(*_active).parent)
        popNewNode(*parent);
}

void MindMapCore::deleteActiveNode()
{
    if (!_active)
        return;
    const int id = *_active;
    // While this is set, stagePressed() ignores presses, so that a press on the question's own
    // buttons does not drop the active card. answerDelete() clears it on every answer, including
    // the direct call for a card without children, which needs no question: No removes just that
    // card.
    _asking = true;
    if (_tree.at(id).children.empty()) {
        answerDelete(id, MindMapTree::DeleteAnswer::No);
        return;
    }
    const auto answer = [this, id](MindMapTree::DeleteAnswer given) {
        return Callback<void()>{this, [this, id, given] { answerDelete(id, given); }};
    };
    const LanguageObject& language = *_setup.language;
    _question = ZdAlert::show({.stage = stage(),
                               .title = language.get("removeChildren"),
                               .buttons = {{language.get("yes"), answer(MindMapTree::DeleteAnswer::Yes)},
                                           {language.get("no"), answer(MindMapTree::DeleteAnswer::No)},
                                           {language.get("cancel"), answer(MindMapTree::DeleteAnswer::Cancel)}}});
}

void MindMapCore::answerDelete(int id, MindMapTree::DeleteAnswer answer)
{
    _asking = false;
    _question.reset();
    if (_setup.onAnswered)
        _setup.onAnswered();
    if (answer == MindMapTree::DeleteAnswer::Cancel || !_tree.contains(id))
        return;
    // Both are read before the deletion, after which the node can no longer be asked. They choose
    // how much is drawn again: if there were children, deleted or moved up, the parent's whole
    // branch, and otherwise the parent's card alone.
    const std::optional<int> parent = _tree.at(id).parent;
    const bool hadChildren = !_tree.at(id).children.empty();
    setActiveNode({});
    // The tree drops its nodes first, and the views follow from the ids that it returns. Nothing
    // may render in between, since views without nodes are still listed.
    removeNodes(_tree.deleteNode(id, answer));
    if (parent && _tree.contains(*parent) && hadChildren)
        redrawBranch(*parent);
    else if (parent && _tree.contains(*parent))
        renderNode(*parent);
    layoutMap();
    if (const auto root = rootNode())
        redrawBranch(*root);
}

void MindMapCore::removeNodes(const std::vector<int>& ids)
{
    // Works from the ids alone and does not ask the tree, because deleteNode() has already taken
    // the nodes out when answerDelete() calls this.
    for (const int id : ids) {
        releaseMedia(id);
        if (const auto found = _views.find(id); found != _views.end()) {
            found->second->destroy();
            _views.erase(found);
        }
        if (_active == id)
            _active.reset();
    }
}

void MindMapCore::collapseNode(int id)
{
    if (!_tree.contains(id))
        return;
    // Works both ways despite the name. Folding gives up the active card, wherever it is, as it
    // may be one of those now hidden. All descendants are drawn again because their visibility may
    // have changed.
    _tree.toggleExpanded(id);
    if (!_tree.at(id).expanded)
        setActiveNode({});
    for (const int below : _tree.descendants(id))
        _views.at(below)->render(_tree.at(below), *_setup.styles, _layout), redrawLines(below);
    renderNode(id);
    layoutMap();
}

void MindMapCore::setText(int id, const QString& text)
{
    if (!_tree.contains(id))
        return;
    // The text goes to the node and to its field; textChanged() is the way back, from the field to
    // the node. Neither arranges the map: the other cards make room for a grown one only at the
    // next layoutMap(), for instance on a press beside the cards.
    _tree.at(id).text = text;
    _views.at(id)->textField()->setText(text);
    renderNode(id);
}

void MindMapCore::textChanged(int id)
{
    if (!_tree.contains(id))
        return;
    _tree.at(id).text = _views.at(id)->textField()->text();
    renderNode(id);
}

void MindMapCore::keyPressed(int id, KeyboardEvent& event)
{
    // Ctrl with Down adds a child of the card, Ctrl with Up a sibling at the end of its parent's
    // children. The default action is stopped so that the key does not act in the text field as
    // well.
    if (!event.ctrlKey || _active != id)
        return;
    if (event.keyCode == Keyboard::DOWN) {
        event.preventDefault();
        spawnNewNode();
    } else if (event.keyCode == Keyboard::UP) {
        event.preventDefault();
        spawnNewNodeOnParent();
    }
}

void MindMapCore::layoutMap()
{
    // Flyouts close before cards move, or they would stay where their card used to be;
    // arrangeTrees() is the part without that effect.
    ZdFlyoutArea::hideAll();
    arrangeTrees();
}

void MindMapCore::arrangeTrees()
{
    if (_layout == Layout::Free)
        return;
    // Each root's tree is laid out by itself. The root's view is drawn again only when
    // keepBelowTop() has moved it, the descendants' views always. Lines wait for a pass of their
    // own, as they need the cards at both ends in place.
    for (const int root : _tree.roots()) {
        _autoLayout->layout(_tree, root);
        if (keepBelowTop(root))
            _views.at(root)->render(_tree.at(root), *_setup.styles, _layout);
        for (const int below : _tree.descendants(root))
            _views.at(below)->render(_tree.at(below), *_setup.styles, _layout);
        for (const int below : _tree.descendants(root))
            redrawLines(below);
    }
    if (_active) {
        placeControls();
        glow(_active);
    }
}

bool MindMapCore::keepBelowTop(int root)
{
    // Cards centred on their parent's middle reach above it by half of their band: a tall card, or many of them,
    // would stand above the tool's top, out of the teacher's reach. The whole tree, its first card with it, moves down
    // by as much; a first card that stands above the top by itself is left where the teacher or the file put it.
    std::vector<int> tree = _tree.descendants(root);
    double top = TOP_MARGIN;
    // The root is left out of the measuring but not of the move. If the highest descendant begins
    // 30 above TOP_MARGIN, every card of the tree, root included, goes down by 30; if none begins
    // above it, nothing moves and the caller need not draw the root.
    for (const int id : tree)
        top = std::min(top, _tree.at(id).position.y() - _tree.at(id).card.height() / 2);
    if (top >= TOP_MARGIN)
        return false;
    tree.push_back(root);
    for (const int id : tree)
        _tree.at(id).position.ry() += TOP_MARGIN - top;
    return true;
}

void MindMapCore::switchLayoutMode(int mode)
{
    // Changes the structure without placing the roots, which setMapTo() does before it calls this.
    // The free layout leaves the last arranger in place, unused, because arrangeTrees() returns
    // early for it. The new choice is reported through onChoices before the cards are arranged.
    _layout = layoutFromNumber(mode);
    if (_layout == Layout::TreeLeftToRight)
        _autoLayout = std::make_unique<MindMapAutoTreeLayout>(QStringLiteral("leftToRight"), 65, 24);
    else if (_layout == Layout::TreeTopToBottom)
        _autoLayout = std::make_unique<MindMapAutoTreeLayout>(QStringLiteral("topToBottom"), 65, 20);
    _setup.onChoices(int(_layout), _setup.styles->selectedStyle());
    layoutMap();
}

void MindMapCore::setMapTo(int mode)
{
    const Layout layout = layoutFromNumber(mode);
    const auto roots = _tree.roots();
    // The trees start again from fixed root places. The free map keeps every card where it stood,
    // except when there is just one, which goes to the free map's starting place.
    for (std::size_t i = 0; i < roots.size(); ++i) {
        if (layout != Layout::Free || _tree.size() <= 1)
            _tree.at(roots[i]).position = rootPlace(layout, i);
    }
    _layout = layout;
    renderAllNodes();
    // A card stands centred on its place, so a first card taller than its place is high would stand partly above the
    // tool in the tree downwards, under the bars at the top of the screen where the page shows the tool's top there.
    if (layout == Layout::TreeTopToBottom)
        for (const int root : roots)
            if (Node& node = _tree.at(root); node.position.y() - node.card.height() / 2 < TOP_MARGIN)
                node.position.setY(TOP_MARGIN + node.card.height() / 2);
    switchLayoutMode(mode);
}

QPointF MindMapCore::rootPlace(Layout layout, std::size_t index)
{
    // Several roots stand 100 apart, along x in the tree from left to right and down along y
    // otherwise: index 2 gives (240, 250), (325, 220) in the tree downwards, or (325, 450) in the
    // free map.
    const double step = 100.0 * double(index);
    if (layout == Layout::TreeLeftToRight)
        return {40 + step, 250};
    if (layout == Layout::TreeTopToBottom)
        return {325, 20 + step};
    return {325, 250 + step};
}

Xml MindMapCore::getMapAsXML() const
{
    // During loading the tree holds only part of the map, and saving it would lose the cards not
    // yet read. The map being read is handed out instead, as a copy, so that a caller's changes do
    // not reach the one kept.
    if (_reading)
        return _reading->copy();
    const auto store = _setup.bridge->mediaController();
    return MindMapXml::write(
        _tree, int(_layout), _setup.styles->selectedStyle(),
        [](const Looks& looks) { return MindNodeView::savedFontName(looks.fontName); },
        [store](const QString& key) { return store ? store->getSoundKey(key) : key; });
}

void MindMapCore::deleteAllNodes()
{
    setActiveNode({});
    std::vector<int> all = _tree.order();
    removeNodes(all);
    _tree.clear();
}

void MindMapCore::reset(bool createRoot)
{
    // The slicer goes first: a slice still waiting would otherwise add cards of the old map to the
    // emptied tree. With _reading cleared, getMapAsXML() writes the tree again.
    _slicer->destroy();
    _slicer = make<AsyncUtil>();
    _groups.clear();
    _reading.reset();
    deleteAllNodes();
    if (createRoot)
        createRootNode();
}

void MindMapCore::loadMap(const Xml& map)
{
    _readHeader = MindMapXml::readHeader(map);
    if (_readHeader.hasVersion && _readHeader.version < MindMapXml::VERSION)
        _mapFont = _readHeader.mapFont;
    // A map without a version is read as version 1 but gets no font from its header, so it takes
    // the font of the last old map that named its version. Maps of the present version do not look
    // at this value.
    _readHeader.mapFont = _mapFont;
    if (_readHeader.styleId)
        _setup.styles->setSelectedStyle(*_readHeader.styleId);
    reset(false);
    const auto elements = map.children("node");
    if (elements.empty()) {
        // A map without cards still needs the root that the start and the way back to the start view work on.
        createRootNode();
    } else {
        _reading = map.copy();
        // The first group holds the roots and has no parent. Each card read queues its children
        // behind the groups already waiting, so the map comes in level by level and a parent is
        // there before its children.
        _groups.push_back({{}, elements});
        startGroup();
    }
    switchLayoutMode(_readHeader.layoutId.value_or(int(_layout)));
}

void MindMapCore::startGroup()
{
    if (_groups.empty()) {
        _reading.reset();
        // The structure was chosen before the first card stood; the whole tree is arranged once it is read, leaving
        // whatever the teacher has opened meanwhile open.
        arrangeTrees();
        return;
    }
    // Moved into a member because the callbacks go on reading it while readNode() adds to _groups.
    // onComplete calls this method again, which takes the next group until none is left.
    _currentGroup = std::move(_groups.front());
    _groups.pop_front();
    _slicer->createGreenThread({.process = {this, [this](int index) { readNode(_currentGroup, index); }},
                                .itemCount = int(_currentGroup.elements.size()),
                                .onComplete = {this, &MindMapCore::startGroup}});
}

void MindMapCore::readNode(const Group& group, int index)
{
    const Xml element = group.elements.at(std::size_t(index));
    const MindMapXml::NodeValues values = MindMapXml::readNode(element, _readHeader);
    // A card can be deleted while the map is still coming in. Its children are then skipped, and
    // so is everything below them, since only a card that was made queues its own children.
    if (group.parent && !_tree.contains(*group.parent))
        return;
    const int id = makeNode(group.parent, values.text);
    Node& node = _tree.at(id);
    node.media = values.media;
    // The sound is known to the media store under the key that the store gives back.
    if (!node.media.soundID.isEmpty())
        if (const auto store = _setup.bridge->mediaController())
            node.media.soundID = store->addMedia(node.media.soundID);
    // A card that the file gives no place, as a map written by hand may, or one placed out of reach, stands where the
    // start would put it, so that it does not hang over the tool's corner or off the page: a root at its structure's
    // place, a card of the free map at a free spot near its parent. The trees place every other card themselves.
    if (values.position)
        node.position = *values.position;
    else if (!group.parent)
        node.position = rootPlace(_layout, _tree.roots().size() - 1);
    if (values.fontSize)
        node.looks.fontSize = *values.fontSize;
    if (values.color)
        node.looks.color = *values.color;
    if (values.textColor)
        node.looks.textColor = *values.textColor;
    if (values.fontName)
        node.looks.fontName = *values.fontName;
    node.expanded = values.expanded;
    if (group.parent) {
        const Node& parent = _tree.at(*group.parent);
        // Both conditions are needed. Under a folded card the child is hidden, and the grandchild
        // too, though its own parent is unfolded, because that parent is not visible.
        node.visible = parent.expanded && parent.visible;
    }
    renderNode(id);
    if (!values.position && group.parent && _layout == Layout::Free) {
        _tree.placeFreely(id, _layout, [] { return Random::next() * 2 * std::numbers::pi; });
        renderNode(id);
    }
    // One kind of picture counts, a video before an icon before an image. setVideo() and setIcon()
    // first clear every picture field, so an icon saved beside a video is dropped.
    if (!values.media.youtubeId.isEmpty()) {
        setVideo(id, values.media.youtubeId);
    } else if (values.media.iconIndex != -1) {
        setIcon(id, values.media.iconIndex);
    } else if (!values.media.bitmapUrl.isEmpty()) {
        showLoading(id, true);
        auto request = make<GetImageModel>(_setup.document);
        request->imageKey = values.media.bitmapUrl;
        request->width = 0;
        request->height = 0;
        request->onComplete = {this, [this, id](const Ref<GetImageModel>& answer) {
                                   if (_tree.contains(id) && !_tree.at(id).media.bitmapUrl.isEmpty())
                                       showThumb(id, answer->imageKey, false);
                               }};
        request->onError = {this, [this, id](const Ref<GetImageModel>&) { showLoading(id, false); }};
        _setup.bridge->loadImage(request);
    }
    if (!values.media.link.isEmpty() || !values.media.soundID.isEmpty())
        refreshButtons(id);
    if (!element.children("node").empty())
        _groups.push_back({id, element.children("node")});
}

void MindMapCore::nodePressed(int id, MouseEvent& event)
{
    _pressed = id;
    _pressStage = event.stagePoint();
    _pressNode = _tree.at(id).position;
    _moved = false;
    // Read before setActiveNode() makes it true: on a tablet the first tap only selects a card,
    // and a tap on one already active opens the editor.
    _wasActive = _active == id;
    setActiveNode(id);
    _tree.storeStartPositions(id);
    // In the trees only a root can be dragged, as the arranger places the other cards; the free
    // map lets every card go.
    _dragging = _layout == Layout::Free || !_tree.at(id).parent;
    if (_dragging) {
        glow({});
        _views.at(id)->raise();
    }
    if (const auto onStage = stage()) {
        onStage->addEventListener(MouseEvent::MOUSE_MOVE, {this, &MindMapCore::stageMoved});
        onStage->addEventListener(MouseEvent::MOUSE_UP, {this, &MindMapCore::stageReleased});
        onStage->addEventListener(MouseEvent::MOUSE_UP, {this, &MindMapCore::releasedElsewhere}, {.capture = true});
    }
}

// A button of the board's bars keeps its releases to itself: a card let go of over it is dropped there all the same.
void MindMapCore::releasedElsewhere(MouseEvent& event)
{
    // A release outside the map is caught on its way down, before its target can stop it. If the
    // same event then reaches stageReleased() again, that call finds _pressed empty and returns,
    // so the release counts once.
    if (!contains(event.targetAs<DisplayObject>()))
        stageReleased(event);
}

void MindMapCore::stageMoved(MouseEvent& event)
{
    if (!_pressed || !_dragging || !_tree.contains(*_pressed))
        return;
    const int id = *_pressed;
    // Both points are turned into map units at the same moment, so the page's scale counts: at
    // double size, 100 on the stage moves the card by 50. The place is worked out from the press
    // each time, so errors of single moves do not add up.
    const QPointF offset = _nodes->globalToLocal(event.stagePoint()) - _nodes->globalToLocal(_pressStage);
    _tree.at(id).position = _pressNode + offset;
    ZdFlyoutArea::hideAll();
    _tree.moveBranchWithNode(id);
    _views.at(id)->setPosition(_tree.at(id).position);
    for (const int below : _tree.descendants(id))
        _views.at(below)->setPosition(_tree.at(below).position);
    redrawLines(id);
    for (const int below : _tree.descendants(id))
        redrawLines(below);
    const auto target = _tree.dropTarget(id, _layout);
    glow(target);
    _moved = true;
    placeControls();
    event.updateAfterEvent();
}

void MindMapCore::stageReleased(MouseEvent& event)
{
    if (const auto onStage = stage()) {
        onStage->removeEventListener(MouseEvent::MOUSE_MOVE, {this, &MindMapCore::stageMoved});
        onStage->removeEventListener(MouseEvent::MOUSE_UP, {this, &MindMapCore::stageReleased});
        onStage->removeEventListener(MouseEvent::MOUSE_UP, {this, &MindMapCore::releasedElsewhere}, {.capture = true});
    }
    const std::optional<int> pressed = std::exchange(_pressed, std::nullopt);
    if (!pressed || !_tree.contains(*pressed))
        return;
    const int id = *pressed;
    const bool onNode = event.target == _views.at(id) || _views.at(id)->contains(event.targetAs<DisplayObject>());
    // A moved card released over something else, such as a bar of the board, keeps the place it
    // was dragged to, with no new parent and no reordering.
    if (!onNode && _moved) {
        placeControls();
        glow(_active);
        return;
    }
    if (_dragging) {
        if (const auto target = _tree.dropTarget(id, _layout); target && _tree.reparent(id, *target)) {
            layoutMap();
            _tree.moveBranchWithNode(id);
            redrawBranch(*target);
        } else {
            // In the free map a drag without a new parent still settles the card's order among its
            // siblings, which the saved map keeps; for a root this does nothing.
            _tree.reorderByPosition(id, _layout);
            layoutMap();
        }
    }
    showControls(id);
    // Measured on the card's place, not the pointer's path: a card moved by 12 across and 16 down
    // is exactly 20 away and no longer a tap, while a card that cannot be dragged passes however
    // far the pointer went.
    const bool near = QLineF(_tree.at(id).position, _pressNode).length() < CLICK_DISTANCE;
    if (!_setup.tablet) {
        _views.at(id)->setEditable(true);
    } else if (near && _wasActive) {
        // A tablet edits in its own text panel; the card is laid out again when the panel closes.
        _setup.bridge->showTextEditorTablet(
            {.textField = _views.at(id)->textField(), .callback = {this, [this, id] { textChanged(id); }}});
    }
}

void MindMapCore::stagePressed(MouseEvent& event)
{
    const auto target = event.targetAs<DisplayObject>();
    if (_asking || !target)
        return;
    // The walk goes from the target up through its parents. A press on a card, on one of the three
    // buttons or in any flyout leaves the active card alone; any other press gives it up and
    // arranges the trees.
    for (Ref<DisplayObject> above = target; above; above = above->parent())
        if (above == _nodes || above == _buttonNewNode || above == _btDeleteNode || above == _btSettings ||
            as<ZdFlyoutArea>(above.object()))
            return;
    setActiveNode({});
    layoutMap();
}

Ref<SoundObject> MindMapCore::soundOf(int id) const
{
    const auto found = _media.find(id);
    return found == _media.end() ? nullptr : found->second.sound;
}

void MindMapCore::enlargePicture(int id)
{
    const auto node = view(id);
    const auto onStage = stage();
    if (!node || !onStage || !_tree.contains(id))
        return;
    const Media& media = _tree.at(id).media;
    Ref<FramedEnlargeItem> item;
    if (const auto icon = node->icon()) {
        if (!_enlargeSprite)
            _enlargeSprite = make<ZdEnlargeItemSprite>();
        const auto copy = _setup.assets->instanceClip("mindmap_icons");
        copy->gotoAndStop(icon->currentFrame());
        _enlargeSprite->setEnlargeItemSprite(node->pictureArea(), copy);
        item = _enlargeSprite;
    } else if (node->thumbPixels() && (!media.youtubeId.isEmpty() || !media.bitmapUrl.isEmpty())) {
        if (!_enlargeImageVideo)
            _enlargeImageVideo = make<ZdEnlargeItemImageVideo>(ZdEnlargeItemImageVideo::Options{
                .document = _setup.document, .images = _setup.bridge, .videos = _setup.bridge});
        const bool video = !media.youtubeId.isEmpty();
        _enlargeImageVideo->setEnlargeItemBitmap({.fromTarget = node->pictureArea(),
                                                  .thumb = node->thumbPixels(),
                                                  .url = video ? media.youtubeId : media.bitmapUrl,
                                                  .isVideo = video});
        item = _enlargeImageVideo;
    }
    if (!item)
        return;
    item->setStage(onStage);
    ZdEnlargeContent::show(item);
}

void MindMapCore::releaseMedia(int id)
{
    const auto found = _media.find(id);
    if (found == _media.end())
        return;
    // The thumbnail's use of the media store goes back with the node.
    if (!found->second.thumbKey.isEmpty())
        _setup.bridge->mediaController()->disposeMedia(found->second.thumbKey);
    if (found->second.sound)
        found->second.sound->destroy();
    _media.erase(found);
}

void MindMapCore::showThumb(int id, const QString& key, bool video)
{
    if (!_views.contains(id))
        return;
    NodeMedia& media = _media[id];
    // Each key kept in thumbKey is given back once: here when another takes its place, in
    // removePicture(), or in releaseMedia() when the node goes. Overwriting a key without this
    // call would leave its use in the media store open.
    if (!media.thumbKey.isEmpty())
        _setup.bridge->mediaController()->disposeMedia(media.thumbKey);
    media.thumbKey = key;
    const MindNodeView::Picture picture{
        .pixels = key.isEmpty() ? nullptr : _setup.bridge->mediaController()->getBitmapData(key), .video = video};
    _views.at(id)->showPicture(picture, _setup.assets->instanceClip("mindmap_playIcon"));
    renderNode(id);
}

void MindMapCore::setPicture(int id, const QString& imageKey, bool isImage, bool isIllustration)
{
    if (!_tree.contains(id))
        return;
    removePicture(id);
    Media& media = _tree.at(id).media;
    media.bitmapUrl = imageKey;
    media.isImage = isImage;
    media.isIllustration = isIllustration;
    showThumb(id, imageKey, false);
}

void MindMapCore::setVideo(int id, const QString& videoId)
{
    if (!_tree.contains(id))
        return;
    removePicture(id);
    _tree.at(id).media.youtubeId = videoId;
    showLoading(id, true);
    auto request = make<GetImageModel>(_setup.document);
    request->imageUrl = VideoSite::thumbnailAddress(videoId);
    request->imageKey = request->imageUrl;
    request->loadDirect = true;
    request->width = 0;
    request->height = 320;
    const auto done = [this, id, videoId](const Ref<GetImageModel>& answer) {
        // A still that arrives after the video was changed or removed belongs to nothing.
        if (_tree.contains(id) && _tree.at(id).media.youtubeId == videoId)
            showThumb(id, answer->imageKey, true);
    };
    request->onComplete = {this, done};
    request->onError = {this, done};
    _setup.bridge->loadImage(request);
}

void MindMapCore::setIcon(int id, int index)
{
    if (!_tree.contains(id))
        return;
    removePicture(id);
    const auto icon = _setup.assets->instanceClip("mindmap_icons");
    // An index that the icon set does not hold shows nothing and is not saved again.
    if (index < 0 || index >= icon->totalFrames())
        return;
    Media& media = _tree.at(id).media;
    media.iconIndex = index;
    media.isIllustration = true;
    // Indexes count from 0 and frames from 1, so icon 0 is frame 1; with 40 frames the last valid
    // index is 39.
    icon->gotoAndStop(index + 1);
    _views.at(id)->showPicture({.icon = icon}, {});
    renderNode(id);
}

void MindMapCore::removePicture(int id)
{
    if (!_tree.contains(id))
        return;
    Media& media = _tree.at(id).media;
    // A removed video or icon must not come back with the next save.
    media.bitmapUrl.clear();
    media.youtubeId.clear();
    media.iconIndex = -1;
    media.isImage = media.isIllustration = false;
    if (const auto found = _media.find(id); found != _media.end() && !found->second.thumbKey.isEmpty()) {
        _setup.bridge->mediaController()->disposeMedia(found->second.thumbKey);
        found->second.thumbKey.clear();
    }
    _views.at(id)->showPicture({}, {});
    renderNode(id);
}

void MindMapCore::choosePicture(int id, const QString& kind)
{
    if (!_tree.contains(id))
        return;
    const qint64 time = Clock::millis();
    // The time marks this choice. If the browser is opened again for the same card, the second
    // choice overwrites it, and the answer to the first no longer matches. The answers test for
    // the node first, as _media[id] would make a new entry for a deleted one.
    _media[id].controlTime = time;
    showLoading(id, true);
    const bool video = kind == QLatin1String(ToolsBridgeTypes::VIDEO);
    auto request = make<SelectMediaModel>(_setup.document, kind);
    request->returnBitmap = !video;
    if (video)
        request->filter = {QStringLiteral("YouTube")};
    request->onComplete = {this, [this, id, time, video](const Ref<SelectMediaModel>& answer) {
                               // Only the latest choice for a card counts; the busy mark is that choice's.
                               if (!_tree.contains(id) || _media[id].controlTime != time)
                                   return;
                               // The busy mark goes before the media is set, because setVideo()
                               // turns it on again for its still image.
                               showLoading(id, false);
                               if (video)
                                   setVideo(id, answer->videoKey);
                               else
                                   setPicture(id, answer->imageKey, answer->mediaType == QLatin1String("image"),
                                              answer->mediaType == QLatin1String("illustration"));
                               refreshButtons(id);
                           }};
    request->onError = {this, [this, id, time](const Ref<SelectMediaModel>&) {
                            if (_tree.contains(id) && _media[id].controlTime == time)
                                showLoading(id, false);
                        }};
    _setup.bridge->showMediaBrowser(request);
}

void MindMapCore::showLoading(int id, bool on)
{
    if (const auto node = view(id)) {
        node->showLoading(on, _setup.bridge);
        renderNode(id);
    }
}

void MindMapCore::chooseLink(int id)
{
    if (!_tree.contains(id))
        return;
    // The settings close first: closing every flyout afterwards would close the chooser with them.
    ZdFlyoutArea::hideAll();
    _setup.bridge->getLink({}, {this, [this, id](const GetLinkReturnModel& answer) { setLink(id, answer.link); }}, {},
                           _views.at(id));
}

void MindMapCore::setLink(int id, const QString& link)
{
    if (!_tree.contains(id))
        return;
    _tree.at(id).media.link = link;
    refreshButtons(id);
}

void MindMapCore::chooseSound(int id)
{
    if (!_tree.contains(id))
        return;
    auto request = make<SelectMediaModel>(_setup.document, ToolsBridgeTypes::AUDIO);
    request->returnBitmap = true;
    request->onComplete = {this, [this, id](const Ref<SelectMediaModel>& answer) {
                               if (!_tree.contains(id))
                                   return;
                               setSound(id, answer->audioKey);
                               if (answer->audioWithIllustrationChecked && !answer->imageKey.isEmpty() &&
                                   answer->imageKey != _tree.at(id).media.bitmapUrl)
                                   setPicture(id, answer->imageKey, false, true);
                           }};
    request->onError = {this, [](const Ref<SelectMediaModel>&) {}};
    _setup.bridge->showMediaBrowser(request);
}

void MindMapCore::setSound(int id, const QString& key)
{
    if (!_tree.contains(id))
        return;
    // The player is dropped together with the old sound; toggleSound() makes the next one when it
    // is first needed. An empty key takes the sound button off the card.
    if (const auto found = _media.find(id); found != _media.end() && found->second.sound) {
        found->second.sound->destroy();
        found->second.sound.reset();
    }
    _tree.at(id).media.soundID = key;
    refreshButtons(id);
}

void MindMapCore::toggleSound(int id)
{
    if (!_tree.contains(id) || _tree.at(id).media.soundID.isEmpty())
        return;
    NodeMedia& media = _media[id];
    if (!media.sound) {
        // One sound of the tool plays at a time.
        media.sound = make<SoundObject>(_tree.at(id).media.soundID, _setup.bridge->soundController(), _soundGroupId, 1);
        media.sound->addEventListener(SoundEvent::CHANGED, {this, [this, id](SoundEvent&) { soundChanged(id); }});
    }
    media.sound->setSoundID(_tree.at(id).media.soundID);
    if (media.sound->playing())
        media.sound->stop();
    else
        media.sound->play();
    soundChanged(id);
}

void MindMapCore::soundChanged(int id)
{
    if (const auto node = view(id))
        node->setSoundPlaying(soundOf(id) && soundOf(id)->playing(), *_setup.bridge);
}

void MindMapCore::stopSounds()
{
    if (_setup.bridge && !_soundGroupId.isEmpty())
        _setup.bridge->soundController()->stopAllAndDumpMemoryInGroup(_soundGroupId);
    // Comes after the stop, so that each button is set from the new state; cards whose sound was
    // never played have no player and nothing to renew.
    for (const auto& [id, media] : _media)
        if (media.sound)
            soundChanged(id);
}

void MindMapCore::refreshButtons(int id)
{
    const Media& media = _tree.at(id).media;
    _views.at(id)->showButtons(!media.link.isEmpty(), !media.soundID.isEmpty(), *_setup.bridge);
    soundChanged(id);
    renderNode(id);
}

void MindMapCore::activateListeners(bool on)
{
    const auto onStage = stage();
    // A repeated call with the same value must not register the listeners twice. Off the stage
    // nothing happens and _listening keeps its value, so the caller has to come again once the
    // view is on it.
    if (!onStage || on == _listening)
        return;
    _listening = on;
    const Listener<MouseEvent> listener{this, &MindMapCore::stagePressed};
    onStage->setEventListener(on, MouseEvent::MOUSE_DOWN, listener, {.capture = true, .priority = 1000});
    onStage->setEventListener(on, MouseEvent::MOUSE_DOWN, listener, {.priority = 1000});
}

void MindMapCore::destroy()
{
    // The order matters. The listeners can be taken off only while this view is on the stage; the
    // slices stop before the cards are deleted, or they could add new ones; an open question goes
    // because its answers call this object. The close callback puts the panel back under this
    // view, which is why removeFromParent() comes after close().
    activateListeners(false);
    _slicer->destroy();
    _groups.clear();
    _reading.reset();
    deleteAllNodes();
    if (_question)
        ZdAlert::removeAlert(_question);
    _flyout->close();
    _flyout->removeFromParent();
    destroyAndReset(_settingsView, _flyout, _enlargeImageVideo, _enlargeSprite);
    removeChildren();
    Sprite::destroy();
}

} // namespace vistrel::mindmap
