#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "platform/graphics/Color.h"

namespace vistrel {

class IIconsIntFace;
class LanguageObject;
class TextField;
class ZdLoadingIcon;

/// What the teacher sees while the questions go out to the pupils' devices: a line and a spinner that turns only
/// while the page is shown.
class RaceWaitView final : public Sprite, public virtual IDestroyableComponent {
public:
    static constexpr double TEXT_Y = 80;
    static constexpr double SPINNER_Y = 190;
    static constexpr int SPINNER_SIZE = 63;

    RaceWaitView(const Ref<LanguageObject>& language, const Ref<IIconsIntFace>& icons, Rgb textColor = 0x000000,
                 double width = 850);

    void setVisible(bool visible) override;
    Ref<TextField> subTitle() const { return _subTitle; }
    Ref<ZdLoadingIcon> spinner() const { return _loadingSpinner; }
    void destroy() override;

private:
    Ref<TextField> _subTitle;
    Ref<ZdLoadingIcon> _loadingSpinner;
};

} // namespace vistrel
