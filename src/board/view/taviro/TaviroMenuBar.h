#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "platform/time/Clock.h"
#include "toolFramework/taviro/ITaviroMenu.h"

namespace vistrel {

class IIconsIntFace;
class Stage;
class ZdAlertOptionsModel;
class ZdButton;
class ZdLabelSizeColor;
struct StageScaleEvent;

/// The panel that slides in from the right edge of the screen while a classroom activity runs: a title band with the
/// activity's title and a close button, the activity's content under it and, while expanded, its strip of controls
/// along the bottom. It hangs below the document tabs and, unless an activity asks to go over them, stays clear of the
/// main menu bar. It follows the program's scale.
class TaviroMenuBar final : public Sprite, public ITaviroMenu, public virtual IDestroyableComponent {
public:
    static constexpr double WIDTH = 215;
    static constexpr double CONTENT_WIDTH = 205;
    static constexpr Duration MOVE_TIME = 600ms;

    struct Options {
        /// Takes the bar while it does not go over the menu bar.
        Weak<DisplayObjectContainer> holder;
        Weak<Stage> stage;
        Weak<IIconsIntFace> icons;
        double collapsedHeight = 108;
        QString title;
        QString titleIcon;
        bool expandOverMenuBar = false;
    };

    explicit TaviroMenuBar(const Options& options);

    void setData(const Ref<TaviroMenuBarModel>& model) override;
    void toggle() override;
    void close(bool animate) override;
    void collapse(bool animate = true) override;
    void expand(double expandedHeight = 0, bool animate = true) override;
    void open(bool expanded, bool animate) override;
    void setAway(const Ref<TaviroMenuBarModel>& model, bool away) override;

    double maxContentWidth() const override { return CONTENT_WIDTH; }
    double maxContentHeight() const override;
    QRectF bounds() const override;
    Ref<Sprite> menu() const override;
    bool expanded() const override { return _expanded; }
    bool isOpen() const { return _open; }
    /// The height of the panel as drawn, in unscaled pixels.
    double barHeight() const { return _height; }
    double collapsedHeight() const { return _collapsedHeight; }

    /// The bar's following of the stage's scale; open() and close() switch it.
    void activateListeners(bool state) override;
    void destroy() override;

private:
    void setTitleBand(const QString& title, const QString& icon);
    void closeClicked();
    void closeAccepted();
    void closeComplete();
    void stageScaled();
    void place();
    /// Draws the panel and clips what it holds at that height; 0 draws the height reached.
    void redraw(double height = 0);
    void resizeComplete();
    void growTo(double height);
    void stopMoves();
    double automaticHeight() const;
    double topY() const;
    double openX() const;
    Ref<Stage> theStage() const;

    Options _options;
    Ref<Sprite> _background = addChild(make<Sprite>());
    Ref<Sprite> _band = addChild(make<Sprite>());
    Ref<Sprite> _titleIcon;
    Ref<ZdLabelSizeColor> _title;
    Ref<ZdButton> _closeButton;
    Ref<Sprite> _contentArea;
    Ref<TaviroMenuBarModel> _model;
    Ref<ZdAlertOptionsModel> _closeAlert;
    Ref<Sprite> _bottomBar;

    double _height = 0;
    double _collapsedHeight;
    double _expandedHeight = 0;
    bool _customExpandedHeight = false;
    bool _expanded = false;
    bool _open = false;
    bool _overMenuBar;
    bool _listening = false;
};

} // namespace vistrel
