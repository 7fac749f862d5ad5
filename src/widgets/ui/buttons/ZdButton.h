#pragma once

#include "core/interfaces/controls/IZdDropDown.h"
#include "core/interfaces/input/IMouseInputControlable.h"
#include "core/interfaces/input/IMouseInputPreventDefault.h"
#include "core/style/BaseStyles.h"

namespace vistrel {

class MouseEvent;
class TextField;

/// The push button: a rounded face with a label, pictures or an icon. It gets the pointer from MouseInputControler.
///
///     make<ZdButton>({.label = lang->get("opnieuw"), .width = 120, .onClick = {this, &Quiz::restart}});
///     make<ZdButton>({.width = 27, .icon = icons->getIcon(Icons::ICONCLOSE), .onClick = {this, &Quiz::close}});
class ZdButton : public Sprite, public IZdDropDown, public IMouseInputControlable, public IMouseInputPreventDefault {
public:
    enum class State { Out, Over, Disabled };

    static constexpr double DEFAULT_HEIGHT = 27;
    /// While on, pictures and background objects that buttons are given are shown as bitmap copies. Icons never are.
    static inline bool useBitmaps = false;
    static constexpr double scaleFactor = 1.8;

    struct Options {
        QString label;
        double width = 100;
        double height = DEFAULT_HEIGHT;
        double labelY = 5;
        TextAlign align = TextAlign::Center;
        Ref<DisplayObject> leftImage;
        Ref<DisplayObject> rightImage;
        /// Centred on the button; addIcon() has the other forms.
        Ref<DisplayObject> icon;
        Callback<void()> onClick;
        ButtonStyle style;
        /// The width is that of the first label plus the padding. A label that wraps counts as 100 wide.
        bool autoSize = false;
        double autoSizePadding = 50;
        /// Whether the button is armed at once.
        bool addListeners = true;
        bool multiLine = true;
        /// Only together with multiLine.
        bool wordWrap = true;
        /// False fires on the press.
        bool callbackOnMouseUp = true;
        bool okToBitmap = true;
        double fontSize = BaseStyles::fontSize12;
        /// Whether a click first brings the normal look back.
        bool redrawOnClick = true;
        QString fontName = BaseStyles::defaultFont;
        bool fontBold = true;
        bool detectMouseOver = true;
    };

    struct IconOptions {
        /// Shown in the icon's place while the button is checked.
        Ref<DisplayObject> checkedIcon;
        /// True centres the icon on the button; false puts it in front of the label.
        bool autoPositioning = true;
        /// The width of the icon's column; 0 for the icon's own.
        double minIconWidth = 0;
        /// Whether hovering shows the checked icon too.
        bool toggleOnMouseMove = false;
        bool rightAligned = false;
    };

    /// Pictures in place of the drawn face. A state without one has no background.
    struct BackgroundObjects {
        Ref<DisplayObject> out;
        Ref<DisplayObject> over;
        Ref<DisplayObject> disabled;
        std::optional<bool> okToBitmap;
    };

    ZdButton();
    explicit ZdButton(const Options& options);

    /// The label as it was set.
    const QString& text() const { return _labelText; }
    void setText(const QString& text) override { setLabelText(text); }
    void setLabelText(const QString& text, bool updateDisplay = true);
    /// The label as it is shown, which may be shortened.
    QString getButtonText() const;
    void setFontSize(double size);
    /// A format for the whole label, in place of the colours of the states.
    const std::optional<TextFormat>& textAll() const { return _textAll; }
    void setTextAll(std::optional<TextFormat> format);

    /// A disabled button never fires, but still swallows presses.
    bool buttonEnabled() const { return _enabled; }
    void setButtonEnabled(bool enabled);
    virtual bool checked() const { return _checked; }
    virtual void setChecked(bool checked);
    State buttonState() const { return _state; }
    const Callback<void()>& onClick() const { return _onClick; }
    /// Also arms the button.
    void setOnClick(Callback<void()> onClick);
    bool callbackOnMouseUp() const { return _callbackOnMouseUp; }
    void setCallbackOnMouseUp(bool onRelease) { _callbackOnMouseUp = onRelease; }
    bool detectMouseOver() const { return _detectMouseOver; }
    void setDetectMouseOver(bool detect) { _detectMouseOver = detect; }
    void setRedrawOnClick(bool redraw) { _redrawOnClick = redraw; }
    /// False makes the button listen for itself, on a stage that has no router.
    bool useMouseInputControler() const { return _useRouter; }
    void setUseMouseInputControler(bool use);
    bool prevent() const override { return _prevent; }
    void setPrevent(bool prevent) { _prevent = prevent; }

