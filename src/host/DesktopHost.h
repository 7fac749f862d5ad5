#pragma once

#include "core/interfaces/startUp/DesktopHost.h"
#include "platform/window/StageWindow.h"

namespace vistrel {

/// The desktop's host shell: it fetches the start-up configuration and makes the program's windows.
class DesktopHost final : public IVistrelHostBridge {
public:
    /// Under the test driver there is a stage but no window.
    DesktopHost(const Ref<Stage>& stage, const Ref<StageWindow>& window, QString configPrefix);

    void loadConfig(const Callback<void(const QJsonObject&)>& onLoaded, const Callback<void()>& onError) override;
    void createWindow(const DesktopWindowModel& model) override;
    Ref<IDesktopWindow> getVistrelWindow(const Ref<IDesktopWindowContent>& content) override;
    void closeApplication() override;
    QString version() const override;
    void firstInvokeReceived() override {}

private:
    Ref<Stage> _stage;
    Ref<StageWindow> _window;
    QString _configPrefix;
    std::vector<Ref<IDesktopWindow>> _extraWindows;
};

} // namespace vistrel
