/*
 * Builds the pages part of a saved document as text, either in one go or in slices with two frames
 * between them. Pages wait in one queue and the objects of the page in hand in another, so a slice
 * that stops early leaves just the remaining work and the next one goes on there. A first slice
 * that finishes says so by its return value; a later one does so through the callback.
 */
#include "board/loadSave/DocumentXMLGenerator.h"

#include "board/loadSave/DocumentWriter.h"
#include "board/logic/pageManager/BackgroundLayer.h"
#include "board/logic/pageManager/Page.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/stageObjects/StageObject.h"
#include "platform/time/EventLoop.h"

#include <limits>

namespace vistrel {

namespace {

constexpr int FRAMES_BETWEEN_SLICES = 2;

} // namespace

DocumentXMLGenerator::DocumentXMLGenerator(const Ref<DocumentWriter>& writer, const std::vector<Ref<Page>>& pages,
                                           Callback<void(const Ref<DocumentXMLGenerator>&)> onCollected,
                                           int sliceMilliseconds)
    : _writer(writer),
      _onCollected(std::move(onCollected)),
      _pages(pages.begin(), pages.end()),
      _sliceMilliseconds(sliceMilliseconds)
{}

bool DocumentXMLGenerator::collectNow()
{
    // Neither the count nor the deadline can stop the pages now, so false means that a page is not
    // loaded.
    _objectsLeft = std::numeric_limits<int>::max();
    for (; !_pages.empty(); _pages.pop_front()) {
        if (!_pages.front()->destroyed() && !collectPage(_pages.front(), std::numeric_limits<std::int64_t>::max()))
            return false;
        _objects.reset();
        _objectsText.clear();
    }
    _pagesText += "\t</pages>\n";
    return true;
}

bool DocumentXMLGenerator::runSlice()
{
    if (_busy && _busy()) {
        EventLoop::delayedFrames(FRAMES_BETWEEN_SLICES, {this, &DocumentXMLGenerator::continueCollecting});
        return false;
    }
    const std::int64_t deadline = Clock::millis() + _sliceMilliseconds;
    _objectsLeft = _objectsPerSlice;
    for (; !_pages.empty(); _pages.pop_front()) {
        if (!_pages.front()->destroyed() && !collectPage(_pages.front(), deadline)) {
            EventLoop::delayedFrames(FRAMES_BETWEEN_SLICES, {this, &DocumentXMLGenerator::continueCollecting});
            return false;
        }
        // Without this reset the next page would find an empty list, gather nothing and be written
        // without objects.
        _objects.reset();
        _objectsText.clear();
    }
    _pagesText += "\t</pages>\n";
    return true;
}

bool DocumentXMLGenerator::collectPage(const Ref<Page>& page, std::int64_t deadline)
{
    // A page that is still being built would be saved without its objects.
    if (!page->loaded())
        return false;
    if (!_objects) {
        const auto objects = page->smartObjectsLayer()->listObjects();
        _objects.emplace(objects.begin(), objects.end());
    }
    while (!_objects->empty()) {
        _objectsText += _writer->writeForSave(_objects->front(), this);
        _objects->pop_front();
        // Checked after writing, so each visit to a page with objects left makes progress, even
        // with a limit of 1.
        if (Clock::millis() >= deadline || --_objectsLeft <= 0)
            return false;
    }
    // The number counts written pages, so a destroyed page leaves no gap.
    _pagesText += DocumentFormat::pageElement(_pagesWritten++, page->backgroundLayer()->settings(), _objectsText);
    return true;
}

void DocumentXMLGenerator::continueCollecting()
{
    if (runSlice())
        _onCollected(this);
}

void DocumentXMLGenerator::destroy()
{
    EventLoop::cancelAll(this);
    _onCollected = {};
    _pages.clear();
    _objects.reset();
}

} // namespace vistrel
