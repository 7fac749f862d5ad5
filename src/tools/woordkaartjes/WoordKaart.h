#pragma once

#include "platform/events/InputEvents.h"
#include "platform/library/MovieClip.h"

namespace vistrel {

class TextField;

namespace woordkaartjes {

class WoordkaartjesCore;

/// One word card: a card clip around its word, coloured by one of five frames, dragged by the class or, in edit
/// mode, chosen for the colour flyout. Its position is its centre.
class WoordKaart final : public Sprite {
public:
    static inline const QString ITEMPICKUP = QStringLiteral("pickup");
    static inline const QString ITEMMOVING = QStringLiteral("moving");
    static inline const QString ITEMDROPPED = QStringLiteral("dropped");
    static constexpr int FRAMES = 5;

    WoordKaart(Ref<MovieClip> clip, WoordkaartjesCore& core, const QString& word = QStringLiteral("woord"));

    const QString& value() const { return _word; }
    void setValue(const QString& word);
    int frame() const { return _currentFrame; }
    /// Clamped to the five colours.
    void setFrame(int frame);
    /// Lays the word out again at the manager's scale, about the card's centre.
    void render();
    QJsonObject saveMe() const;
    Ref<MovieClip> kaartMC() const { return _clip; }
    Ref<MovieClip> back() const { return _back; }

    void activateListeners(bool on);
    void destroy() override;

    QString itemState;

private:
    void pressed(MouseEvent& event);
    void moved(MouseEvent& event);
    void released(MouseEvent& event);
    void endDrag();

    Ref<MovieClip> _clip;
    Ref<MovieClip> _back;
    Ref<TextField> _text;
    Weak<WoordkaartjesCore> _core;
    QString _word;
    double padding = 10;
    int _currentFrame = 1;
    bool _itemMoved = false;
    bool _dragging = false;
};

} // namespace woordkaartjes
} // namespace vistrel
