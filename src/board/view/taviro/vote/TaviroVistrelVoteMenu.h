#pragma once

#include "core/interfaces/lifecycle/IContainsLanguage.h"
#include "platform/display/Sprite.h"
#include "toolFramework/taviro/vote/QuizTypes.h"

namespace vistrel {

class ITaviroMenu;
class TaviroVistrelVoteMasterUI;
class Vistrel;
class ZdButton;
class ZdFlyoutArea;
class ZdList;

/// The actions at the top of the vote window: start or stop voting, with a flyout of kinds of vote and two further
/// flyouts for the letters of a multiple choice and the answer colours; show or hide the results; ask again; save
/// the results to the page. The letters and colours chosen stay chosen for the next vote.
class TaviroVistrelVoteMenu final : public Sprite {
public:
    static constexpr double WIDTH = 205, GAP = 5;
    static constexpr double LETTER_SIZE = 40, SWATCH_SIZE = 40;

    TaviroVistrelVoteMenu(TaviroVistrelVoteMasterUI& screen, Vistrel& mainApp, const Ref<ITaviroMenu>& bar);

    /// Voting shows the stop action, idle the start action with its flyout.
    void onVoteStateChanged(bool voting);
    /// The bar changes size: the kinds and the letters close; the colours may stay.
    void onResize();
    /// The results arrow points down again.
    void clear();
    void close();
    void resetLanguage();
    void setBar(const Ref<ITaviroMenu>& bar) { _bar = bar; }

    bool voting() const { return _voting; }
    const Ref<ZdButton>& startButton() const { return _start; }
    const Ref<ZdButton>& resultsButton() const { return _results; }
    const Ref<ZdButton>& againButton() const { return _again; }
    const Ref<ZdButton>& saveButton() const { return _save; }
    /// Whether the results arrow points up.
    bool arrowUp() const;
    const Ref<ZdFlyoutArea>& typeFlyout() const { return _typeFlyout; }
    /// Empty until first opened.
    const Ref<ZdFlyoutArea>& letterFlyout() const { return _letterFlyout; }
    const Ref<ZdFlyoutArea>& colorFlyout() const { return _colorFlyout; }
    const std::vector<Ref<ZdButton>>& typeButtons() const { return _typeButtons; }
    const std::vector<Ref<ZdButton>>& letterButtons() const { return _letters; }
    const Ref<ZdList>& colorList() const { return _colorList; }
    const Ref<ZdButton>& letterReady() const { return _letterReady; }
    const Ref<ZdButton>& colorReady() const { return _colorReady; }

    void destroy() override;

private:
    void startClicked();
    void resultsClicked();
    void setArrow(bool up);
    void buildTypeButtons();
    void typeChosen(int index);
    void toggleLetters();
    void toggleColors();
    void buildLetters();
    void buildColors();
    void lettersReady();
    void colorsReady();
    void closeTypeFlyout();
    void placeTypeFlyout();
    /// After the window changed size, the open flyouts move with the buttons they belong to.
    void stageResized();
    void followButtons();
    Ref<ZdFlyoutArea> innerFlyout(const Ref<Sprite>& content);
    void openBeside(const Ref<ZdFlyoutArea>& flyout, const Ref<ZdButton>& anchor);

    TaviroVistrelVoteMasterUI& _screen;
    Vistrel& _mainApp;
    Weak<ITaviroMenu> _bar;
    bool _voting = false;

    Ref<ZdButton> _start, _results, _again, _save;
    Ref<Sprite> _arrowDown, _arrowUp;
    Ref<Sprite> _typeContent = make<Sprite>();
    Ref<ZdFlyoutArea> _typeFlyout;
    std::vector<Ref<ZdButton>> _typeButtons;
    Ref<ZdFlyoutArea> _letterFlyout, _colorFlyout;
    std::vector<Ref<ZdButton>> _letters;
    Ref<ZdList> _colorList;
    Ref<ZdButton> _letterReady, _colorReady;
};

} // namespace vistrel
