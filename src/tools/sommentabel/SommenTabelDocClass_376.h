#pragma once

#include "toolFramework/ToolAppBase.h"

#include <QJsonObject>

namespace vistrel {

class MouseEvent;

/// A chart of sums to look things up in: adding, taking away and the times tables, one page each, which a button
/// steps through in turn.
class SommenTabelDocClass_376 final : public ToolAppBase {
public:
    static constexpr int PAGES = 3;

    SommenTabelDocClass_376();

    QRectF getFixedBounds() const override { return {0, 0, 601, 517}; }
    QString saveState() override;
    void activateListeners(bool state) override;
    void destroy() override;

    int selectedItem() const { return _selectedItem; }
    Ref<MovieClip> chart() const { return _chart; }

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void nextPressed(MouseEvent& event);
    void showPage(int page);

    Ref<MovieClip> _chart;
    Ref<DisplayObject> _next;
    /// What was restored, written again with the page it shows now.
    QJsonObject _state;
    int _selectedItem = 1;
    bool _stateApplied = false;
};

} // namespace vistrel
