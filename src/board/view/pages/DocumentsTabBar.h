#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

class Document;
class DocumentTab;
class Vistrel;
class ZdButton;

/// The strip across the top of a desktop window: a tab for each open document, and a button for a new one.
class DocumentsTabBar final : public Sprite {
public:
    explicit DocumentsTabBar(Vistrel& mainApp);

    static double defaultHeight();
    double currentHeight() const { return _currentHeight; }
    /// Scales the tabs, and fits the strip to the stage's width.
    void setCurrentHeight(double height);
    QRectF stageBounds() const;

    void enable() { setMouseChildren(true); }
    void disable() { setMouseChildren(false); }
    /// Presses what lies at that x of the bar, for a press that landed in another window.
    void onExternalClick(QPointF point);

private:
    void renewTabs();
    void askToClose(const Ref<Document>& document);

    Vistrel& _mainApp;
    double _currentHeight = defaultHeight();
    std::vector<Ref<DocumentTab>> _tabs;
    Ref<ZdButton> _add;
};

} // namespace vistrel
