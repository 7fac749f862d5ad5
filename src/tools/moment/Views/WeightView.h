#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

class MomentDocClass_476;
class MouseEvent;
class PointerDrag;
class TouchEvent;
class ZdLabelSizeColor;

namespace moment {

/// One weight of 1, 2 or 5, hanging by its hook at its origin. A weight of the table only draws new ones; the
/// others are dragged by the mouse or by any finger, and hang on a knob or under another weight.
class WeightView final : public Sprite {
public:
    /// The pointer that drags: the mouse, or a touch point by its id.
    static constexpr int MOUSE = -1;
    static constexpr double OVERLAP = 9;
    static constexpr double CLICK_MARGIN = 5;

    /// A weight of the table gets `onTablePress`, with its mass, the pointer and where it pressed.
    WeightView(int mass, const Ref<MomentDocClass_476>& tool, const QString& postfix, bool canBeMoved,
               Callback<void(int, int, QPointF)> onTablePress = {});

    int mass() const { return _mass; }
    int totalMass() const;
    Ref<WeightView> findLowestWeight();
    /// The height of its own picture, from the hook down.
    double completeHeight() const { return _pictureHeight; }
    /// Its bounds with the height cut to its own picture.
    QRectF pictureBounds(const Ref<const DisplayObject>& space) const;

    /// Hangs the weight below this one, when nothing hangs there yet.
    void addWeight(const Ref<WeightView>& weight);
    /// Sets the knob and places of this weight and of every one below it.
    void setPlace(int knob, int indexOnKnob);
    /// Masses from this weight down.
    void saveState(std::vector<int>& list) const;

    void showWeightLabel();
    void hideWeightLabel();
    bool labelShown() const { return bool(_label); }
    QString weightpostfix() const { return _postfix; }
    void setWeightpostfix(const QString& postfix);

    int knob = -1;
    int indexOnKnob = 0;
    Ref<WeightView> childWeight;
    bool canBeMoved = true;
    bool canBeClicked = true;
    bool canShowInfo = true;

    /// Continues a press that began on a weight of the table.
    void dragFrom(int pointer, QPointF stagePoint, QPointF grip);
    bool dragging() const { return _dragId.has_value(); }
    void activateListeners(bool state);
    void destroy() override;

private:
    void mouseDown(MouseEvent& event);
    void touchBegin(TouchEvent& event);
    void press(int pointer, QPointF stagePoint, QPointF grip);
    void mouseMoved();
    void touchMoved(TouchEvent& event);
    void touchEnded(TouchEvent& event);
    void onMove(QPointF stagePoint);
    void onUp();
    void stopFollowing();
    void liftOff();

    int _mass;
    Weak<MomentDocClass_476> _tool;
    QString _postfix;
    Callback<void(int, int, QPointF)> _onTablePress;
    Ref<Sprite> _picture;
    double _pictureHeight = 0;
    Ref<ZdLabelSizeColor> _label;
    Ref<PointerDrag> _mouseDrag;
    std::optional<int> _dragId;
    QPointF _onDownPosition;
    QPointF _offset;
    bool _isDragging = false;
    bool _listening = false;
};

} // namespace moment
} // namespace vistrel
