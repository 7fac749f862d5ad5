#pragma once

#include "board/loadSave/DocumentFormat.h"
#include "platform/object/Callback.h"

#include <deque>
#include <limits>

namespace vistrel {

class DocumentWriter;
class Page;
class StageObject;

/// Collects the pages of one save, in slices that leave room for frames between them.
class DocumentXMLGenerator final : public virtual Object {
public:
    static constexpr int SLICE_MILLISECONDS = 250;

    DocumentXMLGenerator(const Ref<DocumentWriter>& writer, const std::vector<Ref<Page>>& pages,
                         Callback<void(const Ref<DocumentXMLGenerator>&)> onCollected,
                         int sliceMilliseconds = SLICE_MILLISECONDS);

    /// True if the first slice has collected everything; if not, the callback follows later.
    bool startXMLGeneration() { return runSlice(); }
    /// Collects everything at once, without calling back. False if a page is still being built.
    bool collectNow();
    /// No slice runs while this says so.
    void holdBackWhile(Callback<bool()> busy) { _busy = std::move(busy); }
    /// Bounds a slice by a count of objects too, for work that must never be felt.
    void writeAtMost(int objectsPerSlice) { _objectsPerSlice = objectsPerSlice; }
    const QString& getPagesXML() const { return _pagesText; }

    void destroy() override;

    /// What the objects of this save have filed, and how many of them failed to write.
    SvgBin svgBin;
    int failedObjects = 0;

private:
    bool runSlice();
    bool collectPage(const Ref<Page>& page, std::int64_t deadline);
    void continueCollecting();

    Weak<DocumentWriter> _writer;
    Callback<void(const Ref<DocumentXMLGenerator>&)> _onCollected;
    std::deque<Ref<Page>> _pages;
    /// What is left of the page in hand; none until its objects are gathered.
    std::optional<std::deque<Ref<StageObject>>> _objects;
    int _pagesWritten = 0;
    int _sliceMilliseconds;
    Callback<bool()> _busy;
    int _objectsPerSlice = std::numeric_limits<int>::max();
    int _objectsLeft = 0;
    QString _pagesText = "\t<pages>\n";
    QString _objectsText;
};

} // namespace vistrel
