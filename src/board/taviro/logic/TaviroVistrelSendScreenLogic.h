#pragma once

#include "board/taviro/_interfaces/ITaviroSendScreenView.h"
#include "platform/object/Callback.h"
#include "toolFramework/taviro/ITaviroTool.h"

#include <QJsonObject>

#include "platform/time/EventLoop.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace vistrel {

class IPluginInterface;
class ITaviroToolsBridge;
class Page;
class TaviroVistrelSendScreenImage;

/// The send-screen activity with the pupils: it sends the page in view to every pupil as a picture, collects the
/// screens that they send back as cards, one list per pupil, and applies their live changes to each pupil's newest
/// card. It also puts a wait screen on the pupils' devices, asks for their screens again, follows up to four pupils
/// live, and places the collected results on the page as a results tool.
///
/// A pupil's device is outside input: at most MAX_SCREENS_PER_PUPIL cards are kept for each pupil, and the teacher is
/// told once when a pupil reaches that; live changes count only from a pupil who is followed.
///
/// Pupils who join while the page goes out get it together: the picture goes once to all who joined while the link
/// was busy, as soon as it is free, and not to those who have gone again meanwhile.
class TaviroVistrelSendScreenLogic final : public ITaviroTool {
public:
    static constexpr int MAX_SCREENS_PER_PUPIL = 100;
    /// The box that the placed results are centred by.
    static constexpr double RESULTS_WIDTH = 800, RESULTS_HEIGHT = 480;
    /// Results placed on one page go down by this much each, and start again at 0 past MAX_OFFSET.
    static constexpr int OFFSET_STEP = 32, MAX_OFFSET = 400;
    /// How often the page for joiners looks whether the link is free.
    static constexpr auto JOINERS_WAIT = std::chrono::milliseconds(50);

    struct Options {
        Ref<IPluginInterface> host;
        Ref<ITaviroToolsBridge> bridge;
        /// The page that results go on.
        Callback<Ref<Page>()> currentPage;
    };

    explicit TaviroVistrelSendScreenLogic(Options options);

    /// The aspect key of a canvas of that height.
    static QString aspectFor(double canvasHeight);

    /// "169" for a canvas 576 high, "43" for one 768 high, else empty; fixed when the logic is made.
    const QString& canvasAspectRatio() const { return _canvasAspectRatio; }
    void setView(const Ref<ITaviroSendScreenView>& view) { _view = view; }

    /// Sends the page in view to every pupil, and hands its picture to the view as the background of the results.
    void onStartSending();
    /// Tells the pupils that the activity ended, and ends it.
    void onStopSending();
    void activateWaitScreen(bool active);
    /// Live sending for one pupil; switched off, the pupil's newest card goes back from the view into the row.
    void activateLiveSending(bool active, const Ref<TaviroUserModel>& user);
    /// Asks every pupil for the screen again.
    void retrieveScreens();

    /// The pupil's cards, oldest first; none when that pupil sent none.
    std::optional<std::vector<Ref<ITaviroScreenShot>>> getUserScreenShots(const QString& sessionID) const;
    void removeScreenShot(const QString& sessionID, int index);
    /// Forgets every card; the view clears the cards themselves.
    void clearData();
    /// The number of cards of all pupils.
    int receivedCount() const { return _receivedCount; }

    /// How far down the next results go on the current page, below those placed there before; each call counts one
    /// placement.
    int buttonYOffset();
    /// Places the results tool with these saved results on the current page.
    void onPostResultsToStage(const QString& savedResults);
    /// The results tool's element for these saved results.
    static QString resultsElement(const QString& savedResults);

    /// One of the activity's messages, to `users` or to every pupil. The bridge writes its fields into `message`.
    void sendMessage(QJsonObject& message, const std::vector<Ref<TaviroUserModel>>& users = {});
    const Ref<ITaviroToolsBridge>& taviroBridge() const { return _options.bridge; }
    const QString& toolStateId() const { return _toolStateId; }

    Ref<TaviroToolModel> taviroToolModel() const override { return _tool; }
    void onTaviroChanged() override;
    void onTaviroMessage(const TaviroMessageModel& message) override;
    void onTaviroMemberUpdated(const Ref<TaviroUserModel>& user) override;

    void destroy() override;

private:
    void updateToolState();
    void sendToAll(const QString& type, std::optional<bool> active = std::nullopt);
    void imageSendComplete(const QJsonObject& result);
    Ref<ITaviroScreenShot> createScreenShot(const QString& sessionID, const QString& value);
    Ref<ITaviroScreenShot> newestScreenShot(const QString& sessionID) const;
    void appendData(const QJsonObject& body, const Ref<ITaviroScreenShot>& card);
    void drawingData(const QJsonObject& body, const Ref<ITaviroScreenShot>& card);
    void tellLimitReached(const Ref<TaviroUserModel>& user);
    void sendToJoiners();
    bool followed(const QString& sessionID) const;
    Ref<ITaviroSendScreenView> view() const { return _view; }

    Options _options;
    Ref<TaviroToolModel> _tool;
    QString _canvasAspectRatio;
    Ref<TaviroVistrelSendScreenImage> _image;
    Weak<ITaviroSendScreenView> _view;
    std::optional<QJsonObject> _lastStartMessage;
    int _receivedCount = 0;
    /// The results placed on each page. Keyed by the page itself, so that a page of another lesson, or one that has
    /// moved, does not go on with the count of the page that stood at its number; and kept when the activity ends,
    /// so that results saved on a page in a later round lie below those already there.
    std::map<Weak<Page>, int> _savesOnPage;
    QString _toolStateId;
    std::map<QString, std::vector<Ref<ITaviroScreenShot>>> _screenShots;
    bool _limitTold = false;
    /// The pupils followed live, by name.
    std::set<QString> _followed;
    /// Pupils who joined and wait for the page.
    std::vector<Weak<TaviroUserModel>> _joiners;
    EventLoop::CallId _joinersCall = 0;
};

} // namespace vistrel
