#pragma once

#include "toolFramework/taviro/ITaviroScreenShot.h"

namespace vistrel {

class TaviroUserModel;

/// What the send-screen logic tells the window of the activity: screens that came in, counts and pupils.
class ITaviroSendScreenView : public virtual Object {
public:
    /// A pupil's screen, a Base64 text of XML, which becomes a card of that pupil.
    static inline const QString USER_DATA = QStringLiteral("userData");
    /// The teacher's page, a Base64 text of a JPEG, which becomes the background of the results.
    static inline const QString BACKGROUND = QStringLiteral("background");

    /// The new card for USER_DATA; empty for BACKGROUND, or when no card could be made.
    virtual Ref<ITaviroScreenShot> onDataRecieved(const QString& kind, const QString& base64,
                                                  const Ref<TaviroUserModel>& user) = 0;
    /// The number of cards of all pupils together.
    virtual void onScreenShotCountUpdated(int total) = 0;
    /// The pupil's live card rises into the view, or goes back into the row.
    virtual void toggleLiveSendingItem(bool on, const Ref<ITaviroScreenShot>& card) = 0;
    /// Takes the card out of the results.
    virtual void removeScreenshot(const Ref<ITaviroScreenShot>& card) = 0;
    virtual void usersUpdated() = 0;
};

} // namespace vistrel
