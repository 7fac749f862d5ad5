#pragma once

#include "toolFramework/ToolAppBase.h"
#include "tools/getallen/NumberLine.h"

namespace vistrel {

class Shape;
class ZdButton;

/// An empty number line for the teacher to write on. Arrow buttons give it more or fewer columns and steps.
class GetallenlijnDocClass_371 final : public ToolAppBase {
public:
    GetallenlijnDocClass_371();

    QString saveState() override;
    void destroy() override;
    QRectF getFixedBounds() const override { return {0, 0, 850, 200}; }

    const NumberLine& line() const { return _line; }
    const Ref<Shape>& bar() const { return _bar; }
    /// Fewer and more columns, then fewer and more steps.
    const std::array<Ref<ZdButton>, 4>& buttons() const { return _buttons; }

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void change(int columns, int steps);
    void draw();

    NumberLine _line;
    QJsonObject _loaded;
    Ref<Shape> _bar;
    std::array<Ref<ZdButton>, 4> _buttons;
    bool _stateApplied = false;
};

} // namespace vistrel
