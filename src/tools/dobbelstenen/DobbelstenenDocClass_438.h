#pragma once

#include "toolFramework/ToolAppBase.h"
#include "tools/dobbelstenen/DiceRules.h"

#include <array>

namespace vistrel {

class DisplayCube;
class Shape;
class ZdButton;
class ZdFlyoutArea;

/// A tray of one to five dice that tumble, slide, bounce off the walls and off each other, and come to rest on a
/// random face. The number of dice and their colours are chosen in two flyouts; the last throw is saved and thrown
/// again when the page reopens.
class DobbelstenenDocClass_438 final : public ToolAppBase {
public:
    enum class ColorMode { Red, Blue, BlueRed };
    static constexpr int BLUE = 1, RED = 2;

    DobbelstenenDocClass_438();

    QString saveState() override;
    void destroy() override;
    QRectF getFixedBounds() const override { return {0, 0, 450, 295}; }

    /// Throws the dice shown, to new faces.
    void rollenClicked() { roll(false); }
    void setDiceCount(int count);
    void setColor(ColorMode mode);

    /// The dice by number, and their numbers as they are stacked, bottom first.
    const std::array<Ref<DisplayCube>, DiceRules::MAX_DICE>& dice() const { return _dice; }
    std::vector<int> stackingOrder() const;
    int shownCount() const;
    bool moving() const { return _moving; }
    int lastResult(int die) const { return _lastRandomNumber.at(std::size_t(die)); }
    int color(int die) const { return _colors.at(std::size_t(die)); }
    const Ref<ZdButton>& rollButton() const { return _rollButton; }
    const Ref<ZdButton>& countButton() const { return _countButton; }
    const Ref<ZdButton>& colorButton() const { return _colorButton; }
    const Ref<ZdFlyoutArea>& countFlyout() const { return _countFlyout; }
    const Ref<ZdFlyoutArea>& colorFlyout() const { return _colorFlyout; }
    const std::vector<Ref<ZdButton>>& countChoices() const { return _countChoices; }
    const std::vector<Ref<ZdButton>>& colorChoices() const { return _colorChoices; }

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void startWithoutState() override;
    void buildMenu();
    Ref<ZdFlyoutArea> makeFlyout(const Ref<ZdButton>& anchor, std::vector<Ref<ZdButton>>& choices,
                                 const std::vector<std::pair<QString, Callback<void()>>>& items, double width);
    Ref<DisplayCube> makeDie(int number);
    void roll(bool restore);
    void tumble(int number, int result);
    void onFrame();
    void stopMotion();
    void closeFlyouts();
    void colorDice();
    void paint(int die, int color);

    Ref<Shape> _tray;
    Ref<Shape> _trayInside;
    Ref<Sprite> _diceHolder;
    std::array<Ref<DisplayCube>, DiceRules::MAX_DICE> _dice;
    std::array<int, DiceRules::MAX_DICE> _lastRandomNumber{-1, -1, -1, -1, -1};
    std::array<int, DiceRules::MAX_DICE> _colors{RED, RED, RED, RED, RED};
    ColorMode _colorMode = ColorMode::Red;
    Ref<ZdButton> _rollButton;
    Ref<ZdButton> _countButton;
    Ref<ZdButton> _colorButton;
    Ref<ZdFlyoutArea> _countFlyout;
    Ref<ZdFlyoutArea> _colorFlyout;
    std::vector<Ref<ZdButton>> _countChoices;
    std::vector<Ref<ZdButton>> _colorChoices;
    bool _moving = false;
    bool _thrown = false;
    bool _stateApplied = false;
};

} // namespace vistrel
