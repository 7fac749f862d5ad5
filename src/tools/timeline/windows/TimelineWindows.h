#pragma once

#include "core/interfaces/controls/IZdComboBoxItem.h"
#include "core/interfaces/input/IMouseInputControlable.h"
#include "platform/display/Sprite.h"

namespace vistrel {
class AssetLibraryLoader;
class LanguageObject;
class TextField;
class ZdButton;
class ZdColorPicker;
class ZdFlyoutArea;
class ZdInfoDialog;
class ZdInputField;
class ZdRadioButton;
} // namespace vistrel

namespace vistrel::timeline {

/// A button with a white face that shows a picker's swatch.
Ref<ZdButton> swatchButton(const Ref<Sprite>& swatch, double size);

/// A colour button and the flyout with the chooser that it opens. While the chooser is open, the window's own flyout
/// does not close on presses outside, which land in the chooser.
struct ColorChoice {
    Ref<ZdButton> button;
    Ref<ZdFlyoutArea> flyout;
};
ColorChoice addColorChoice(Sprite& window, const Ref<ZdColorPicker>& picker, const Weak<ZdFlyoutArea>& windowFlyout);

/// The settings flyout's choice of view mode (0) and edit mode (1). Every choice is reported, also of the mode in
/// force, so that the tool can switch again.
class WindowSettings final : public Sprite {
public:
    WindowSettings(const LanguageObject& lang, Callback<void(int mode)> onChange);
    int mode() const { return _mode; }
    void setMode(int mode);
    Ref<ZdRadioButton> viewButton() const { return _view; }
    Ref<ZdRadioButton> editButton() const { return _edit; }
    void destroy() override;

private:
    Ref<ZdRadioButton> _view, _edit;
    Callback<void(int)> _onChange;
    int _mode = 1;
};

/// The first and last year and the bar's colour. Commit reports them only when the first year lies below the last.
class WindowTimelineSettings final : public Sprite {
public:
    WindowTimelineSettings(const LanguageObject& lang, Callback<void()> onChange);
    int firstYear() const { return _firstYear; }
    int lastYear() const { return _lastYear; }
    void setYears(int firstYear, int lastYear);
    Rgb color() const { return _color; }
    void setColor(Rgb color);
    void setParentFlyout(const Ref<ZdFlyoutArea>& flyout) { _parent = flyout; }
    Ref<ZdInputField> firstField() const { return _first; }
    Ref<ZdInputField> lastField() const { return _last; }
    Ref<ZdButton> commitButton() const { return _commit; }
    Ref<ZdColorPicker> colorPicker() const { return _picker; }
    Ref<ZdButton> colorButton() const { return _colorButton; }
    Ref<ZdFlyoutArea> colorFlyout() const { return _colorFlyout; }
    double width() const override { return _size.width(); }
    double height() const override { return _size.height(); }
    void destroy() override;

private:
    void commit();

    Ref<ZdInputField> _first, _last;
    Ref<ZdButton> _colorButton, _commit;
    Ref<ZdColorPicker> _picker;
    Ref<ZdFlyoutArea> _colorFlyout;
    Weak<ZdFlyoutArea> _parent;
    Callback<void()> _onChange;
    int _firstYear = 0;
    int _lastYear = 0;
    Rgb _color = 0x3C91DD;
    Rgb _picked = 0x3C91DD;
    QSizeF _size;
};

/// One predefined timeline in the menu's list: its title, blue, yellow under the pointer.
class TimelineComboItem final : public Sprite, public virtual IZdComboBoxItem, public IMouseInputControlable {
public:
    static constexpr Rgb TEXT_COLOR = 0x2266AF;
    static constexpr Rgb OVER_COLOR = 0xFCC300;

    TimelineComboItem(const QString& title, const QString& url, double width);
    QString text() const override;
    const QString& url() const { return _url; }
    int id() const override { return _id; }
    void setId(int id) override { _id = id; }
    bool selected() const override { return _selected; }
    void setSelected(bool selected) override { _selected = selected; }
    Rgb textColor() const;
    void doOver() override;
    void doOut() override;
    void doDown() override {}
    void doUp() override {}
    void activateListeners(bool) override {}
    void destroy() override;

private:
    Ref<TextField> _field;
    QString _url;
    int _id = 0;
    bool _selected = false;
};

/// The modal box over the whole tool while a timeline loads or saves, and when it has been saved.
class TimelineDialog final : public Object {
public:
    static constexpr const char* DIALOGSAVED = "saved";
    static constexpr const char* DIALOGSAVING = "saving";
    static constexpr const char* DIALOGLOADING = "loading";
    static constexpr const char* DIALOGFAILED = "failed";

    TimelineDialog(Ref<AssetLibraryLoader> assets, Ref<LanguageObject> lang);
    void showDialog(const Ref<Sprite>& parent, const QString& type, Callback<void(int)> onClick = {});
    void hideDialog();
    Ref<ZdInfoDialog> shown() const { return _dialog; }
    QString shownType() const { return _type; }
    void destroy() override;

private:
    Ref<Sprite> loadingBox(const char* caption, bool cloudFirst);
    Ref<Sprite> savedBox();

    Ref<AssetLibraryLoader> _assets;
    Ref<LanguageObject> _lang;
    Ref<ZdInfoDialog> _dialog;
    QString _type;
    Callback<void(int)> _onClick;
};

} // namespace vistrel::timeline
