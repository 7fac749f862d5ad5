#pragma once

#include "toolFramework/ToolAppBase.h"

#include <array>

namespace vistrel {

class XRow;
class ZdButton;
class ZdFracture;

/// One fraction model on the page, set with its own minus and plus buttons: a bar, a cylinder or a loaf.
class FractureTool final : public ToolAppBase {
public:
    enum class Model { Bar, Cylinder, Bread };
    struct Variant {
        int id;
        Model model;
        QSizeF size;
    };
    static const std::array<Variant, 3> VARIANTS;

    explicit FractureTool(Variant variant);

    QString saveState() override;
    QRectF getFixedBounds() const override { return {{0, 0}, _variant.size}; }
    void destroy() override;

    Ref<ZdFracture> fracture() const { return _fracture; }

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;

    Variant _variant;
    Ref<ZdFracture> _fracture;
    bool _stateApplied = false;
};

/// One to four fraction bars one above the other, to compare fractions; the menu shows one bar more or one fewer.
class FractureBarsDocClass_423 final : public ToolAppBase {
public:
    static constexpr int BARS = 4;

    FractureBarsDocClass_423();

    QString saveState() override;
    void destroy() override;

    const std::array<Ref<ZdFracture>, BARS>& bars() const { return _bars; }
    int fracturesVisible() const { return _visible; }

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void showBars(int count);

    std::array<Ref<ZdFracture>, BARS> _bars;
    Ref<XRow> _row;
    Ref<ZdButton> _plus;
    Ref<ZdButton> _minus;
    int _visible = 2;
    bool _stateApplied = false;
};

} // namespace vistrel
