#pragma once

#include "platform/display/Sprite.h"
#include "tools/timeline/views/TimeArea.h"

namespace vistrel::timeline {

/// A period's button in the mini map: its colour, its caption, rounded ends.
class TimeAreaButton final : public Sprite {
public:
    /// `number` counts the periods in start order from 1; it stands in for a title too wide for the button.
    TimeAreaButton(Ref<TimeArea> area, double height, int number = 1);
    const Ref<TimeArea>& timeArea() const { return _area; }
    QString caption() const;
    void setWidth(double width) override;
    double width() const override { return _width; }
    void destroy() override;

private:
    Ref<TimeArea> _area;
    Ref<TextField> _caption;
    double _height;
    int _number;
    double _width = 0;
};

/// The header's map of the whole timeline: the first and last year at the ends of a short line, and one button per
/// period in start order, which zooms to it.
class MiniMap final : public Sprite {
public:
    static constexpr double LINE_WIDTH = 300;

    MiniMap(Ref<TimeAreaController> areas, Callback<void(TimeArea&)> onAreaClicked);

    void setYears(int beginYear, int endYear);
    void setColor(Rgb color);
    void createTimeAreas();
    const std::vector<Ref<TimeAreaButton>>& buttons() const { return _buttons; }
    void destroy() override;

private:
    void place();

    Ref<TimeAreaController> _areas;
    Callback<void(TimeArea&)> _onAreaClicked;
    Ref<Sprite> _buttonsLayer = addChild(make<Sprite>());
    Ref<TextField> _begin, _end;
    Ref<Sprite> _line = addChild(make<Sprite>());
    std::vector<Ref<TimeAreaButton>> _buttons;
    Rgb _color = 0x3C91DD;
};

} // namespace vistrel::timeline
