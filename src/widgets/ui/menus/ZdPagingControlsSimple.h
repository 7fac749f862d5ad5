/*
 * Holds a page index and a total and shows them between an owner and two step buttons; later
 * changes to them pass through setValues(), which also decides whether the owner hears of it.
 */
#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class TextField;
class ZdButton;

/// A small box that reads "2 - 5", with buttons for the previous and the next page. It is armed when made.
class ZdPagingControlsSimple final : public Sprite,
                                     public virtual IActivateListeners,
                                     public virtual IDestroyableComponent {
public:
    struct Options {
        Ref<DisplayObject> prevIcon;
        Ref<DisplayObject> nextIcon;
        QString sepString = "-";
        double width = 135;
        double height = 27;
        Callback<void()> onChange;
    };

    explicit ZdPagingControlsSimple(const Options& options);

    // Negative numbers become 0. The callback also runs when the numbers stay the same.
    void setValues(int currentPage, int totalPages, bool triggerCallback = true);
    /// Counted from 0. Setting it reports.
    int currentPage() const { return _currentPage; }
    void setCurrentPage(int page) { setValues(page, _totalPages); }
    int totalPages() const { return _totalPages; }
    // Takes the place of the earlier callback and is not called at once.
    void setOnChangeCallback(Callback<void()> onChange) { _onChange = std::move(onChange); }

    void activateListeners(bool state) override;
    void destroy() override;

private:
    // The step is added to whatever page is current at the click.
    Ref<ZdButton> addButton(const Ref<DisplayObject>& icon, int step, double x);
    // Takes the number to print, not the stored index: the constructor passes 0, setValues() the
    // index plus one.
    void updateDisplay(int shownPage);

    QString _separator;
    Callback<void()> _onChange;
    Ref<ZdButton> _previous;
    Ref<ZdButton> _next;
    Ref<TextField> _text;
    int _currentPage = 0;
    int _totalPages = 0;
};

} // namespace vistrel
