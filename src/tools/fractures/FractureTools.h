#pragma once

#include "toolFramework/ToolAppBase.h"

#include <array>

namespace vistrel {

class XRow;
class ZdButton;
class ZdFracture;

/// The pictures a fraction can be shown as.
enum class FractureModel { Bar, Rod, Cylinder, Circle, Pizza, Bread };

/// One fraction model on the page, set with its own minus and plus buttons: a bar, a rod, a cylinder, a circle, a
/// pizza or a loaf.
class FractureTool final : public ToolAppBase {
public:
    /// How a tool writes its fraction: as two members, as its own small XML text, or as a versioned widget state.
    enum class Form { Members, Xml, Versioned };
    struct Variant {
        int id;
        FractureModel model;
        QSizeF size;
        Form form;
        /// The page frame follows what the widget draws, not the size.
        bool measured;
        /// The largest count taken from a stored state; a count beyond it, or not whole, is passed over.
        int mostStored = 0;
    };
    static const std::array<Variant, 6> VARIANTS;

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

/// One to four fraction models one above the other, to compare fractions; the menu shows one more or one fewer.
class FractureSetTool final : public ToolAppBase {
public:
    static constexpr int BARS = 4;

    /// How a tool writes its four fractions and how many show.
    enum class Form { NamedBars, Named, Visibility };
    struct Variant {
        int id;
        FractureModel model;
        Form form;
        /// The heights of four shown models, and their scale.
        std::array<double, BARS> fourOffsets;
        double fourScale;
        /// The largest count taken from a stored state; a count beyond it, or not whole, is passed over.
        int mostStored = 0;
    };
    static const std::array<Variant, 3> VARIANTS;

    explicit FractureSetTool(Variant variant);

    QString saveState() override;
    void destroy() override;

    const std::array<Ref<ZdFracture>, BARS>& bars() const { return _bars; }
    int fracturesVisible() const { return _visible; }

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void showBars(int count);
    void loadBars(const QJsonObject& data);

    Variant _variant;
    std::array<Ref<ZdFracture>, BARS> _bars;
    Ref<XRow> _row;
    Ref<ZdButton> _plus;
    Ref<ZdButton> _minus;
    int _visible = 2;
    bool _stateApplied = false;
};

} // namespace vistrel
