/*
 * Puts a fake of the teacher-side logic behind a real board, so that tests can use the real
 * classroom screens without a broker. Clicks on those screens reach FakeLogic, which writes each
 * request into `log`, keeps two flags for the state of the group and opens the matching page of
 * the dialog. TaviroScreensTest starts the board, installs the fake and then sets up the menu bar.
 * Pupils live in the user list of FakeBridge, from where addPupil announces them with an event.
 */
#pragma once

#include "board/logic/ToolManager.h"
#include "board/taviro/_interfaces/ITaviroVistrelLogic.h"
#include "board/view/menus/MainMenuBar.h"
#include "board/view/taviro/TaviroScreens.h"
#include "boardSupport/BoardTest.h"
#include "boardSupport/FakeUsers.h"
#include "core/config/PreferenceManager.h"
#include "core/events/EventCentral.h"
#include "toolFramework/taviro/ITaviroMenu.h"
#include "toolFramework/taviro/ITaviroToolsBridge.h"
#include "toolFramework/taviro/TaviroUserEvent.h"

#include <QJsonDocument>

namespace vistrel::test {

// Only the user list does anything; registering, activating and sending are accepted and ignored,
// and menu() gives a null reference.
class FakeBridge final : public ITaviroToolsBridge {
public:
    void registerTool(const Ref<TaviroToolModel>&) override {}
    void unRegisterTool(const Ref<TaviroToolModel>&) override {}
    Ref<ITaviroUserController> users() const override { return userList; }
    void activateTaviro(const Ref<TaviroToolModel>&) override {}
    void deactivateTaviro(const Ref<TaviroToolModel>&) override {}
    void sendToolMessage(const QString&, const QString&, QJsonObject&, const std::vector<Ref<TaviroUserModel>>&,
                         bool) override
    {}
    Ref<ITaviroMenu> menu() const override { return {}; }

    Ref<FakeUsers> userList = make<FakeUsers>();
};

/// Stands in for the teacher-side logic: it makes the real screens and writes what they ask of it into `log`. Its
/// group requests follow the logic's rules for the wizard, the waiting page and the closed group.
class FakeLogic final : public ITaviroVistrelLogic {
public:
    explicit FakeLogic(Vistrel& app) : _app(app), _screens(make<TaviroScreens>(app))
    {
        content = _screens->makeFlyOutContent(*this);
        // The content has to exist before the dialog, which takes it as an argument. Restarting
        // from the dialog runs the same requestRoom as a first start, while opening and closing go
        // to `window` to keep them out of `log`.
        dialog = _screens->makeConnectionDialog(content, {.onStop = {this, [this] { note("stop"); }},
                                                          .onRestart = {this, &FakeLogic::requestRoom},
                                                          .onOpen = {this, [this] { window << "opened"; }},
                                                          .onClose = {this, [this] { window << "closed"; }}});
        bar = _screens->makeMenuBar();
    }

    Ref<Sprite> getMainMenuUI() const override { return content->getWidget(); }
    void setMainMenuFlyOut(const Ref<ZdFlyoutArea>& flyOut) override { content->setFlyOut(flyOut); }
    void onOpenWidget() override
    {
        content->openWelcomePage();
        _app.myToolManager->setActiveToolTo(ToolManager::TOOLARROW);
    }
    void onCloseWidget() override { content->onClose(); }
    void requestRoom() override
    {
        // An unset preference counts as true, so the wizard comes first unless it was switched
        // off. It gets requestRoom as its callback, and the request is written to the log only
        // once it passes this check.
        if (PreferenceManager::getInstance()->getProperty("showTaviroWelcomeWizard").toBool(true)) {
            content->showWelcomeWizard({this, &FakeLogic::requestRoom});
            return;
        }
        note("requestRoom");
        // The first request marks the group as started and shows the waiting page. A repeated one
        // shows the group's page if connected, and while still waiting it does nothing but add to
        // the log.
        if (!instanced) {
            instanced = true;
            dialog->openWindow(ITaviroConnectionDialog::PAGEGETCONNECTION);
        } else if (connected) {
            dialog->openWindow(ITaviroConnectionDialog::PAGEMASTERGROUPCREATED);
        }
    }
    void leaveRoom() override
    {
        note("leaveRoom");
        // Reads and clears the flag in one step, so a second leaveRoom is logged but does not open
        // the closed page again.
        if (!std::exchange(instanced, false))
            return;
        dialog->openWindow(ITaviroConnectionDialog::PAGEGROUPCLOSED);
        if (userManagement)
            userManagement->clear();
    }
    void activateVote() override { note("vote"); }
    void buttonScreenHandler() override { note("sendScreen"); }
    void openUserManagement() override
    {
        // Made at the first opening and then kept, which is why leaveRoom checks for null before
        // clearing it.
        if (!userManagement)
            userManagement = _screens->makeUserManagement(*this);
        userManagement->open();
    }
    void clearTaviro() override { note("clear"); }
    void sendControllerMessage(const QJsonObject& message, const std::vector<Ref<TaviroUserModel>>& users,
                               bool) override
    {
        QStringList to;
        for (const auto& user : users)
            to << user->name;
        // Writes compact JSON and the receivers' names, such as {"a":1} to Ann,Bob. The bool
        // argument is not recorded.
        note(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)) + " to " + to.join(','));
    }
    bool hasConnection() const override { return connected; }
    // Fixed, whatever code joinGroup was given.
    QString groupCode() const override { return "1234 5678"; }
    Ref<ITaviroToolsBridge> taviroToolsBridge() const override { return bridge; }
    Ref<ITaviroMenu> menu() const override { return bar; }

    /// As the logic does once the broker has given a code.
    void joinGroup(const QString& code = "1234 5678a")
    {
        // Sets both flags directly, so a test can join without going through requestRoom first.
        instanced = connected = true;
        dialog->roomCreated(code);
        content->setRoomIsActive(true);
        content->setCurrentRoomID(code);
    }

    QStringList log;
    /// The dialog's window opening and closing.
    QStringList window;
    bool instanced = false;
    bool connected = false;
    Ref<ITaviroFlyOutContent> content;
    Ref<ITaviroConnectionDialog> dialog;
    Ref<ITaviroMenu> bar;
    Ref<ITaviroUserManagement> userManagement;
    Ref<FakeBridge> bridge = make<FakeBridge>();

private:
    void note(const QString& what) { log << what; }

    // Held by reference, so the board must outlive this logic.
    Vistrel& _app;
    Ref<TaviroScreens> _screens;
};

/// The board with the fake logic behind its classroom button.
class TaviroScreensTest : public BoardTest {
protected:
    void SetUp() override
    {
        startBoard({.locale = locale()});
        // Switched off so that requestRoom goes straight to the dialog; a test of the wizard has
        // to set it back to true.
        PreferenceManager::getInstance()->setProperty("showTaviroWelcomeWizard", false);
        logic = make<FakeLogic>(*app);
        app->taviroLogic = logic;
        app->menubar->setupTaviro();
    }

    void addPupil(const QString& name, bool connected = true)
    {
        auto user = logic->bridge->userList->add("session-" + name, name);
        // Set before the event goes out, so that listeners already see the pupil in the final
        // state.
        user->connected = connected;
        EventCentral::dispatchEvent(TaviroUserEvent(user, false, TaviroUserEvent::USER));
    }

    // Called from SetUp and not from a constructor, so a derived fixture can override it to start
    // the board in another language.
    virtual QString locale() const { return "en_GB"; }

    Ref<FakeLogic> logic;
};

} // namespace vistrel::test
