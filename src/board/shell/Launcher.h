#pragma once

#include "board/Vistrel.h"

namespace vistrel {

class InvokeEvent;

/// Acts on what the outside asks for: launch arguments, page parameters and the start screen's links.
class Launcher final : public virtual Object {
public:
    Launcher(Vistrel& mainApp, const Ref<IPreloaderVistrelBridge>& startScreen);

    /// Starts taking the application's launch notices.
    void listen();
    void destroy() override;

    /// Places the tool, or soon opens the document, that the program was started for.
    void followPageParameters();
    /// Opens what was named while the user was not in the program.
    void openPendingDocument();
    void openShared(const QString& key, bool askFirst);
    void clickLink(const QString& type, const QString& link);

private:
    bool isInUse() const { return _mainApp.appInitFinished && _mainApp.visible(); }
    void invoked(InvokeEvent& launch);
    void bringToFront();
    void autoLogin(int userID, const QString& userKey);
    void openLocal(const QString& path);
    void takeToolInfo(const QJsonValue& reply);
    void placeTool(int id, const QJsonObject& settings, bool undoable);

    Vistrel& _mainApp;
    Weak<IPreloaderVistrelBridge> _startScreen;
    QString _pendingKey;
    QString _pendingPath;
};

} // namespace vistrel
