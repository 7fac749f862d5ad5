#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

class TextField;

namespace mindmap {

class MindMapSlideOutView;

/// The words that pupils sent, one card each with the word and the pupil's name, newest at the bottom. A card dragged
/// onto a card of the map becomes that card's child; dropped on the bar's trash it goes.
class MindMapCardsHolder final : public Sprite {
public:
    static constexpr double CARD_HEIGHT = 44, GAP = 5;

    explicit MindMapCardsHolder(MindMapSlideOutView& view, double width);

    void addCard(const QString& word, const QString& name);
    void clearAllCards();
    int count() const { return int(_cards.size()); }
    /// The word and the name, as they are shown.
    std::vector<std::pair<QString, QString>> cards() const;
    void activateListeners(bool on) { _listening = on; }
    void destroy() override;

private:
    struct Card {
        Ref<Sprite> view;
        QString word;
        QString name;
    };
    void place();
    void pressed(const Ref<Sprite>& card, MouseEvent& event);
    void moved(MouseEvent& event);
    void released(MouseEvent& event);
    void removeCard(const Ref<Sprite>& card);

    Weak<MindMapSlideOutView> _view;
    double _width;
    std::vector<Card> _cards;
    bool _listening = true;
    Ref<Sprite> _dragged;
    Ref<Sprite> _proxy;
    QPointF _grab;
};

} // namespace mindmap
} // namespace vistrel
