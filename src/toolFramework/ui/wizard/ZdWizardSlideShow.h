#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

#include <QJsonObject>

namespace vistrel {

class IIconsIntFace;
class IImageBridge;
class IMediaController;
class MouseEvent;
class ZdButton;
class ZdLoadingIcon;
class ZdSimplePageManagerSlide;

/// A modal guide of titled pictures, which slides up over the whole program. It puts itself on the main stage.
class ZdWizardSlideShow final : public virtual IActivateListeners, public virtual IDestroyableComponent {
public:
    struct Options {
        Weak<IIconsIntFace> icons;
        Weak<IImageBridge> images;
        Weak<IMediaController> media;
        QString title;
        Ref<DisplayObject> titleIcon;
        QString previousButtonText;
        QString nextButtonText;
        QString finishedButtonText;
        /// When it has slid out.
        Callback<void()> onClosed;
        /// The user must have seen the last page before anything closes it.
        bool finishWizardBeforeAllowedToClose = true;
    };

    explicit ZdWizardSlideShow(const Options& options);

    /// Takes the data's "PAGES" in place of the present ones.
    void loadWizard(const QJsonObject& data);
    void show();
    void hide();
    int activePage() const;

    /// Switches presses on the veil and the following of the stage's size; showing and hiding do so too.
    void activateListeners(bool state) override;
    void destroy() override;

private:
    void addTopBand();
    void buildMenu();
    void showPage(int index);
    void updateBusyIndicator();
    void fitToStage();
    void veilPressed(MouseEvent& event);
    void hidden();

    Options _options;
    Ref<Sprite> _veil = make<Sprite>();
    Ref<Sprite> _box = make<Sprite>();
    Ref<Sprite> _pageArea = _box->addChild(make<Sprite>());
    Ref<Sprite> _menu = _box->addChild(make<Sprite>());
    Ref<ZdSimplePageManagerSlide> _pages;
    Ref<ZdLoadingIcon> _busy;
    Ref<ZdButton> _closeButton, _back, _next, _finish;
    std::vector<Ref<ZdButton>> _dots;
    bool _shown = false;
    bool _mustFinish;
};

} // namespace vistrel
