#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "platform/time/Clock.h"

#include <vector>

namespace vistrel {

class AssetLibraryLoader;
class MouseEvent;
class MovieClip;
class TextField;
class persons2;

/// The bus: its body for ten or for twenty seats, the row in which its passengers sit, doors that open and take a
/// click, and wheels that turn as it drives.
class bus2 final : public Sprite, public virtual IDestroyableComponent {
public:
    explicit bus2(const Ref<AssetLibraryLoader>& library);

    void bus10();
    void bus20();
    /// The next click on the doors calls the hook, once.
    void doorClicked(Callback<void()> hook);
    bool doorArmed() const { return bool(_doorHook); }
    void openDoor();
    void closeDoor();
    /// From the left edge to its stop.
    void driveIn(Duration time);
    /// Wheels turning and the body swaying; the street moves under it.
    void driveToNextStop(Duration time);

    Ref<MovieClip> busMC() const { return _busMC; }
    Ref<MovieClip> doors() const { return _doors; }
    Ref<persons2> busPersons;

    void destroy() override;

private:
    void doorsClicked(MouseEvent& event);
    double wobble() const { return _wobble; }
    void setWobble(double wobble);

    Ref<MovieClip> _busMC, _front, _rear, _doors;
    Ref<DisplayObject> _wheelA, _wheelB;
    Callback<void()> _doorHook;
    double _wobble = 0;
    double _frontY = 0, _rearY = 0;
};

/// A number of the sum panel: in a circle, in a box with an arrow under it, or plain.
class labelBus final : public Sprite, public virtual IDestroyableComponent {
public:
    explicit labelBus(const QString& kind, const QString& text = "0", double height = 35);

    void setText(const QString& value);
    /// Without the "+" that a box adds.
    QString getText() const { return _text; }
    /// What shows.
    QString shownText() const;

    void destroy() override {}

private:
    void redraw();

    QString _kind;
    QString _text;
    double _height;
    Ref<TextField> _field;
};

/// Layers that scroll at their own speed and repeat at their own width, so that the street goes on for ever.
class Paralax2 final : public virtual Object, public virtual IDestroyableComponent {
public:
    /// The renderer keeps still layers as pictures by itself while they move.
    void addLayer(const Ref<DisplayObject>& layer, double multiplier, double repeatWidth);
    double scrollX() const { return _scroll; }
    void setScrollX(double scroll);
    void destroy() override { _layers.clear(); }

private:
    struct Layer {
        Weak<DisplayObject> layer;
        double multiplier;
        double repeatWidth;
    };
    std::vector<Layer> _layers;
    double _scroll = 0;
};

} // namespace vistrel
