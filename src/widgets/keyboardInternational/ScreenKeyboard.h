#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "platform/data/Xml.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class IIconsIntFace;
class KeyPages;
class MouseEvent;
class TextField;
class Timer;
class TouchEvent;
class ZdKeyButton;
class ZdListArea;

/// The floating keyboard window. It fetches its layouts, and types into its target field as a real keyboard would.
/// It can be dragged by its bar and scaled by its corner.
class ScreenKeyboard final : public Sprite, public virtual IActivateListeners {
public:
    struct Options {
        QString locale;
        /// A code that is not on offer gives the first layout.
        QString defaultKeyboard;
        QString mediaQueryUrl;
        Ref<IIconsIntFace> icons;
        /// The layouts have arrived, and with them the window's size.
        Callback<void()> onBuilt;
        /// The close button was used.
        Callback<void()> onClose;
        /// The layouts did not come, or came without one to choose.
        Callback<void()> onFailed;
    };

    explicit ScreenKeyboard(const Options& options);

    /// A new target shows the letters or, for a field that takes numbers, the number page.
    void setTargetTextField(const Ref<TextField>& field);
    Ref<TextField> targetTextField() const { return _target; }
    /// Shows or hides. Hiding forgets the target.
    void enableScreenKeyboard(bool state);
    /// Takes a press that lies on the keyboard away from everything else, and gives whether it did.
    bool processMouseDown(MouseEvent& event);
    /// Whether its layouts did not come, or came without one to choose: it has no keys to offer.
    bool failed() const { return _failed; }
    /// On the stage, without the layout list.
    QSizeF windowSize() const { return _size * scaleX(); }

    void activateListeners(bool state) override;
    void destroy() override;

private:
    void build(const Xml& document);
    void layoutsFailed();
    void loadLayout(const QString& code);
    void chooseLayout(int index);
    void fitWindow(QSize board);
    void showPageForTarget();
    bool numeric() const;

    void touched(TouchEvent& event);
    void pressKey(const Ref<ZdKeyButton>& key);
    bool accepts(const ZdKeyButton& key) const;
    void trigger(const ZdKeyButton& key);
    void enter(TextField& field);
    void repeat();
    void restoreFocus();

    void awaitRelease();
    void released();
    void followScaleHandle();
    void closePressed(MouseEvent& event);

    Options _options;
    Xml _document;
    QStringList _codes;
    QSizeF _size;
    Ref<Sprite> _windowBar = addChild(make<Sprite>());
    Ref<Sprite> _scaleHandle;
    Ref<KeyPages> _keys;
    Ref<Sprite> _close;
    Ref<Sprite> _chooser;
    Ref<ZdListArea> _layoutList;
    Weak<TextField> _target;
    Weak<ZdKeyButton> _repeatingKey;
    Ref<Timer> _repeatTimer;
    bool _dragging = false;
    bool _destroyed = false;
    bool _failed = false;
};

} // namespace vistrel
