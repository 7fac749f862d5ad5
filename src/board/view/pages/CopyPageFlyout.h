#pragma once

#include "platform/object/Object.h"

namespace vistrel {

class Document;
class Sprite;
class Vistrel;
class ZdFlyoutArea;

/// Offers the other open documents, and a new one, as homes for a copy of the current page.
class CopyPageFlyout final : public virtual Object {
public:
    explicit CopyPageFlyout(Vistrel& mainApp);

    Ref<ZdFlyoutArea> flyoutWindow() const { return _flyout; }
    void toggle();

private:
    void listDocuments();
    /// Without a document, to a new one.
    void copyTo(const Ref<Document>& document);

    Vistrel& _mainApp;
    Ref<Sprite> _entries;
    Ref<ZdFlyoutArea> _flyout;
};

} // namespace vistrel
