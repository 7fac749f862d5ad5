#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "platform/time/Clock.h"

namespace vistrel {

/// One answer of an alert. Any enabled button closes the alert, after its callback.
struct ZdAlertButtonModel {
    QString title;
    Callback<void()> callBack;
    bool enabled = true;
};

/// What an alert shows.
struct AlertOptions {
    /// What the alert covers: the stage, or a tool or window.
    Weak<DisplayObjectContainer> stage;
    QString title;
    /// Markup: pass names and other outside text through TextField::escapeHtml().
    QString description;
    int descriptionWidth = 200;
    /// Above zero makes a notice, which closes after that time or at a click.
    Duration timeVisible{};
    Ref<DisplayObject> titleIcon;
    /// From left to right.
    std::vector<ZdAlertButtonModel> buttons;
    /// A notice without it takes only presses on its prompt, and what lies beside it stays at hand.
    bool veil = true;
};

/// The options of an alert that its owner keeps, to show it again or to withdraw it.
class ZdAlertOptionsModel final : public AlertOptions, public virtual IDestroyableComponent {
public:
    using Options = AlertOptions;

    explicit ZdAlertOptionsModel(const Options& options) : AlertOptions(options) {}
    explicit ZdAlertOptionsModel(const Ref<DisplayObjectContainer>& container, const QString& heading = {},
                                 const QString& text = {})
        : AlertOptions{.stage = container, .title = heading, .description = text}
    {}

    void addButton(ZdAlertButtonModel button) { buttons.push_back(std::move(button)); }

    void destroy() override
    {
        stage.reset();
        titleIcon.reset();
        buttons.clear();
    }
};

} // namespace vistrel
