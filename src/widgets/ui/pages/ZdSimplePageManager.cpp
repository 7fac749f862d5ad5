/*
 * Keeps pages in numbered slots, with optional names for the slots, and shows the active one by
 * setting the visibility of each. Stepping and choosing by name lead to the virtual
 * setActivePage(), so a derived class can change how pages are switched.
 */
#include "widgets/ui/pages/ZdSimplePageManager.h"

namespace vistrel {

void ZdSimplePageManager::registerPage(const Ref<DisplayObject>& page, const QString& name)
{
    putPage(page, name, {});
}

void ZdSimplePageManager::putPage(const Ref<DisplayObject>& page, const QString& name, std::optional<std::size_t> index)
{
    const std::size_t slot = index.value_or(_pages.size());
    // A slot past the end leaves empty ones between: slot 4 in a list of 2 makes 5, with 2 and 3
    // empty. Loops over the pages must allow for that.
    _pages.resize(std::max(_pages.size(), slot + 1));
    _pages[slot] = page;
    if (!name.isEmpty())
        _names[name] = int(slot);
}

Ref<DisplayObject> ZdSimplePageManager::pageAt(int index) const
{
    return index >= 0 && index <= lastPageIndex() ? _pages[index] : nullptr;
}

void ZdSimplePageManager::setActivePage(int index)
{
    _active = index;
    for (const auto& page : _pages) {
        if (page)
            page->setVisible(page == pageAt(index));
    }
}

void ZdSimplePageManager::setActivePageByName(const QString& name)
{
    if (const auto found = _names.find(name); found != _names.end())
        setActivePage(found->second);
}

void ZdSimplePageManager::nextPage()
{
    if (_active < lastPageIndex())
        setActivePage(_active + 1);
}

void ZdSimplePageManager::previousPage()
{
    if (_active > 0)
        setActivePage(_active - 1);
}

void ZdSimplePageManager::destroy()
{
    _names.clear();
    for (auto& page : std::exchange(_pages, {}))
        destroyAndReset(page);
}

} // namespace vistrel
