#pragma once

#include "widgets/ui/links/ZdBaseButton.h"

namespace vistrel {

class Document;
class TextField;
class Vistrel;
class ZdButton;

/// The tab of one open document, with its title and a close button. It is drawn at scale 1.
class DocumentTab final : public ZdBaseButton {
public:
    static constexpr double WIDTH = 242, HEIGHT = 27;
    using Action = Callback<void(const Ref<Document>&)>;

    DocumentTab(Vistrel& mainApp, Action onClick, Action onClose);

    /// The flat button of the tab bar, whose blue icon lights up under the pointer.
    static Ref<ZdButton> iconButton(Vistrel& mainApp, const char* icon, const Callback<void()>& onClick);

    /// Without a document the tab is hidden.
    void setDocument(const Ref<Document>& document);
    void setCloseButtonActive(bool shown);
    void doUp() override { _onClick(_document); }
    /// A press that landed in another window, at that x of the tab.
    void doExternalUp(double x);

private:
    void drawBack();
    void showTitle();

    Weak<Document> _document;
    Action _onClick, _onClose;
    Ref<TextField> _title;
    Ref<ZdButton> _close;
};

} // namespace vistrel
