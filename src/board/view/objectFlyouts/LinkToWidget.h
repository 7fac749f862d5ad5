#pragma once

#include "core/interfaces/lifecycle/IContainsLanguage.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class Vistrel;
class ZdButton;
class ZdInputField;
class ZdTabBar;
struct GetLinkReturnModel;

/// Lets the user type a web address on one tab, or pick a sector of a page on the other.
class LinkToWidget final : public Sprite, public IContainsLanguage {
public:
    static constexpr QSizeF SIZE{400, 357};

    LinkToWidget(Vistrel& mainApp, Callback<void(const GetLinkReturnModel&)> onChoice);

    /// Shows that link and the document's current page. The tab stays the one last chosen.
    void prepare(const QString& link, bool removable);
    void resetLanguage() override;

private:
    Ref<Sprite> startTab(int index, const char* hintKey);
    void buildWebTab();
    void buildPageTab();
    void addAddress();
    void layOutSectors();
    void showPage(int pageNumber);

    Vistrel& _mainApp;
    Callback<void(const GetLinkReturnModel&)> _onChoice;
    Ref<ZdTabBar> _tabs;
    Ref<ZdInputField> _address;
    Ref<ZdButton> _remove;
    Ref<Sprite> _navigator, _picture, _sectors;
    QSizeF _gridSize;
    int _pageNumber = 0;
};

} // namespace vistrel
