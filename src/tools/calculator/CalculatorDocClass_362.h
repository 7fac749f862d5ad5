#pragma once

#include "toolFramework/ToolAppBase.h"
#include "tools/calculator/CalculatorKeys.h"

#include <vector>

namespace vistrel {

class TextField;
class ZdButton;

/// A pocket calculator on the page: a display, ten digits, the decimal key, four operators, equals and clear. The
/// whole display state travels with the document.
class CalculatorDocClass_362 final : public ToolAppBase {
public:
    static constexpr double DISPLAY_SIZE = 30, SMALLEST_SIZE = 11;
    static constexpr double DISPLAY_WIDTH = 240, DISPLAY_HEIGHT = 30, TEXT_ROOM = 235;

    CalculatorDocClass_362();

    QString saveState() override;
    QRectF getFixedBounds() const override { return {0, 0, 306, 270}; }
    void destroy() override;

    Ref<TextField> display() const { return _display; }
    /// The key with that key text: a digit, ".", ":", "x", "-", "+", "=" or "C".
    Ref<ZdButton> key(const QString& key) const;

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void onButtonClick(const QString& key, bool isOperator);
    void updateDisplay();
    void showText(const QString& text);

    CalculatorKeys _keys;
    QString _divideSign = QStringLiteral(":");
    QString _dot = QStringLiteral(".");
    Ref<Sprite> _window;
    Ref<TextField> _display;
    std::vector<std::pair<QString, Ref<ZdButton>>> _buttons;
    bool _stateApplied = false;
};

} // namespace vistrel
