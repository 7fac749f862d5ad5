#pragma once

#include "platform/object/Object.h"
#include "tools/count/countTo20Core/CountTo20Rules.h"

#include <QJsonObject>

#include <array>
#include <vector>

namespace vistrel {

class CountTo20BaseClass;
class CountTo20CountableItem;
class ZdButton;
class ZdCounterView;
class ZdFlyoutArea;

/// The controls, the set on show and the count of one counting tool.
class CountTo20ViewController final : public virtual Object {
public:
    explicit CountTo20ViewController(const Ref<CountTo20BaseClass>& tool);

    /// Clears the set and scatters a new one, which grows in picture by picture.
    void generateNewItems();
    /// The slot of the picture counted last.
    QPointF getFloatToPosition() const;
    void increaseCounter();
    /// Picks range button `index` and starts a new set with it.
    void chooseRange(int index);

    int clickedCount() const { return _clickedCount; }
    int minItems() const { return _minItems; }
    int maxItems() const { return _maxItems; }
    const std::vector<Ref<CountTo20CountableItem>>& items() const { return _items; }
    const Ref<ZdCounterView>& counter() const { return _counter; }
    const Ref<ZdFlyoutArea>& flyout() const { return _maxItemsFlyout; }

    countTo20::SavedSet saveState() const;
    /// Shows a stored set in place of the one on show.
    void loadState(const countTo20::SavedSet& set);
    void destroy() override;

private:
    void clearItems();
    Ref<CountTo20CountableItem> makeItem(const QString& spriteName);

    Weak<CountTo20BaseClass> _tool;
    int _minItems = 5;
    int _maxItems = 10;
    int _clickedCount = 0;
    std::vector<Ref<CountTo20CountableItem>> _items;
    Ref<ZdButton> _restartButton;
    Ref<ZdButton> _maxItemsButton;
    std::array<Ref<ZdButton>, 4> _maxItemsButtons;
    Ref<ZdFlyoutArea> _maxItemsFlyout;
    Ref<ZdCounterView> _counter;
};

} // namespace vistrel
