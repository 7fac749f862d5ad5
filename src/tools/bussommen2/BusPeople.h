#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "platform/time/Clock.h"

#include <QJsonObject>

#include <array>
#include <vector>

namespace vistrel {

class AssetLibraryLoader;
class MouseEvent;
class MovieClip;
class Tween;

/// One child of the bus ride: it stands, walks to the bus, sits down and cheers, each in its own frames.
class person2 final : public Sprite, public virtual IDestroyableComponent {
public:
    // The states, as a saved ride keeps them.
    static constexpr int SIT = 1;
    static constexpr int STAND = 3;
    static constexpr int WALKINGONBUS = 6;
    static constexpr int WALKINGTOP = 7;
    static constexpr int WALKINGRIGHT = 9;
    static constexpr int CHEER = 100;
    /// Pixels a second.
    static constexpr double SPEED = 100;

    static bool isState(int state);

    person2(const Ref<AssetLibraryLoader>& library, int type, int state);

    void setStateTo(int state);
    /// Right along the platform, then up to the door.
    void walkFromPerronTo(QPointF door, Callback<void(const Ref<person2>&)> onArrival,
                          Callback<void()> onProgress = {});
    /// Ends a walk or a glide that is under way.
    void stopMoving();
    QJsonObject saveData() const;

    int type() const { return _type; }
    int state() const { return _state; }
    bool isMoving() const { return _moving; }
    void setMoving(bool moving) { _moving = moving; }
    Ref<MovieClip> character() const { return _character; }

    int spotIndex = 0;

    void destroy() override;

private:
    void step();
    void walkUp();
    void arrived();

    Ref<MovieClip> _character;
    int _type;
    int _state = 0;
    int _first = 1, _last = 1;
    bool _loop = false;
    bool _moving = false;
    QPointF _door;
    Callback<void(const Ref<person2>&)> _onArrival;
    Callback<void()> _onProgress;
};

/// The spots in which children wait on a platform or sit in the bus, two rows of ten, with a coloured tile under each
/// free spot. A click sends a child on to the target row: from a platform it walks to the bus, from the bus it stands
/// on the platform at once.
class persons2 final : public Sprite, public virtual IDestroyableComponent {
public:
    enum class Kind { BUS, PERRON };
    static constexpr int SPOTS = 20;
    /// Where every walk to the bus ends, in a platform's coordinates.
    static constexpr QPointF DOOR{575, 220};

    using Row = std::array<QPointF, 10>;
    struct Hooks {
        /// +1 for a child that reached the bus, -1 for one that got off onto this platform.
        Callback<void(int)> count;
        /// True while children of this platform walk to the bus.
        Callback<void(bool)> busy;
    };

    persons2(const Ref<AssetLibraryLoader>& library, const Row& first, const Row& second, Kind kind,
             const Hooks& hooks = {}, bool clickable = true, int capacity = 10);

    void setTargetContainer(const Ref<persons2>& row) { _target = row; }
    /// Empties the row and fills it with that many children; -1 marks an end stop, with no one and only gray tiles.
    void setPersonCount(int count, int type, int state, int capacity);
    void addPerson(const Ref<person2>& person, int state = person2::STAND);
    void removePerson(const Ref<person2>& person);
    int getFirstEmptySpotIndex() const;
    std::optional<QPointF> getFirstEmptySpotPos() const;

    const std::vector<Ref<person2>>& getPersonArray() const { return _persons; }
    const std::vector<Ref<person2>>& walkers() const { return _walkers; }
    int personCount() const { return _personCount; }
    int capacity() const { return _capacity; }
    int characterType() const { return _type; }
    /// The children in the row, those who walk away from it until the bus takes them.
    int countPerson() const;
    QPointF spot(int index) const { return _allPos.at(std::clamp(index, 0, SPOTS - 1)); }
    /// The tile now under a spot of the capacity.
    Ref<MovieClip> tile(int index) const;

    void activateListeners(bool on);
    bool listening() const { return _listening; }
    void mouseClicked(Callback<void()> hook) { _clickHook = std::move(hook); }
    void addTiel(int index);
    /// Everyone gets off onto the target row and cheers, which then no longer answers clicks.
    void setPersonFinalStop();
    void empty();

    QJsonObject saveData() const;
    /// Adds the children of a saved record, at most `seats` of them, each kept within the row's spots.
    void loadData(const QJsonObject& record, int seats);

    void destroy() override;

private:
    void makeLayers();
    void orderSpots();
    void reSeat();
    void glide(const Ref<person2>& person, QPointF to);
    void clicked(MouseEvent& event);
    void reachedBus(const Ref<person2>& person);
    Ref<Sprite> layerFor(int index) const { return index < 10 ? _people1 : _people2; }

    Ref<AssetLibraryLoader> _library;
    Row _first, _second;
    std::array<QPointF, SPOTS> _allPos{};
    std::array<bool, SPOTS> _spotTaken{};
    std::array<Ref<MovieClip>, SPOTS> _tiles;
    Kind _kind;
    Hooks _hooks;
    Callback<void()> _clickHook;
    Weak<persons2> _target;
    std::vector<Ref<person2>> _persons;
    std::vector<Ref<person2>> _walkers;
    Ref<Sprite> _tiles2, _tiles1, _people1, _people2;
    int _capacity;
    int _personCount = 0;
    int _type = 0;
    bool _listening = false;
};

} // namespace vistrel
