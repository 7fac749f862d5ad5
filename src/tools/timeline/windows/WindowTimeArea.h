#pragma once

#include "platform/display/Sprite.h"
#include "tools/timeline/utils/TimeAreaRules.h"

namespace vistrel {
class LanguageObject;
class ZdButton;
class ZdColorPicker;
class ZdFlyoutArea;
class ZdInputField;
} // namespace vistrel

namespace vistrel::timeline {

class TimeAreaModel;

/// Makes, changes and deletes periods: two rows of day, month and year, a caption and a colour. It builds a period
/// from its fields and hands it to the tool, which checks overlaps; dates that are not real are marked and refused.
class WindowTimeArea final : public Sprite {
public:
    struct Handlers {
        Callback<void(const TimeAreaRecord&)> onCommit;
        /// New values for the current period; from the change button.
        Callback<void(const TimeAreaRecord&)> onChange;
        Callback<void(Ref<TimeAreaModel>)> onDelete;
    };

    WindowTimeArea(const LanguageObject& lang, bool monthFirst, Handlers handlers);

    const Ref<TimeAreaModel>& currentAreaModel() const { return _current; }
    void setCurrentAreaModel(const Ref<TimeAreaModel>& area);
    void reset();
    void setParentFlyout(const Ref<ZdFlyoutArea>& flyout) { _parent = flyout; }
    Rgb color() const { return _color; }
    double width() const override { return _size.width(); }
    double height() const override { return _size.height(); }

    /// Day, month and year of the first row, then of the end row.
    const std::array<Ref<ZdInputField>, 6>& dateFields() const { return _dates; }
    Ref<ZdInputField> titleField() const { return _title; }
    Ref<ZdButton> commitButton() const { return _commit; }
    Ref<ZdButton> changeButton() const { return _change; }
    Ref<ZdButton> deleteButton() const { return _delete; }
    Ref<ZdColorPicker> colorPicker() const { return _picker; }
    void destroy() override;

private:
    TimeAreaRules::Fields fields() const;
    void check();
    void commit();
    void change();

    Handlers _handlers;
    std::array<Ref<ZdInputField>, 6> _dates;
    Ref<ZdInputField> _title;
    Ref<ZdButton> _colorButton, _change, _commit, _delete;
    Ref<ZdColorPicker> _picker;
    Ref<ZdFlyoutArea> _colorFlyout;
    Weak<ZdFlyoutArea> _parent;
    Ref<TimeAreaModel> _current;
    Rgb _color = 0x03256A;
    QSizeF _size;
};

} // namespace vistrel::timeline
