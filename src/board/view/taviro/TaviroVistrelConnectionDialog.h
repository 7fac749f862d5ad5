#pragma once

#include "board/taviro/_interfaces/ITaviroScreens.h"
#include "core/interfaces/lifecycle/IContainsLanguage.h"
#include "core/interfaces/lifecycle/IResettable.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class IIconsIntFace;
class TaviroVistrelFlyOutUI;
class TextEvent;
class TextField;
class ZdButton;
class ZdLabelSizeColor;
class ZdLoadingIcon;
class ZdSimplePageManager;
class ZdWindowPanel;

/// The modal window in which the teacher follows a group: getting a connection, the group's code, no connection
/// possible, the group closed, and the wait of a classroom tool for its first pupils. It is built on first use, and
/// its page and its window's being open are independent: a new code can arrive while the window is closed.
class TaviroVistrelConnectionDialog final : public Sprite,
                                            public ITaviroConnectionDialog,
                                            public IContainsLanguage,
                                            public IResettable {
public:
    static constexpr QSizeF WINDOW{286, 205};
    static constexpr QSizeF NO_MEMBERS_WINDOW{395, 194};
    static constexpr double GROUP_CREATED_HEIGHT = 129;
    static inline const QString NO_CODE = QStringLiteral("0000 0000");

    struct Options {
        Weak<Stage> stage;
        Weak<IIconsIntFace> icons;
        /// Serves the participants button.
        Weak<TaviroVistrelFlyOutUI> content;
        Callbacks callbacks;
    };

    explicit TaviroVistrelConnectionDialog(const Options& options);

    void openWindow(const QString& page) override;
    void closeWindow() override;
    void roomCreated(const QString& code) override;
    void openNoMembersPage(const Callback<void()>& onStart) override;
    void updateUserCount(int count) override;
    void closeWaitingPage() override;

    /// The name of the page last gone to; empty before.
    const QString& activePage() const { return _activePage; }
    /// Empty until built.
    Ref<ZdWindowPanel> window() const { return _window; }
    /// At logout.
    void reset() override;
    void resetLanguage() override;
    void destroy() override;

private:
    struct Page {
        Ref<Sprite> sprite;
        Ref<ZdLabelSizeColor> title;
    };

    void setupUI();
    void buildGetConnection();
    void buildGroupCreated();
    void buildNoConnection();
    void buildGroupClosed();
    void buildNoMembers();
    Page makePage(const QString& name, double width);
    Ref<ZdButton> addButton(Sprite& page, const Callback<void()>& onClick, QRectF place);
    Ref<TextField> codeBox(Sprite& page, double y, double width);
    void fillInfo();
    void fillHelp();
    /// The closed page tells of a group that ended, or of a connection stopped before any group was opened.
    void closedTexts();
    void centreTitles();

    void gotoPage(const QString& page);
    void onStop();
    void onGroupStartMoreInfo();
    void onNoMembersStart();
    void onNoMembersCancel();
    void helpLinkClicked(TextEvent& event);
    void windowOpened();
    void windowClosed();
    Ref<Stage> theStage() const;

    Options _options;
    bool _built = false;
    QString _activePage;
    bool _infoDisplayed = false;
    /// Whether this round's group was given a code, so that its closed page tells of a group that ended.
    bool _groupOpened = false;
    Callback<void()> _onStart;
    /// Whether the next closing of the window is the cancel's, which the logic does not hear of.
    bool _silentClose = false;

    Ref<ZdWindowPanel> _window;
    Ref<ZdSimplePageManager> _pages;
    Ref<Sprite> _holder;
    std::vector<Page> _titled;

    Ref<ZdLoadingIcon> _loading;
    Ref<ZdButton> _stopWaiting;
    Ref<ZdLabelSizeColor> _waitText;

    Ref<ZdLabelSizeColor> _groupNumber, _membersGroupNumber;
    Ref<TextField> _code, _membersCode;
    Ref<ZdButton> _ok, _info;
    Ref<Sprite> _infoLines;

    Ref<TextField> _help;
    Ref<ZdButton> _again;

    Ref<ZdLabelSizeColor> _stoppedInfo;
    Ref<ZdButton> _restart, _closeStopped;
    double _groupClosedHeight = 0;

    Ref<ZdLabelSizeColor> _noUsersInfo, _count;
    int _joined = 0;
    Ref<ZdButton> _users, _start, _cancel;
};

} // namespace vistrel
