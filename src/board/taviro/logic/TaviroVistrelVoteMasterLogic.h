#pragma once

#include "platform/object/Callback.h"
#include "toolFramework/taviro/ITaviroTool.h"
#include "toolFramework/taviro/vote/VoteAnswer.h"

#include <QJsonObject>
#include <QSizeF>

#include <map>
#include <optional>
#include <vector>

namespace vistrel {

class IPluginInterface;
class ITaviroToolsBridge;
class Page;
class Vistrel;

/// The teacher's side of a vote: it puts one kind of question to every pupil's device, keeps the last answer of
/// each pupil while the vote runs, and places the results on the page as a saved vote. A pupil who joins during a
/// vote gets it on joining. It takes part in the classroom group as the tool "voteApp".
///
/// Answers are outside input: one that is not a whole number within the vote's answers is dropped. An answer taken
/// stays, also when the pupil's link goes or she leaves the group; the pupil count is that of the pupil list, which
/// keeps a pupil whose link has gone.
class TaviroVistrelVoteMasterLogic final : public ITaviroTool {
public:
    /// Further placements on one page move down by this much each, until they would pass the limit.
    static constexpr double PLACEMENT_STEP = 32, PLACEMENT_LIMIT = 400;
    /// Where a saved vote goes from the middle of the work area.
    static constexpr QPointF PLACEMENT_SHIFT{-100, -200};
    /// The saved vote shows only its dated button until it is opened. It is centred by that size, since the tool
    /// has not loaded yet when it is placed.
    static constexpr QSizeF SAVED_VOTE_SIZE{280, 27};
    static constexpr int SAVED_VOTE_TOOL = 524;

    /// Without `plugins` results are not placed.
    TaviroVistrelVoteMasterLogic(Vistrel& mainApp, const Ref<IPluginInterface>& plugins,
                                 const Ref<ITaviroToolsBridge>& bridge);

    /// A vote of the kind at `voteTypeIndex` (0 to 3), or for -1 of `quizType` with `quizTypeData`.
    void onStartVote(int voteTypeIndex, const QString& quizType = {}, const QString& quizTypeData = {});
    /// Sends the last vote again, to everybody or to `users`; nothing before the first vote. Sent to everybody with
    /// a new tool state, it also takes answers again.
    void resendLastVote(const std::vector<Ref<TaviroUserModel>>& users = {}, bool newToolState = true);
    /// Ends the vote: later answers are not taken.
    void onStopVote();
    /// The vote's window closed: a pupil who joins later waits for the next vote rather than being shown this one.
    void withdrawVote() { _withdrawn = true; }
    void clear();
    void sendMessage(QJsonObject message, const std::vector<Ref<TaviroUserModel>>& users = {});
    /// Places the results, as the results widget saves them, on the current page as a saved vote.
    void onPostResultsToStage(const QJsonObject& results);
    /// The object element of a saved vote holding these results, at the default place.
    static QString savedVoteElement(const QJsonObject& results);

    void setData(const std::vector<VoteAnswer>& answers);
    std::vector<VoteAnswer> answers() const;
    bool voting() const { return _voting; }
    const QString& toolStateId() const { return _toolStateId; }
    /// The offset down of the last placement.
    double lastPlacementOffset() const { return _lastOffset; }

    Callback<void(const std::vector<VoteAnswer>& answers)> onDataReceived;
    Callback<void(int count)> onClientCountUpdated;
    Callback<void(bool voting)> onVotingChanged;

    Ref<TaviroToolModel> taviroToolModel() const override { return _model; }
    void onTaviroChanged() override;
    void onTaviroMessage(const TaviroMessageModel& message) override;
    void onTaviroMemberUpdated(const Ref<TaviroUserModel>& user) override;

private:
    void votingChanged(bool voting);
    int pupilCount() const;
    double nextOffset();

    Vistrel& _mainApp;
    Weak<IPluginInterface> _plugins;
    Weak<ITaviroToolsBridge> _bridge;
    Ref<TaviroToolModel> _model;
    std::map<QString, VoteAnswer> _answers;
    /// How many answers the vote that runs offers.
    int _answerSlots = 0;
    std::optional<QJsonObject> _lastVote;
    QString _toolStateId;
    bool _voting = false;
    bool _withdrawn = false;
    /// How many results were placed on each page after its first. Keyed by the page itself, so that a page of another
    /// lesson, or one that has moved, does not go on with a count of the page that stood at its number.
    std::map<Weak<Page>, int> _placementsOnPage;
    double _lastOffset = 0;
};

} // namespace vistrel
