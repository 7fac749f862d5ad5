#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextFormat.h"

#include <map>

namespace vistrel {

class IIconsIntFace;
class XRow;
class ZdButton;
class ZdColorPicker;
class ZdDropDown;
class ZdFlyoutArea;
class ZdInputField;
class ZdInputFieldSelect;
class ZdLabelH1;
class ZdLabelH2;
class ZdList;
struct TextEditorOptions;

/// The text editor's row of formatting controls. It reports a change, and shows the format that it is given back.
class TextFormatBar final : public Sprite, public virtual IActivateListeners {
public:
    static constexpr double HEIGHT = 27;

    struct Callbacks {
        Callback<void(const TextFormat& change)> onStyle;
        Callback<void(bool open)> onFlyout;
    };

    TextFormatBar(IIconsIntFace& icons, const Callbacks& callbacks);

    /// Shows the controls that are asked for, and hides itself if there are none.
    void offer(const TextEditorOptions& options);
    double rowWidth() const;
    void show(const TextFormat& format);
    /// What the controls show, with the family's display name as its font.
    const TextFormat& format() const { return _format; }
    void closeFlyouts();
    void relabel();
    void activateListeners(bool state) override;

private:
    enum class Joint { None, First, Middle, Last };

    void buildFont(IIconsIntFace& icons);
    void buildSize(IIconsIntFace& icons);
    void buildColor();
    void buildLink(IIconsIntFace& icons);
    Ref<ZdButton> addButton(const Ref<DisplayObject>& icon, Joint joint, const Callback<void()>& onPress);
    Ref<ZdButton> addToggle(IIconsIntFace& icons, const char* icon, Joint joint,
                            std::optional<bool> TextFormat::* style);
    Ref<ZdFlyoutArea> addFlyout(const Ref<ZdFlyoutArea>& flyout);
    void toggle(ZdFlyoutArea& flyout, const QRectF& anchor);
    void send(const TextFormat& change);

    Callbacks _callbacks;
    TextFormat _format;
    Ref<XRow> _row;
    Ref<ZdInputFieldSelect> _font;
    Ref<ZdList> _fontList;
    Ref<ZdDropDown> _size;
    Ref<ZdColorPicker> _picker;
    Ref<ZdButton> _bold, _italic, _underline, _color, _bullet, _link;
    std::map<TextAlign, Ref<ZdButton>> _alignments;
    Ref<ZdFlyoutArea> _fontFlyout, _colorFlyout, _linkFlyout;
    Ref<ZdLabelH1> _linkHeading;
    Ref<ZdLabelH2> _linkSubheading;
    Ref<ZdInputField> _address;
    Ref<ZdButton> _addLink, _removeLink;
};

} // namespace vistrel
