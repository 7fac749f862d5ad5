#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

class VistrelLoadSaveDocClass;
class ZdButton;
class ZdCheckbox;
class ZdThrowScroll;

/// The terms of use, to which the user must agree before a file goes into a shared folder. Its size is fixed from the
/// start, and it can be left while the text is still on its way.
class CreativeCommonsView final : public Sprite {
public:
    explicit CreativeCommonsView(VistrelLoadSaveDocClass& browser);

    /// Call at every showing: it also asks again for a text that did not come.
    void setAgreeCallback(const Callback<void()>& onAgreed);
    void destroy() override;

private:
    void showTerms(const QString& html);
    void proceed();

    Weak<VistrelLoadSaveDocClass> _browser;
    Ref<ZdThrowScroll> _scroll;
    Ref<ZdCheckbox> _agree, _showNoMore;
    Ref<ZdButton> _continue;
    Callback<void()> _onAgreed;
};

} // namespace vistrel
