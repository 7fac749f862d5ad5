#pragma once

#include "toolFramework/objectTypes/wordCards/WordCardBase.h"

namespace vistrel {

class TextField;

namespace woordkaartjes {

class WoordkaartjesCore;

/// One word card: a card clip around its word, coloured by one of five frames, dragged by the class or, in edit
/// mode, chosen for the colour flyout. Its position is its centre.
class WoordKaart final : public WordCardBase {
public:
    WoordKaart(Ref<MovieClip> clip, WoordkaartjesCore& core, const QString& word = QStringLiteral("woord"));

    void setValue(const QString& word);
    /// Lays the word out again at the manager's scale, about the card's centre.
    void render();
    Ref<MovieClip> kaartMC() const { return _clip; }

    void activateListeners(bool on);
    void destroy() override;

private:
    void pressed(MouseEvent& event);
    void released(MouseEvent& event);
    void endDrag();

    Ref<TextField> _text;
    Weak<WoordkaartjesCore> _core;
    /// Where the card stood when it was picked up.
    QPointF _pickedUp;
};

} // namespace woordkaartjes
} // namespace vistrel
