#pragma once

#include "board/view/settings/ProfileAdjustLogic.h"
#include "core/interfaces/lifecycle/IContainsLanguage.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class MouseEvent;
class UserTypeComboBox;
class ZdButton;
class ZdComboBox;
class ZdLabelSizeColor;
class ZdLoadingIcon;

/// The modal window in which the user chooses a user type and a language.
class ProfileAdjustWindow final : public Sprite, public IContainsLanguage {
public:
    explicit ProfileAdjustWindow(Vistrel& mainApp);

    /// Always on the settings, with the user's present values.
    void open();
    /// A save that is under way goes on.
    void close();
    ProfilePage currentPage() const { return _currentPage; }
    Ref<ZdComboBox> userTypeCombo() const;
    Ref<ZdComboBox> languageCombo() const { return _language; }
    void resetLanguage() override;

private:
    void buildPanel();
    void buildPickers();
    void selectUsersValues();
    void fitToStage();
    void backdropReleased(MouseEvent& event);
    void submit();

    void showPage(ProfilePage page);
    void showSettings();
    void showApplying();
    void showError();
    Ref<ZdLabelSizeColor> addText(const char* key, double size, double y = 0, bool centred = false);
    /// On the bottom line, with its right edge that far from the usual place.
    Ref<ZdButton> addButton(const char* key, double width, const Callback<void()>& onClick, double shift = 0);

    Vistrel& _mainApp;
    Ref<ProfileAdjustLogic> _logic;
    ProfilePage _currentPage = ProfilePage::Blank;
    Ref<Sprite> _backdrop = addChild(make<Sprite>());
    Ref<Sprite> _panel = addChild(make<Sprite>());
    /// Filled anew for each page.
    Ref<Sprite> _page = _panel->addChild(make<Sprite>());
    Ref<ZdLabelSizeColor> _title;
    Ref<UserTypeComboBox> _userType;
    Ref<ZdComboBox> _language;
    Ref<ZdLoadingIcon> _busy;
};

} // namespace vistrel
