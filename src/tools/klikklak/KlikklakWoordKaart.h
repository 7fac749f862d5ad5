#pragma once

#include "platform/events/InputEvents.h"
#include "platform/library/MovieClip.h"

namespace vistrel {

class ZdInputField;

namespace klikklak {

class KlikklakWoordKaartCore;

/// A word card below the flip book: its word in a field that a tap opens for typing, on a card of one of five
/// colours. Its origin is its left edge at half its height.
class KlikklakWoordKaart final : public Sprite {
public:
    static inline const QString ITEMPICKUP = QStringLiteral("pickup");
    static inline const QString ITEMMOVING = QStringLiteral("moving");
    static inline const QString ITEMDROPPED = QStringLiteral("dropped");
    static constexpr int FRAMES = 5;
    /// A drag shorter than this is a tap, which opens the word for typing.
    static constexpr double TAP_DISTANCE = 20;
    static constexpr unsigned EDIT_GLOW = 0x51F551;

    KlikklakWoordKaart(Ref<MovieClip> clip, KlikklakWoordKaartCore& core, bool tablet,
                       const QString& word = QStringLiteral("woord"));

    const QString& value() const { return _word; }
    void setValue(const QString& word);
    int frame() const { return _currentFrame; }
    void setFrame(int frame);
    void render();
    QJsonObject saveMe() const;
    bool editing() const { return _editing; }
    Ref<MovieClip> back() const { return _back; }
    Ref<ZdInputField> input() const { return _text; }

    void activateListeners(bool on);
    void destroy() override;

    QString itemState;

private:
    void pressed(MouseEvent& event);
    void moved(MouseEvent& event);
    void releasedOver(MouseEvent& event);
    void releasedAnywhere(MouseEvent& event);
    void endDrag();
    void startEditing();
    void stagePressed(MouseEvent& event);
    void endEditing();
    void textChanged();

    Ref<MovieClip> _clip;
    Ref<MovieClip> _back;
    Ref<ZdInputField> _text;
    Weak<KlikklakWoordKaartCore> _core;
    QString _word;
    double padding = 10;
    int _currentFrame = 1;
    bool _itemMoved = false;
    bool _dragging = false;
    bool _editing = false;
    bool _tablet = false;
    QPointF _startMove;
};

} // namespace klikklak
} // namespace vistrel
