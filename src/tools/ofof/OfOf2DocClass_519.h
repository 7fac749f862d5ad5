/*
 * Declares the tool that runs one either-or spelling round and owns everything the round needs.
 * The rules live in a Series held by value: it decides which position comes next and when the
 * round is done, while this class keeps the counts, the answers and the views. Series hands out
 * positions as optional numbers, and showPosition() takes the same type. The public getters only
 * read state; the steps that change it are private or come in through the ToolAppBase overrides.
 */
#pragma once

#include "platform/time/EventLoop.h"
#include "toolFramework/ToolAppBase.h"
#include "tools/ofof/rules/OfOfSeries.h"

#include <QJsonObject>

namespace vistrel {

class MovieClip;
class ResultRow;
class SamplePlayer;
class TextField;
class XRow;
class YColumn;
class ZdButton;
class ZdCheckbox;
class ZdFlyoutArea;
class ZdProgressPractice;
class ZdScrollWindow;
class itemContainer;

/// Either-or spelling: a picture with its word, a gap in the word, and two big buttons with the two spellings that
/// could fill it. A right choice fills the word and moves the bar; a wrong one comes back later in the series. The
/// finish shows the counts, and a list shows every answer given.
class OfOf2DocClass_519 final : public ToolAppBase {
public:
    /// The amounts of a series that the settings offer, the last for all.
    static constexpr std::array<int, 5> AMOUNTS{10, 20, 40, 50, ofof::Series::MAX_ITEMS};

    OfOf2DocClass_519();

    QString saveState() override;
    void activateListeners(bool state) override;
    void destroy() override;

    // A reference to the live series, not a copy: it changes as the round goes on and is valid
    // only as long as this tool.
    const ofof::Series& series() const { return _series; }
    int goodCount() const { return _goedCount; }
    int wrongCount() const { return _foutCount; }
    int statusClick() const { return _statusClick; }
    bool finished() const { return _finished; }
    Ref<itemContainer> itemView() const { return _item; }
    // Only 1 gives the first button; every other number, 0 and 3 included, gives the second
    // without a range check.
    Ref<ZdButton> optionButton(int option) const { return option == 1 ? _optionA : _optionB; }
    Ref<ZdProgressPractice> progressBar() const { return _progress; }
    const std::vector<std::pair<QString, QString>>& storedList() const { return _storedList; }
    bool stepPending() const { return _pendingStep != 0; }

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void buildViews();
    void buildMenu();
    void buildFlyout();
    Ref<ZdButton> makeOption(int option);
    // Inside the body the parameter hides the method closeFlyout(), so a call to that method there
    // needs "this->".
    void next(bool closeFlyout = true);
    void previous(bool closeFlyout = true);
    // Empty is what Series::next() and previous() return when the series is done or holds nothing
    // showable.
    void showPosition(std::optional<int> position);
    void setData(const ofof::Item& item);
    void showEmpty();
    void clickOptie(int option);
    void checkAllCorrect();
    void showFinish();
    void showResult();
    void opnieuwClicked();
    void refresh();
    void setTotal(int amount);
    void selectOption();
    void checkAll();
    void showScore();
    void showFlyout();
    void closeFlyout();
    void cancelStep();
    void writeScore();
    void setOptionsOpen(bool open);
    void setArrowsEnabled(bool enabled);
    void colourOption(const Ref<ZdButton>& button, std::optional<Rgb> colour);
    void loadTool(const QJsonObject& state);
    bool knownPicture(const QString& name) const;
    // Has the form that Series::setCategories() takes: the index is the category number, and a
    // category past the end counts as off.
    std::vector<bool> categoryFlags() const;

    // Starts without items: total() is 0, done() is false and next() returns nothing.
    ofof::Series _series;
    QStringList _categoryNames;
    // Series keeps a limit of its own with the same start value of 400. Changing this field alone
    // leaves the series as it was; it needs setLimit() and then a recount.
    int _totalLimit = ofof::Series::MAX_ITEMS;
    int _goedCount = 0;
    int _foutCount = 0;
    int _statusClick = 0;
    bool _finished = false;
    bool _built = false;
    bool _listening = false;
    std::vector<std::pair<QString, QString>> _storedList;
    std::vector<bool> _storedRight;
    // Zero means that no call is waiting, which is what stepPending() tests.
    EventLoop::CallId _pendingStep = 0;
    QJsonObject _loadedStatsData;

    Ref<SamplePlayer> _sounds;
    Ref<Sprite> _playView;
    Ref<Sprite> _playArea;
    Ref<itemContainer> _item;
    Ref<ZdButton> _previous;
    Ref<ZdButton> _next;
    Ref<ZdButton> _optionA;
    Ref<ZdButton> _optionB;
    Ref<ZdProgressPractice> _progress;
    Ref<Sprite> _resultView;
    Ref<Sprite> _resultPanel;
    Ref<ZdScrollWindow> _resultWindow;
    Ref<ZdButton> _resultButton;

    Ref<XRow> _menuRow;
    Ref<ZdButton> _opnieuw;
    Ref<TextField> _goodLabel;
    Ref<TextField> _wrongLabel;
    Ref<MovieClip> _muteToggle;
    Ref<ZdButton> _settingsButton;
    Ref<ZdFlyoutArea> _flyout;
    Ref<ZdCheckbox> _checkboxAll;
    std::vector<Ref<ZdCheckbox>> _checkboxOptionList;
    Ref<ZdCheckbox> _checkboxScore;
    // Sized from AMOUNTS, so an amount added there makes room for its checkbox here.
    std::array<Ref<ZdCheckbox>, AMOUNTS.size()> _amountBoxes;
};

} // namespace vistrel
