#pragma once

#include "platform/data/Xml.h"
#include "platform/events/EventDispatcher.h"

#include <cstdint>

namespace vistrel {

class INotificationProgress;
class Page;
class Vistrel;

/// Builds a page from its element of a document file, in the order of its objects, with at most MAX_LOAD_ACTIONS of
/// them loading at once. Each frame starts at least one object. Objects that are ready at once, such as strokes and
/// texts, are started one after another while the frame has time for them; one whose content still has to come in
/// ends the frame's starts, so that those begin one a frame.
class PageLoader final : public EventDispatcher {
public:
    static constexpr int MAX_LOAD_ACTIONS = 15;
    /// What page loading may take of one frame, shared by every document that is loading.
    static constexpr std::int64_t FRAME_BUDGET_MILLISECONDS = 8;

    /// The page's share of the progress of a whole file.
    struct Progress {
        /// Counted from 1.
        int pageNumber = 1;
        int totalPages = 1;
        Ref<INotificationProgress> notification;
    };

    PageLoader(Vistrel& mainApp, Xml element, Progress progress);

    /// Marks the page as not loaded.
    void setPage(const Ref<Page>& page);
    /// Reports once, also if the page is destroyed meanwhile; for a page without objects, before it returns.
    void load(const Callback<void(const Ref<PageLoader>&)>& onLoaded);
    bool started() const { return _started; }
    bool isLastPage() const { return _progress.pageNumber == _progress.totalPages; }

    /// Gives up without reporting, and lets the notification go.
    void destroy() override;

private:
    void nextFrame();
    bool canStartAnother() const;
    /// Whether the object reported before it returned.
    bool startNextObject();
    void objectLoaded();
    void showProgress(double share);
    void finish();
    void stop();

    Vistrel& _mainApp;
    Xml _element;
    Progress _progress;
    Weak<Page> _page;
    Callback<void(const Ref<PageLoader>&)> _onLoaded;
    std::vector<Xml> _objects;
    std::size_t _startedCount = 0;
    std::size_t _loadedCount = 0;
    bool _started = false;
};

} // namespace vistrel
