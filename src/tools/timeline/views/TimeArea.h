#pragma once

#include "platform/display/Sprite.h"
#include "tools/timeline/models/TimelineModels.h"

namespace vistrel {
class TextField;
class AssetLibraryLoader;
} // namespace vistrel

namespace vistrel::timeline {

/// The block of one period on the bar: its colour, its caption and, in edit mode, the edit icon in its corner. A
/// press on the caption line or the icon asks to edit it, a press elsewhere on it to zoom to it.
class TimeArea final : public Sprite {
public:
    static constexpr double HEIGHT = 74;
    static constexpr double CAPTION_TOP = 37;

    struct Handlers {
        Callback<void(TimeArea&, MouseEvent&)> onClicked;
        Callback<void(TimeArea&)> onEditClicked;
        Callback<void(TimeArea&)> onChanged;
    };

    TimeArea(const Ref<DisplayObject>& editIcon, Ref<TimeAreaModel> model);

    const Ref<TimeAreaModel>& model() const { return _model; }
    void setHandlers(Handlers handlers) { _handlers = std::move(handlers); }
    void draw();
    /// The first w pixels half opaque, where an earlier period still runs.
    void drawOverlap(double w);
    int mode() const { return _mode; }
    void setMode(int mode);
    Ref<Sprite> btnEdit() const { return _btnEdit; }
    /// Shows the edit button in that layer, which stands where the block's own parent does, above the other blocks.
    void liftButtonInto(const Ref<Sprite>& layer);
    /// Puts the edit button back into the block.
    void takeButtonBack();
    Ref<TextField> caption() const { return _title; }
    void destroy() override;

private:
    void pressed(MouseEvent& event);
    void paint(double overlap);
    void placeCaption();
    void placeButton();
    void fitCaption(double width);

    Ref<TimeAreaModel> _model;
    Ref<Sprite> _background = addChild(make<Sprite>());
    Ref<TextField> _title;
    Ref<Sprite> _btnEdit = addChild(make<Sprite>());
    /// Where the edit button stands in the block.
    QPointF _buttonAt;
    Handlers _handlers;
    int _mode = 1;
};

/// The periods of the timeline, in start order. Raises CHANGED after each add and delete.
class TimeAreaController final : public EventDispatcher {
public:
    static constexpr EventType<Event> CHANGED{"timeAreaControllerChanged"};

    explicit TimeAreaController(Ref<AssetLibraryLoader> assets) : _assets(std::move(assets)) {}

    const std::vector<Ref<TimeArea>>& timeAreas() const { return _timeAreas; }
    Ref<TimeArea> addNewTimeArea(const Ref<TimeAreaModel>& model);
    /// Takes the period's block out and destroys it.
    void deleteTimeArea(const Ref<TimeAreaModel>& model);
    /// Destroys every block, quietly.
    void clear();
    void destroy() override;

private:
    void sort();

    Ref<AssetLibraryLoader> _assets;
    std::vector<Ref<TimeArea>> _timeAreas;
};

} // namespace vistrel::timeline
