#pragma once

#include "platform/object/Callback.h"
#include "platform/object/Object.h"

#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

namespace vistrel {

class DisplayObject;
class FocusEvent;
class IIconsIntFace;
class MouseEvent;
class ScreenKeyboard;
class Sprite;
class Stage;
class TextField;
struct StageScaleEvent;

/// Offers the on-screen keyboard to every input field of a stage: first as an icon beside the focused field and, once
/// the user has opened it, at once, until its close button is used.
class VirtualKeyboardManager final : public virtual Object {
public:
    VirtualKeyboardManager(const Ref<Stage>& stage, const QString& locale, QString mediaQueryUrl,
                           const QString& keyboardCode = {});

    /// Where the board shows what lies on its pages, between its bars; none for what lies elsewhere. A field that a
    /// page holds beyond that, as the last of a long row of cards, is out of view under the bars.
    static inline Callback<std::optional<QRectF>(const Ref<const DisplayObject>&)> boardView;

    bool autoOpen() const { return _autoOpen; }
    /// Keyboard and icon take this scale, but at least 1. An open keyboard is centred.
    void stageScaled(double stageScale);
    /// Replaces the keyboard by a hidden one with the layouts of that locale.
    void reload(const QString& locale, const QString& keyboardCode = {});
    void destroy() override;

private:
    void createKeyboard(const QString& locale, const QString& keyboardCode);
    void focusArrived(FocusEvent& event);
    void keyboardFailed();
    void placeIconAgain();
    void focusLeft(FocusEvent& event);
    void dropWhatIsOutOfSight();
    bool inSight(const Ref<DisplayObject>& object) const;
    void keepFocus(FocusEvent& event);
    void pressed(MouseEvent& event);
    void awaitRelease();
    void released(MouseEvent& event);
    void menusScaled(StageScaleEvent& event);
    void showIcon();
    /// Each frame while the icon shows: it moves with its field, as when a column scrolls, and goes when the field goes
    /// out of sight or something that opened since, such as a window, lies where the icon stands.
    void followField();
    bool coveredSince(const Ref<DisplayObject>& field) const;
    /// What the masks and scroll rectangles of the columns that hold the field leave open of the stage.
    QRectF windowOf(const Ref<DisplayObject>& field) const;
    static bool holdsOtherText(const Ref<DisplayObject>& holder, const Ref<DisplayObject>& field);
    struct Obstacle {
        QRectF area;
        bool text = false;
        /// It belongs to the dialog or flyout that holds the field, or there is none.
        bool ownWindow = true;
        /// Another field's box, with room round its text.
        bool input = false;
        /// Text that is no field's, as a field's label, which is as much a part of its form as a box.
        bool label = false;
        /// A picture that the icon keeps clear of, as it does of a control; the keyboard may cover it.
        bool picture = false;
        /// A drawing, such as a table's frame or the line to a card, of which only its lines count, where they pass:
        /// the area holds them all. The icon keeps clear of them where it can; the keyboard may cover them.
        Ref<DisplayObject> lines;

        bool meets(const QRectF& icon) const;
    };
    /// The controls and texts that lie on the stage besides keyboard, icon and field, and the drawings whose lines
    /// pass `linesNear`.
    std::vector<Obstacle> obstaclesAround(const Ref<DisplayObject>& field,
                                          const std::optional<QRectF>& linesNear = {}) const;
    void drawIcon(bool hovered);
    void openKeyboard();
    void placeKeyboard(const Ref<DisplayObject>& keptClear);

    Weak<Stage> _stage;
    QString _mediaQueryUrl;
    Ref<IIconsIntFace> _icons;
    Ref<ScreenKeyboard> _keyboard;
    Ref<Sprite> _icon;
    /// The field that the icon points at.
    Weak<TextField> _field;
    /// Where the field lay on the stage when its icon was placed.
    QRectF _fieldBounds;
    /// The way the icon's arrow points, at the field.
    enum class Arrow { Up, Down, Left, Right } _arrow = Arrow::Up;
    bool _autoOpen = false;
    /// The focused field lies where its column has scrolled it out of view: its icon shows when it comes back.
    bool _outOfView = false;
};

} // namespace vistrel
