#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "core/style/BaseStyles.h"
#include "platform/text/TextField.h"
#include "widgets/ui/links/ZdBaseButton.h"

namespace vistrel {

/// A line of blue text that turns yellow under the pointer and calls back when it is clicked.
class ZdTextLinkSimple : public ZdBaseButton, public virtual IDestroyableComponent, public virtual IActivateListeners {
public:
    struct Options {
        QString text;
        Callback<void()> onClick;
        /// False gives the text the fixed `width`.
        bool autoSize = true;
        TextAlign align = TextAlign::Left;
        double width = 100;
        double labelY = 5;
        /// False for the darker house blue.
        bool lightLink = true;
        /// False fires on the press.
        bool callbackOnMouseUp = true;
        bool html = false;
    };

    explicit ZdTextLinkSimple(const Options& options);

    const QString& text() const { return _label; }
    void setText(const QString& text);
    Ref<TextField> buttonTextField() const { return _field; }
    /// The text shows in the format's own colour until the pointer next passes.
    void changeTextFormat(const TextFormat& format, Rgb outColor = BaseStyles::colorBlue,
                          Rgb overColor = BaseStyles::colorAmber);

    void doOver() override { showColor(_overColor); }
    void doOut() override { showColor(_outColor); }
    void doDown() override;
    void doUp() override;
    bool prevent() const override { return _prevent; }
    void setPrevent(bool prevent) { _prevent = prevent; }
    /// All input comes from the router, so there is nothing to switch.
    void activateListeners(bool) override {}
    void destroy() override;

private:
    void showColor(Rgb color);

    QString _label;
    Callback<void()> _onClick;
    Rgb _outColor;
    Rgb _overColor;
    bool _firesOnRelease;
    bool _html;
    bool _prevent = true;
    Ref<TextField> _field;
};

} // namespace vistrel
