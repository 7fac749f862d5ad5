#pragma once

#include "toolFramework/ToolAppBase.h"

#include <array>

namespace vistrel {

class Stoplicht;
class XRow;
class ZdButton;

/// One or two traffic lights whose lamps the teacher lights by pressing them. Nothing changes by itself. The number of
/// lights and the colour of each are saved.
class VerkeerslichtenDocClass_295 final : public ToolAppBase {
public:
    VerkeerslichtenDocClass_295();

    QRectF getFixedBounds() const override { return {0, 0, 435, 535}; }
    QString saveState() override;
    void destroy() override;

    /// One light, or two for any other number.
    void showLights(int count);
    int lightCount() const { return _lightCount; }
    /// Light 0 or 1; empty when that light is not shown.
    Ref<Stoplicht> light(int index) const;
    const Ref<ZdButton>& oneButton() const { return _oneButton; }
    const Ref<ZdButton>& twoButton() const { return _twoButton; }

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void bindLights();

    int _lightCount = 2;
    Ref<MovieClip> _content;
    std::array<Ref<Stoplicht>, 2> _lights;
    Ref<XRow> _row;
    Ref<ZdButton> _oneButton;
    Ref<ZdButton> _twoButton;
};

} // namespace vistrel
