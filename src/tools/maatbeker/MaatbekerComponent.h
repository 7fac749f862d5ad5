#pragma once

#include "platform/library/MovieClip.h"
#include "tools/maatbeker/CupWater.h"

#include <QJsonObject>

namespace vistrel {

class AssetLibraryLoader;
class MouseEvent;
class PointerDrag;
class Stage;
class TextField;
class ZdButton;

/// One measuring cup of a litre: its water level is dragged in the cup or poured from the tap, and read against
/// markings in one of four units and three divisions, in a flat or a rounded look.
class MaatbekerComponent final : public Sprite {
public:
    enum class Look { Rounded, Flat };

    MaatbekerComponent(const Ref<MovieClip>& cup, const Ref<AssetLibraryLoader>& library);

    /// Makes the buttons and starts the opening pour; a state that came first is then applied over it.
    void start();
    bool started() const { return _started; }

    void setupLabels(double multiplier, const QString& title);
    void fillCupToRandomValue();
    void toggleDisplayMode();
    void toggleDivisionMode();
    Look bekerMode() const { return _look; }
    void setBekerMode(Look look);
    double level() const { return _level; }
    int divisionFrame() const;
    bool pouring() const { return _pouring; }

    QJsonObject saveState() const;
    /// Before start() the state is kept and wins over the opening pour.
    void loadState(const QJsonObject& state);
    void destroy() override;

private:
    void drawLevel(double level);
    void applyState(const QJsonObject& state);
    void stopPour();
    void pourFrame(Event&);
    void pressOverlay(MouseEvent& event);
    void followPointer();
    void moveOverCup(MouseEvent& event);
    void endDrag();
    bool pointerInCup() const;
    void pressTap(MouseEvent& event);
    double pointerLevel() const;

    Ref<MovieClip> _cup;
    Ref<AssetLibraryLoader> _library;
    Ref<MovieClip> _strepen;
    Ref<MovieClip> _overlay, _kraan;
    Ref<DisplayObject> _straal, _straalMask, _waterMask, _waterSurface;
    Ref<ZdButton> _divisionButton, _lookButton;
    double _level = CupWater::EMPTY;
    Look _look = Look::Flat;
    double _extra = 0;
    CupWater::Pour _pour;
    bool _pouring = false;
    Ref<PointerDrag> _drag;
    Weak<Stage> _dragStage;
    bool _started = false;
    std::optional<QJsonObject> _pendingState;
};

} // namespace vistrel
