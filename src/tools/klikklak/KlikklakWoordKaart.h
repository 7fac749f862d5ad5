#pragma once

#include "toolFramework/objectTypes/wordCards/WordCardBase.h"

namespace vistrel {

class ZdInputField;

namespace klikklak {

class KlikklakWoordKaartCore;

/// A word card below the flip book: its word in a field that a tap opens for typing, on a card of one of five
/// colours. Its origin is its left edge at half its height.
class KlikklakWoordKaart final : public WordCardBase {
public:
    /// A drag shorter than this is a tap, which opens the word for typing.
    static constexpr double TAP_DISTANCE = 20;
    static constexpr unsigned EDIT_GLOW = 0x51F551;

    KlikklakWoordKaart(Ref<MovieClip> clip, KlikklakWoordKaartCore& core, bool tablet,
                       const QString& word = QStringLiteral("woord"));

    void setValue(const QString& word);
    void render();
    bool editing() const { return _editing; }
    Ref<ZdInputField> input() const { return _text; }

    void activateListeners(bool on);
    void destroy() override;

private:
    void pressed(MouseEvent& event);
    void releasedOver(MouseEvent& event);
    void releasedAnywhere(MouseEvent& event);
    void endDrag();
    void keepOnPage();
    void startEditing();
    void stagePressed(MouseEvent& event);
    void endEditing();
    void textChanged();

    Ref<ZdInputField> _text;
    Weak<KlikklakWoordKaartCore> _core;
    bool _editing = false;
    bool _tablet = false;
    QPointF _startMove;
    /// Where the card stood when it was picked up.
    QPointF _pickedUp;
};

} // namespace klikklak
} // namespace vistrel
