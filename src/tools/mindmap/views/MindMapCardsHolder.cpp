/*
 * Shows a column of received words and lets each be dragged out of it. A press on a card puts a
 * copy of it on the stage and listens there for moves and the release; the release drops the word
 * on the trash or on a card of the map, or leaves it in the column. Sprite and texts of a card
 * share one entry of _cards, and both the layout of the column and the count shown by the
 * slide-out view come from that list. _dragged and _proxy are set only while a drag runs.
 */
#include "tools/mindmap/views/MindMapCardsHolder.h"

#include "core/style/BaseStyles.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "tools/mindmap/MindMapToolDocClass_483.h"
#include "tools/mindmap/managers/MindMapTaviroManager.h"
#include "tools/mindmap/views/MindMapCore.h"
#include "tools/mindmap/views/MindMapSlideOutView.h"
#include "widgets/draw/DrawRoundedBox.h"

namespace vistrel::mindmap {

namespace {

// Draws the card of the column and the copy that follows the pointer alike, so both look the same.
// Words of more than 14 characters get size 12 instead of 15.
Ref<Sprite> drawCard(const QString& word, const QString& name, double width)
{
    auto card = make<Sprite>();
    DrawRoundedBox::drawContentBox(card->graphics(), {0, 0, width, MindMapCardsHolder::CARD_HEIGHT},
                                   {.color = 0x82D9FF, .outlineColor = BaseStyles::colorBlue, .rounding = 4});
    // Plain text only: what pupils type is never read as markup.
    auto wordField = card->addChild(make<TextField>(
        {.text = word,
         .format = {.font = BaseStyles::defaultFont, .size = word.size() > 14 ? 12.0 : 15.0, .color = 0x000000},
         .width = width - 12,
         .height = 22,
         .mouseEnabled = false}));
    wordField->setPosition(6, 3);
    auto nameField = card->addChild(make<TextField>(
        {.text = name,
         .format = {.font = BaseStyles::defaultFont, .size = 11, .color = BaseStyles::colorBlue, .bold = false},
         .width = width - 12,
         .height = 18,
         .mouseEnabled = false}));
    nameField->setPosition(6, 24);
    card->setButtonMode(true);
    return card;
}

} // namespace

MindMapCardsHolder::MindMapCardsHolder(MindMapSlideOutView& view, double width) : _view(&view), _width(width) {}

void MindMapCardsHolder::addCard(const QString& word, const QString& name)
{
    auto card = addChild(drawCard(word, name, _width));
    card->addEventListener(MouseEvent::MOUSE_DOWN,
                           {this, [this, card = Weak<Sprite>(card)](MouseEvent& event) { pressed(card, event); }});
    // Only the new card is placed: a class sending words together must not lay out every card for each one.
    card->setPosition(0, double(_cards.size()) * (CARD_HEIGHT + GAP));
    // Listed only after it is placed, because the size before the push is the new card's index:
    // with two cards there, the third stands at 2 * (44 + 5) = 98.
    _cards.push_back({card, word, name});
    if (const Ref<MindMapSlideOutView> view = _view)
        view->updateLabelReceivedWords(count());
}

std::vector<std::pair<QString, QString>> MindMapCardsHolder::cards() const
{
    std::vector<std::pair<QString, QString>> shown;
    shown.reserve(_cards.size());
    for (const Card& card : _cards)
        shown.emplace_back(card.word, card.name);
    return shown;
}

void MindMapCardsHolder::place()
{
    double y = 0;
    for (const Card& card : _cards) {
        card.view->setPosition(0, y);
        y += CARD_HEIGHT + GAP;
    }
    if (const Ref<MindMapSlideOutView> view = _view)
        view->updateLabelReceivedWords(count());
}

void MindMapCardsHolder::clearAllCards()
{
    for (const Card& card : _cards)
        card.view->removeFromParent();
    _cards.clear();
    place();
}

void MindMapCardsHolder::pressed(const Ref<Sprite>& card, MouseEvent& event)
{
    const auto onStage = stage();
    if (!_listening || !card || !onStage)
        return;
    event.stopPropagation();
    _dragged = card;
    const auto found = std::ranges::find(_cards, card, &Card::view);
    _proxy = onStage->addChild(drawCard(found->word, found->name, _width));
    _proxy->setMouseEnabled(false);
    _proxy->setMouseChildren(false);
    // The point inside the card where it was grabbed keeps the copy from jumping: pressed at (30,
    // 10) of the card with the pointer at (400, 200), the copy's corner goes to (370, 190).
    _grab = card->globalToLocal(event.stagePoint());
    _proxy->setPosition(event.stagePoint() - _grab);
    card->setAlpha(0.4);
    onStage->addEventListener(MouseEvent::MOUSE_MOVE, {this, &MindMapCardsHolder::moved});
    onStage->addEventListener(MouseEvent::MOUSE_UP, {this, &MindMapCardsHolder::released});
}

void MindMapCardsHolder::moved(MouseEvent& event)
{
    if (_proxy)
        _proxy->setPosition(event.stagePoint() - _grab);
    event.updateAfterEvent();
}

void MindMapCardsHolder::released(MouseEvent& event)
{
    if (const auto onStage = stage()) {
        onStage->removeEventListener(MouseEvent::MOUSE_MOVE, {this, &MindMapCardsHolder::moved});
        onStage->removeEventListener(MouseEvent::MOUSE_UP, {this, &MindMapCardsHolder::released});
    }
    // The drag ends here whatever follows: both references are cleared, and the card shows in full
    // again before a target is looked for.
    const Ref<Sprite> card = std::exchange(_dragged, nullptr);
    if (_proxy) {
        _proxy->removeFromParent();
        _proxy.reset();
    }
    if (!card)
        return;
    card->setAlpha(1);
    const Ref<MindMapSlideOutView> view = _view;
    const auto manager = view ? view->taviro() : nullptr;
    const auto onStage = stage();
    if (!manager || !onStage)
        return;
    const QPointF point = event.stagePoint();
    // The trash is tried before the map, and its area reaches 27 further to the left and up, but
    // not to the right or down.
    if (const auto trash = manager->btThrash();
        trash && trash->stage() && trash->getBounds(onStage).adjusted(-27, -27, 0, 0).contains(point)) {
        removeCard(card);
        return;
    }
    const auto tool = manager->doc();
    const auto core = tool ? tool->mindMapCore() : nullptr;
    if (!core || !core->visible())
        return;
    for (const int id : core->tree().order()) {
        const auto node = core->view(id);
        if (!node || !core->tree().at(id).visible || !node->card()->getBounds(onStage).contains(point))
            continue;
        const auto found = std::ranges::find(_cards, card, &Card::view);
        // Copied out because removeCard() erases the entry that it lives in.
        const QString word = found->word;
        removeCard(card);
        core->popNewNode(id, word);
        // The loop must end here, as popNewNode() adds to the order that it runs over.
        return;
    }
}

void MindMapCardsHolder::removeCard(const Ref<Sprite>& card)
{
    card->removeFromParent();
    // The reference passed in must not be the list's own entry, which moves or goes while the
    // comparison still needs it.
    std::erase_if(_cards, [&](const Card& shown) { return shown.view == card; });
    place();
}

void MindMapCardsHolder::destroy()
{
    clearAllCards();
    if (_proxy)
        _proxy->removeFromParent();
    Sprite::destroy();
}

} // namespace vistrel::mindmap
