/*
 * Switches pages by sliding, and puts the plain show-and-hide of the base class at the end of the
 * slide. slideTo() records the page being left and starts the movements; arrived() then hides the
 * other pages and makes the active one the new starting point.
 */
#include "widgets/ui/pages/ZdSimplePageManagerSlide.h"

#include "platform/tween/Tween.h"

namespace vistrel {

void ZdSimplePageManagerSlide::registerPage(const Ref<DisplayObject>& page, const QString& name,
                                            std::optional<std::size_t> index)
{
    page->setVisible(false);
    putPage(page, name, index);
}

void ZdSimplePageManagerSlide::slideTo(int index, Duration time)
{
    const auto incoming = pageAt(index);
    // Before the first slide no page counts as shown, so even index 0, active from the start, can
    // slide in.
    const auto outgoing = _previous ? currentPage() : nullptr;
    if (!incoming || index == _previous || incoming == outgoing)
        return;
    // The one-time reversal flips the direction and is used up here, not by a call that returned
    // above. With a width of 300, going backwards brings the new page from -300 and sends the old
    // one to 300.
    const bool backwards =
        (_options.slideLeftAndRight && outgoing && index < activePage()) != std::exchange(_reversesOnce, false);
    const double entry = backwards ? -_options.pageWidth : _options.pageWidth;
    _previous = outgoing ? activePage() : index;
    noteActive(index);
    if (outgoing) {
        // Ends just before the other slide; the lower bound keeps a time of zero from going
        // negative.
        Tween::to(outgoing, std::max(time - 10ms, Duration{}),
                  {.x = -entry, .overwriteAll = true, .onComplete = _options.onSlideComplete});
    }
    incoming->setX(entry);
    incoming->setVisible(true);
    Tween::to(incoming, time, {.x = 0, .overwriteAll = true, .onComplete = {this, &ZdSimplePageManagerSlide::arrived}});
}

void ZdSimplePageManagerSlide::arrived()
{
    _previous = activePage();
    // Names the base class, since the override would try to slide again.
    ZdSimplePageManager::setActivePage(activePage());
    _options.onSlideComplete();
}

QString ZdSimplePageManagerSlide::getPagesOfText() const
{
    return QString("%1/ %2").arg(activePage() + 1).arg(lastPageIndex() + 1);
}

void ZdSimplePageManagerSlide::reload()
{
    destroy();
    noteActive(0);
    _previous.reset();
}

void ZdSimplePageManagerSlide::destroy()
{
    // Slides are stopped while the pages still exist.
    for (int index = 0; index <= lastPageIndex(); ++index) {
        if (const auto page = pageAt(index))
            Tween::killTweensOf(page);
    }
    ZdSimplePageManager::destroy();
}

} // namespace vistrel
