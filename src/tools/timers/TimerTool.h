#pragma once

#include "toolFramework/AssetLibraryLoader.h"
#include "toolFramework/IToolsIntface.h"
#include "toolFramework/ToolAppBase.h"
#include "tools/timers/TimerBase.h"

namespace vistrel {

class SoundChannel;
class XRow;
class ZdButton;

/// What all timers share: a count, a gong, and a row of buttons of which some are shown.
class TimerTool : public ToolAppBase {
public:
    QRectF getFixedBounds() const override { return {{}, _size}; }
    void destroy() override;

protected:
    static constexpr double MENU_HEIGHT = 35;

    TimerTool(QSizeF size, const TimerBase::Options& callbacks) : _timer(make<TimerBase>(callbacks)), _size(size) {}

    /// Adds a button to the menu strip, labelled with the text of that key.
    Ref<ZdButton> addButton(const QString& key, const Callback<void()>& onClick, double width = 100);
    /// Hides the others. They keep the order in which they were added.
    void showButtons(const std::vector<Ref<ZdButton>>& buttons);
    void playGong();

    /// Takes the press, and follows the pointer to its release, wherever that is.
    void beginDrag(Event& press, const Callback<void()>& onMove, const Callback<void()>& onDrop);

    const Ref<TimerBase> _timer;

private:
    void listenToPointer(bool state);
    void pointerMoved() { _onMove(); }
    void pointerReleased();

    const QSizeF _size;
    Ref<XRow> _buttons;
    Ref<SoundChannel> _gong;
    Callback<void()> _onMove, _onDrop;
};

} // namespace vistrel
