#pragma once

#include "board/taviro/_interfaces/ITaviroScreens.h"
#include "core/interfaces/lifecycle/IContainsLanguage.h"
#include "core/interfaces/lifecycle/IResettable.h"
#include "platform/display/Sprite.h"
#include "platform/time/Clock.h"
#include "toolFramework/taviro/ITaviroMenuContent.h"
#include "toolFramework/taviro/vote/QuizTypes.h"
#include "toolFramework/taviro/vote/VoteAnswer.h"

namespace vistrel {

struct AlertPair;

class ITaviroMenu;
class ITaviroVistrelLogic;
class TaviroMenuBarModel;
class TaviroVistrelQuizMasterResults;
class TaviroVistrelVoteMasterLogic;
class TaviroVistrelVoteMenu;
class Vistrel;
class ZdLabelSizeColor;

/// The teacher's vote window in the classroom bar: the vote's actions, then a title with the answers received out of
/// the pupils there are, then the results as they come in. It ties the vote logic to the menu and the results. At
/// logout it closes and forgets the answers, so that the next user of the board sees nothing of this class.
class TaviroVistrelVoteMasterUI final : public Sprite,
                                        public ITaviroMenuContent,
                                        public ITaviroVote,
                                        public IContainsLanguage,
                                        public IResettable {
public:
    static constexpr double COLLAPSED_HEIGHT = 108, GAP = 5;
    static constexpr Duration SAVED_NOTICE = 2s;

    TaviroVistrelVoteMasterUI(const Ref<TaviroVistrelVoteMasterLogic>& logic, Vistrel& mainApp,
                              ITaviroVistrelLogic& teacher);

    void openWindow() override;
    void setupWidgets();
    void startVote(int voteTypeIndex, const QString& quizType = {}, const QString& quizTypeData = {},
                   const std::vector<QuizColor>& colors = {});
    void resendVote();
    void stopVoting();
    void saveResults();
    void resetLanguage() override;
    void reset() override;
    void activateListeners(bool) override {}
    /// The window lives for the whole run.
    void destroy() override {}

    bool windowOpen() const { return _open; }
    QString resultsTitle() const;
    const Ref<TaviroVistrelVoteMenu>& voteMenu() const { return _menu; }
    const Ref<TaviroVistrelQuizMasterResults>& results() const { return _results; }
    const Ref<TaviroVistrelVoteMasterLogic>& logic() const { return _logic; }
    const Ref<TaviroMenuBarModel>& barModel() const { return _model; }

private:
    void dataReceived(const std::vector<VoteAnswer>& answers);
    void clientCountUpdated(int count);
    void votingChanged(bool voting);
    void writeTitle();
    void applyBarModel(bool animate);
    void onResize();
    void closeAccepted();
    Ref<ITaviroMenu> bar() const;

    Ref<TaviroVistrelVoteMasterLogic> _logic;
    Vistrel& _mainApp;
    Weak<ITaviroVistrelLogic> _teacher;
    Ref<TaviroVistrelQuizMasterResults> _results;
    Ref<Sprite> _holder;
    Ref<ZdLabelSizeColor> _title;
    Ref<TaviroVistrelVoteMenu> _menu;
    Ref<TaviroMenuBarModel> _model;
    /// The notice of the last save, which a save that follows it replaces.
    Weak<AlertPair> _savedNotice;
    int _pupils = 0;
    bool _open = false;
};

} // namespace vistrel
