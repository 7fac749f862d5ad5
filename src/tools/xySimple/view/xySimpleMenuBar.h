/*
 * Declares a sprite that joins the container handed to its constructor and reports brush choices
 * through three callbacks. The public methods let its owner set up and show the buttons, pass on
 * tool changes and close the choosers. The flyouts are public too, while the button group, swatch
 * and pickers stay private.
 */
#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "core/util/text/LanguageObject.h"
#include "platform/display/Sprite.h"
#include "platform/graphics/Color.h"
#include "toolFramework/AssetLibraryLoader.h"

namespace vistrel {

class ZdBarGroup;
class ZdBrushSize;
class ZdColorPicker;
class ZdFlyoutArea;

/// The brush buttons of the coordinate plane's menu: line thickness, line colour and fill colour, each a swatch that
/// opens its chooser in a flyout.
class xySimpleMenuBar final : public Sprite, public virtual IDestroyableComponent {
public:
    static inline const QString TOOLPOINT = "toolpoint";
    static inline const QString TOOLLINE = "toolline";
    static inline const QString TOOLFIGURE = "toolfigure";

    // Both colour callbacks have the same signature, so swapping them still compiles; fill this
    // struct by member name rather than by position.
    struct Callbacks {
        Callback<void(int size)> brushSizeReturnFunction;
        Callback<void(Rgb color, bool active)> fillColorReturnFunction;
        Callback<void(Rgb color, bool active)> colorReturnFunction;
    };

    /// Adds itself to the container.
    xySimpleMenuBar(Ref<AssetLibraryLoader> assets, const Ref<Sprite>& container, Ref<LanguageObject> lang,
                    Callbacks callbacks);

    void setupDrawButtons(int brushSize);
    // A call without arguments asks for all three buttons; showDrawButtons(true, true, false)
    // leaves out the fill colour.
    void showDrawButtons(bool lineWidth = true, bool lineColor = true, bool fillColor = true);
    void onToolModeChanged(const QString& tool);
    void activateDrawButtons(bool active);
    void closeBrushSizes();
    void closeColorPicker();
    void closeColorFillPicker();
    void destroy() override;

    Ref<ZdFlyoutArea> flyoutBrushSizes;
    Ref<ZdFlyoutArea> flyoutColorPicker;
    Ref<ZdFlyoutArea> flyoutColorFillPicker;

private:
    void brushPropertiesClicked(int index);

    Ref<AssetLibraryLoader> _assets;
    Ref<LanguageObject> _lang;
    Callbacks _callbacks;
    Ref<Sprite> _holder;
    Ref<ZdBarGroup> buttonBrushProperties;
    Ref<ZdBrushSize> _brushSize;
    Ref<ZdColorPicker> _colorPicker;
    Ref<ZdColorPicker> _fillPicker;
    QString _toolMode;
};

} // namespace vistrel
