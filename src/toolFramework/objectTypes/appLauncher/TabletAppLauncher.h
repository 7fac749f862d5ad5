#pragma once

#include "toolFramework/ToolAppBase.h"

namespace vistrel {

class ZdButton;

/// A tool that stands on the page for a separate tablet app: the app's picture and one button, which starts the app, or
/// its installation where the tablet lacks it. The app's identifier is the setting "appId" of the configuration. The
/// tools keep no state of their own. Where the desktop can start neither, a notice says so.
class TabletAppLauncher : public ToolAppBase {
public:
    static constexpr QSizeF SIZE{350, 350};
    static constexpr double BUTTON_Y = 309;
    static constexpr double RIGHT_MARGIN = 20;

    /// How one app's tool looks.
    struct Look {
        QString picture;
        QString buttonLabel;
        /// Added to the label's width; without it the button has `buttonWidth`.
        std::optional<double> labelPadding;
        double buttonWidth = 150;
        /// A text of the language file that goes into the picture's field of that name.
        std::optional<std::pair<QString, QString>> pictureText;
    };

    TabletAppLauncher(int toolId, Look look);

    QRectF getFixedBounds() const override { return {{}, SIZE}; }
    void activateListeners(bool) override {}

    QString appId() const;
    const Ref<ZdButton>& button() const { return _button; }

private:
    void appInit() override;
    void openApp();

    Look _look;
    Ref<ZdButton> _button;
};

} // namespace vistrel
