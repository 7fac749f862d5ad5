#pragma once

#include "platform/events/InputEvents.h"
#include "platform/graphics/Filters.h"
#include "platform/library/MovieClip.h"

namespace vistrel {

/// What the word cards of the reading tools share: a word on a card clip whose child `back` shows one of five
/// colours, the state of a drag, the shadow that it casts in the hand, and the record that a document keeps of it.
class WordCardBase : public Sprite {
public:
    static inline const QString ITEMPICKUP = QStringLiteral("pickup");
    static inline const QString ITEMMOVING = QStringLiteral("moving");
    static inline const QString ITEMDROPPED = QStringLiteral("dropped");
    static constexpr int FRAMES = 5;
    static inline const DropShadowFilter DRAG_SHADOW{.distance = 10,
                                                     .angle = 45,
                                                     .color = 0x333333,
                                                     .alpha = 1,
                                                     .blurX = 4,
                                                     .blurY = 4,
                                                     .strength = 0.25,
                                                     .quality = 15};

    const QString& value() const { return _word; }
    int frame() const { return _currentFrame; }
    /// Clamped to the five colours.
    void setFrame(int frame);
    QJsonObject saveMe() const;
    Ref<MovieClip> back() const { return _back; }

    QString itemState;

protected:
    /// Throws when the clip has no back.
    WordCardBase(Ref<MovieClip> clip, const QString& word);

    void moved(MouseEvent& event);

    Ref<MovieClip> _clip;
    Ref<MovieClip> _back;
    QString _word;
    double padding = 10;
    int _currentFrame = 1;
    bool _itemMoved = false;
    bool _dragging = false;
};

} // namespace vistrel