    void setStyle(const ButtonStyle& style);
    void setStyleBackgroundObject(const BackgroundObjects& objects);
    /// The size of the corners' ellipse: the height of a square button makes a circle.
    void setRadius(double radius);
    void setLeftIsRound(bool round);
    void setRightIsRound(bool round);
    void setBorderVisible(bool visible);
    void setBorderColor(Rgb color);
    /// An unseen background still takes the pointer.
    bool backGroundVisible() const;
    void setBackGroundVisible(bool visible);

    /// Replaces the icon.
    void addIcon(const Ref<DisplayObject>& icon);
    void addIcon(const Ref<DisplayObject>& icon, const IconOptions& options);
    /// An empty picture removes it.
    void setRightImage(const Ref<DisplayObject>& image);
    /// True centres the right picture vertically and keeps it off the edge.
    bool positionRightImage() const { return _positionRightImage; }
    void setPositionRightImage(bool position);
    /// Centred pictures of which one shows at a time, at first the first.
    void setLeftImageArray(const std::vector<Ref<DisplayObject>>& images);
    int leftImageArrayCount() const { return int(_leftImages.size()); }
    int leftSelectedImage() const { return _leftSelectedImage; }
    /// An index outside the list hides them all.
    void setLeftSelectedImage(int index);
    void setIconIndex(int index) override { setLeftSelectedImage(index); }

    // These three take effect at the next layout.
    void setLabelY(double y) { _labelY = y; }
    void setPaddingRight(double padding) { _paddingRight = padding; }
    void setIconPaddingRight(double gap) { _iconGap = gap; }

    double buttonWidth() const { return _width; }
    double buttonHeight() const { return _height; }
    void setButtonWidth(double width);
    void resizeWidth(double width) { setButtonWidth(width); }
    double getButtonCenterX() const { return x() + width() / 2; }
    /// Lays the button out and draws it.
    virtual void updateDisplayState();

    void doOver() override;
    void doOut() override;
    void doDown() override;
    void doUp() override;
    void showOver();
    /// A disarmed button lets presses through to what lies beneath it.
    void activateListeners(bool state) override;
    /// Pictures and icons are removed, but not destroyed.
    void destroy() override;

protected:
    static constexpr double EDGE_GAP = 5;

    void onConstructed() override;
    virtual void reDraw(State state);
    virtual void drawBackground(Graphics& graphics, Rgb color);
    /// The click of an armed and enabled button.
    virtual void clicked();

    /// For what a subclass adds: centred vertically, a gap inside the right edge.
    void placeAtRightEdge(DisplayObject& object) const;
    bool isDestroyed() const { return !_background; }
    /// Empty until there is a label.
    Ref<TextField> labelField() const { return _label; }
    TextFormat& labelFormat() { return _format; }
    Ref<DisplayObject> leftImage() const { return _leftImage; }
    Ref<DisplayObject> rightImage() const { return _rightImage; }

private:
    void makeLabelField();
    void layOutLabel(double start, double room);
    void showLabelText(const QString& text);
    /// Whether the label wraps into more lines than the button is high.
    bool labelSpills() const;
    void shortenLabel(double room);
    void placeIcons();
    void showBackgroundObject();
    void restyle();
    void fire();
    void releasedOnItself(MouseEvent& event);
    void listenItself(bool state);
    Ref<DisplayObject> shownForm(const Ref<DisplayObject>& picture) const;

    Ref<Sprite> _background;
    Ref<TextField> _label;
    Ref<DisplayObject> _leftImage;
    Ref<DisplayObject> _rightImage;
    std::vector<Ref<DisplayObject>> _leftImages;
    Ref<DisplayObject> _icon;
    IconOptions _iconOptions;
    std::optional<BackgroundObjects> _backgroundObjects;
    Callback<void()> _onClick;

    QString _labelText;
    TextFormat _format;
    std::optional<TextFormat> _textAll;
    ButtonStyle _style;
    Rgb _borderColor = BaseStyles::colorBlack;
    double _width;
    double _height;
    double _labelY;
    double _autoSizePadding;
    double _radius = BaseStyles::cornerStyle4;
    double _paddingRight = 0;
    double _iconGap = 5;
    double _iconWidth = 0;
    int _leftSelectedImage = 0;
    State _state = State::Out;

    bool _autoSize;
    bool _multiLine;
    bool _wordWrap;
    bool _callbackOnMouseUp;
    bool _okToBitmap;
    bool _redrawOnClick;
    bool _detectMouseOver;
    bool _armed = false;
    bool _enabled = true;
    bool _checked = false;
    bool _prevent = true;
    bool _useRouter = true;
    bool _positionRightImage = false;
    bool _leftIsRound = true;
    bool _rightIsRound = true;
    bool _borderVisible = false;
};

} // namespace vistrel
