#pragma once

#include "toolFramework/subtool/TransformToolControl.h"

namespace vistrel::subtool {

/// A button above the framed object, which turns with it. Add it with TransformTool::addControl().
class CustomButtonControl : public TransformToolControl {
public:
    /// The next-frame and delete controls act only on the children of a container with this name.
    static constexpr auto MAP_NAME = "map";

    void controlInit() override;

protected:
    /// The button stands `distance` from the middle of the top edge, `degrees` clockwise of the object's up.
    CustomButtonControl(const Ref<DisplayObject>& button, double distance, double degrees);

    virtual void pressed() {}
    bool isCurrent() const;
    /// The framed object if it lies on the map.
    Ref<DisplayObject> targetOnMap() const;

private:
    void place();
    void controlDown();

    Ref<DisplayObject> _button;
    double _distance, _degrees;
};

/// The handle that turns the object.
class CustomRotationControl final : public CustomButtonControl {
public:
    explicit CustomRotationControl(const Ref<DisplayObject>& button) : CustomButtonControl(button, 35, 0) {}
    void controlInit() override;

private:
    void turn(Event& event);
};

/// Steps a clip to its next picture, and from the last to the first.
class CustomNextFrameControl final : public CustomButtonControl {
public:
    explicit CustomNextFrameControl(const Ref<DisplayObject>& button) : CustomButtonControl(button, 45, 45) {}
    void controlInit() override;

private:
    void pressed() override;
};

/// Takes the object off the map.
class CustomDeleteControl final : public CustomButtonControl {
public:
    explicit CustomDeleteControl(const Ref<DisplayObject>& button) : CustomButtonControl(button, 45, -45) {}

private:
    void pressed() override;
};

} // namespace vistrel::subtool
