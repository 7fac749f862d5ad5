#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/DisplayObject.h"

#include <map>

namespace vistrel {

/// Shows one of several pages, which stay in their owner's container.
class ZdSimplePageManager : public virtual IDestroyableComponent {
public:
    /// Appends the page, and leaves it as visible as it is.
    void registerPage(const Ref<DisplayObject>& page, const QString& name = {});

    int activePage() const { return _active; }
    /// An index outside the list hides them all.
    virtual void setActivePage(int index);
    /// An unknown name changes nothing.
    void setActivePageByName(const QString& name);
    /// Empty where there is none.
    Ref<DisplayObject> currentPage() const { return pageAt(_active); }
    int lastPageIndex() const { return int(_pages.size()) - 1; }

    /// These stop at the ends.
    void nextPage();
    void previousPage();
    /// These go round.
    void next() { setActivePage(_active >= lastPageIndex() ? 0 : _active + 1); }
    void prev() { setActivePage(_active <= 0 ? lastPageIndex() : _active - 1); }

    /// Destroys the pages too.
    void destroy() override;

protected:
    Ref<DisplayObject> pageAt(int index) const;
    void putPage(const Ref<DisplayObject>& page, const QString& name, std::optional<std::size_t> index);
    void noteActive(int index) { _active = index; }

private:
    std::vector<Ref<DisplayObject>> _pages;
    std::map<QString, int> _names;
    int _active = 0;
};

} // namespace vistrel
