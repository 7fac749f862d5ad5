#pragma once

#include "platform/display/Sprite.h"
#include "tools/timeline/utils/TimelineDates.h"

#include <array>

namespace vistrel {
class IIconsIntFace;
class LanguageObject;
class ZdBrushSize;
class ZdButton;
class ZdColorPicker;
class ZdFlyoutArea;
class ZdInputField;
class ZdRadioButton;
class ZdRadioGroup;
} // namespace vistrel

namespace vistrel::timeline {

class AnchorModel;

/// Edits one anchor: title and description, start and end date, the dot's size and colour, and its picture, video and
/// link. Texts, size, colour and end date go into the anchor as they change; the start date waits for Commit, which
/// refuses a day or month that is not real, at the start or the end, and marks its field.
class WindowAnchorSettings final : public Sprite {
public:
    static constexpr std::array<int, 3> SIZES{10, 14, 18};

    struct Handlers {
        Callback<void()> onIllustration;
        Callback<void()> onImage;
        Callback<void()> onVideo;
        Callback<void(const Ref<ZdButton>& pressed)> onLink;
        Callback<void(const Date& start)> onCommit;
        Callback<void()> onDelete;
    };

    WindowAnchorSettings(const LanguageObject& lang, bool monthFirst, IIconsIntFace& icons, Handlers handlers);

    const Ref<AnchorModel>& currentAnchor() const { return _anchor; }
    void setCurrentAnchor(const Ref<AnchorModel>& anchor);
    int thickness() const;
    Rgb color() const;
    double width() const override { return _size.width(); }
    double height() const override { return _size.height(); }

    Ref<ZdInputField> titleField() const { return _title; }
    Ref<ZdInputField> descriptionField() const { return _description; }
    /// Day, month and year of the start, then of the end.
    const std::array<Ref<ZdInputField>, 6>& dateFields() const { return _dates; }
    Ref<ZdRadioButton> startBc() const { return _eras[0]; }
    Ref<ZdRadioButton> startAd() const { return _eras[1]; }
    Ref<ZdButton> commitButton() const { return _commit; }
    Ref<ZdButton> deleteButton() const { return _delete; }
    Ref<ZdButton> linkButton() const { return _media[3]; }
    /// Image, illustration, video and link, in that order.
    const std::array<Ref<ZdButton>, 4>& mediaButtons() const { return _media; }
    void destroy() override;

private:
    void writeAnchor();
    /// Whether the end day and month are real (0 leaves either open), marking those that are not.
    bool checkEnd();
    int endYear() const;
    void yearOnlyRule();
    void commit();

    const LanguageObject& _lang;
    Handlers _handlers;
    Ref<AnchorModel> _anchor;
    Ref<ZdInputField> _title, _description;
    std::array<Ref<ZdInputField>, 6> _dates;
    std::array<Ref<ZdRadioButton>, 4> _eras;
    std::array<Ref<ZdRadioGroup>, 2> _eraGroups;
    Ref<ZdButton> _sizeButton, _colorButton, _commit, _delete;
    std::array<Ref<ZdButton>, 4> _media;
    Ref<ZdBrushSize> _sizes;
    Ref<ZdColorPicker> _picker;
    Ref<ZdFlyoutArea> _sizeFlyout, _colorFlyout;
    QSizeF _size;
    bool _loading = false;
};

} // namespace vistrel::timeline
