#pragma once

#include "platform/display/Sprite.h"
#include "tools/moviq/logic/MoviqOrders.h"

#include <QJsonObject>

namespace vistrel {

class MovieClip;
class MoviqActionController;
class MoviqGridView;

/// A character's program: its orders in turn. Every change is reported, for the history and the views.
class MoviqOrderBlock {
public:
    const std::vector<MoviqOrder>& orders() const { return _orders; }
    /// At the end for an index outside; false when the program is full.
    bool insert(int index, MoviqOrder order);
    void move(int from, int to);
    void remove(int index);
    void destroyAllOrders();
    /// Without a report.
    void set(std::vector<MoviqOrder> orders) { _orders = std::move(orders); }
    void setOnChanged(Callback<void()> onChanged) { _onChanged = std::move(onChanged); }

private:
    std::vector<MoviqOrder> _orders;
    Callback<void()> _onChanged;
};

/// The figure that walks the program over the grid, with its program and the history of both for undo and redo.
class MoviqCharacter final : public virtual Object {
public:
    static constexpr int SKINS = 4;

    MoviqCharacter(const Weak<MoviqGridView>& grid, int skinId, const Ref<MovieClip>& picture);

    int skinId() const { return _skinId; }
    const Ref<MovieClip>& mcChar() const { return _picture; }
    const Ref<Sprite>& holder() const { return _holder; }
    Ref<MoviqGridView> gridView() const { return Ref<MoviqGridView>(_grid); }
    QPoint cell() const { return _cell; }
    /// Stands there.
    void setToTile(QPoint cell);
    /// Back there, with an empty program and a history that starts afresh.
    void reset(QPoint cell);
    MoviqOrderBlock& orderBlock() { return _orders; }
    const Ref<MoviqActionController>& actionController() const { return _actions; }
    /// Fits the picture to the tiles of a level.
    void fitTo(double tileWidth, double tileHeight);
    /// Called after every change of the program or of the history.
    void setOnChanged(Callback<void()> onChanged) { _onChanged = std::move(onChanged); }

    void saveCurrentStateInHistory();
    bool canUndo() const { return _historyIndex > 0; }
    bool canRedo() const { return _historyIndex + 1 < int(_history.size()); }
    void undo();
    void redo();

    /// {"skinId", "position": [column, row], "orders": [names]}.
    QJsonObject saveState() const;
    /// Takes what it can of a saved object: a position on the grid and the orders it knows.
    void loadState(const QJsonObject& data);
    void destroy() override;

private:
    struct Moment {
        QPoint cell;
        std::vector<MoviqOrder> orders;
    };

    void restore(const Moment& moment);
    void changed();

    Weak<MoviqGridView> _grid;
    int _skinId;
    Ref<MovieClip> _picture;
    Ref<Sprite> _holder = make<Sprite>();
    Ref<MoviqActionController> _actions;
    MoviqOrderBlock _orders;
    QPoint _cell;
    std::vector<Moment> _history;
    int _historyIndex = -1;
    Callback<void()> _onChanged;
};

} // namespace vistrel
