#pragma once

#include "core/interfaces/controls/IRadioItem.h"
#include "widgets/ui/links/ZdBaseButton.h"

namespace vistrel {

class IIconsIntFace;
class TaviroUserModel;
class TextField;

/// One pupil in pupil management: the name as typed, beside an icon of the pupil's state, on a house blue box that
/// turns yellow under the pointer and while selected.
class TaviroVistrelUserManagementButton final : public ZdBaseButton, public virtual IRadioItem {
public:
    static constexpr QSizeF SIZE{172, 27};

    TaviroVistrelUserManagementButton(const Ref<TaviroUserModel>& user, const Ref<IIconsIntFace>& icons);

    const Ref<TaviroUserModel>& user() const { return _user; }
    /// The pupil's whole name.
    QString getText() const;
    /// The name as the button shows it: a long one ends in "…".
    QString shownText() const;
    /// The icon's name: no connection wins over paused.
    const char* iconName() const;

    bool selected() const override { return _selected; }
    void setSelected(bool selected) override;
    bool paused() const { return _paused; }
    void setPaused(bool paused);
    /// The pupil's device is not connected.
    bool disabled() const { return _disabled; }
    void setDisabled(bool disabled);
    void setOnClick(Callback<void()> onClick) override { _onClick = std::move(onClick); }
    void setControlledByRadioGroup(bool) override {}

    void doOver() override;
    void doOut() override;
    void doDown() override { doOver(); }
    void doUp() override { _onClick(); }
    void activateListeners(bool) override {}
    void destroy() override;

private:
    void draw(Rgb color);
    void pickIcon();

    Ref<TaviroUserModel> _user;
    Weak<IIconsIntFace> _icons;
    Ref<Sprite> _face = addChild(make<Sprite>());
    Ref<DisplayObject> _icon;
    Ref<TextField> _name;
    QString _fullName;
    Callback<void()> _onClick;
    bool _selected = false;
    bool _paused = false;
    bool _disabled = false;
};

} // namespace vistrel
