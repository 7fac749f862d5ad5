#pragma once

#include "tools/mab/IMABMode.h"
#include "tools/mab/models/MABSettings.h"
#include "tools/mab/rules/PlaceValue.h"

#include <vector>

namespace vistrel {

class MABDropContainer;
class MABInventoryView;
class MABViewController;
class ZdButton;
class ZdInputField;
class ZdLabelSizeColor;

/// The three practices, one engine. Laying a number and solving a sum are answered with blocks laid in the work
/// area; counting blocks shows a number as blocks and is answered in a digits field. Each exercise is checked with
/// the arrow, and after the last the controller shows the list, from which each can be looked at again here.
class MABModePractice : public IMABMode {
public:
    /// The settings' mode tells which practice it is.
    MABModePractice(MABViewController& controller, const MABSettings& settings, double width, double height);

    const MABSettings& settings() const { return _settings; }
    const Ref<MABDropContainer>& dropContainer() const { return _container; }
    void continueInit() override;
    bool dropBlock(const Ref<MABBlock>& block) override;
    void reset() override;
    void setResultData(const std::vector<MABFinishSumModel>& data, int currentId) override;
    void finishedSumLookback() override;
    /// Outside input: exercises that do not fit the settings are left out, as is a look-back past the list.
    void loadState(const QJsonObject& data) override;
    QJsonObject saveState() const override;
    void activateListeners(bool state) override;
    void destroy() override;

protected:
    static MABSettings withMode(MABSettings settings, unsigned mode)
    {
        settings.mode = mode;
        return settings;
    }

private:
    bool counting() const { return _settings.mode == 0; }
    bool sums() const { return _settings.mode == 2; }
    void makeExercises();
    void showNext();
    void placeTask(bool left);
    void updateCheck();
    void check();
    void showResult(int index);
    void toggleAnswer();
    /// What the user answered, as text; empty while there is no answer.
    QString answer() const;

    MABViewController& _controller;
    MABSettings _settings;
    double _width;
    Ref<Sprite> _bar = addChild(make<Sprite>());
    Ref<ZdLabelSizeColor> _task, _number, _resultLabel, _verdict;
    Ref<ZdButton> _check, _previous, _showAnswer;
    Ref<ZdInputField> _digits;
    double _digitsWidth = 0;
    Ref<MABInventoryView> _inventory;
    Ref<MABDropContainer> _container;
    /// Still to do, the current one first. Sums use both lists; the others only the numbers.
    std::vector<int> _numbers;
    std::vector<PlaceValue::Sum> _sums;
    std::vector<MABFinishSumModel> _finishData;
    std::vector<MABFinishSumModel> _lookback;
    int _resultId = -1;
    bool _resultMode = false;
    bool _showingRight = false;
    bool _active = true;
};

/// Count blocks: a number is laid out as blocks, and the class types how much it is.
class MABModeCount final : public MABModePractice {
public:
    MABModeCount(MABViewController& controller, const MABSettings& settings, double width, double height)
        : MABModePractice(controller, withMode(settings, 0), width, height)
    {}
};

/// Lay a number: the number is shown, and the class lays it with blocks.
class MABModeAddBlocks final : public MABModePractice {
public:
    MABModeAddBlocks(MABViewController& controller, const MABSettings& settings, double width, double height)
        : MABModePractice(controller, withMode(settings, 1), width, height)
    {}
};

/// Solve a sum: "a + b =" or "a - b =" is shown, and the class lays the answer with blocks.
class MABModeSum final : public MABModePractice {
public:
    MABModeSum(MABViewController& controller, const MABSettings& settings, double width, double height)
        : MABModePractice(controller, withMode(settings, 2), width, height)
    {}
};

} // namespace vistrel
