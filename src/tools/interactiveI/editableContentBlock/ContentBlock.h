#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class AddFlyOut;

/// One item of a ContentBlock row: an object that keeps its own width, or one that takes a share of the row's free
/// width through its width controller.
struct ContentContainer {
    Ref<DisplayObject> dp;
    /// Told the share of a growing item.
    Callback<void(double)> widthController;
    bool grows = false;

    /// 0 for a growing item.
    double reportedWidth() const { return grows ? 0 : dp->width(); }
};

/// Lays objects out in rows: items that keep their size take their own width, the others share what is left, and
/// every item of a row stands on the row's bottom. It serves the card's blocks and the rows of the flyouts.
class ContentBlock : public Sprite, public virtual IDestroyableComponent {
public:
    static constexpr double GAP = 5;

    explicit ContentBlock(const Weak<AddFlyOut>& addFlyOut = {});

    /// Empties the grid and starts one empty row.
    void reset();
    void addRow();
    /// Appends to the last row. With a controller the item grows; without one it keeps its size.
    template <class T>
    Ref<T> addItem(const Ref<T>& dp, Callback<void(double)> widthController = {})
    {
        const bool grows = bool(widthController);
        addPreparedContent({.dp = dp, .widthController = std::move(widthController), .grows = grows});
        return dp;
    }
    void addPreparedContent(ContentContainer container);
    virtual void render();

    /// The width that the rows are laid out to.
    double layoutWidth() const { return _width; }
    virtual void setLayoutWidth(double width);
    const Ref<Sprite>& content() const { return _content; }
    const Weak<AddFlyOut>& addFlyOut() const { return _addFlyOut; }

    void destroy() override;

protected:
    std::vector<std::vector<ContentContainer>> _grid{{}};
    Ref<Sprite> _content = addChild(make<Sprite>());
    double _width = 0;

private:
    Weak<AddFlyOut> _addFlyOut;
};

} // namespace vistrel
