#pragma once

#include "platform/object/Callback.h"

namespace vistrel {

class PostLoader;
class Vistrel;

/// What the profile window shows. `Blank` is for a refused password, which the window has no fields for.
enum class ProfilePage { Blank, Settings, Applying, Success, Error };

/// Saves a user type and a language, and reloads the program for them.
class ProfileAdjustLogic final : public virtual Object {
public:
    /// `showPage` hears how the save proceeds.
    ProfileAdjustLogic(Vistrel& mainApp, Callback<void(ProfilePage)> showPage);

    void submit(int targetTypeID, int localeID);
    /// The id of the user's locale; 0 if that is not among the known ones.
    static int currentLanguage();

private:
    void replied(const QString& text);
    void reloadEnded(ProfilePage outcome);

    Vistrel& _mainApp;
    Callback<void(ProfilePage)> _showPage;
    Ref<PostLoader> _loader;
};

} // namespace vistrel
