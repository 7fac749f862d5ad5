#pragma once

#include "widgets/ui/buttons/ZdButtonTab.h"

namespace vistrel {

class XRow;
class ZdThrowScroll;

/// A row of tabs with one page each, of which the current tab's shows. It is not shown itself: its owner places
/// tabBar(), fills the pages and destroys what it put there.
class ZdTabBar final : public virtual IActivateListeners, public virtual IDestroyableComponent {
public:
    struct Options {
        QStringList tabLabels;
        /// Of a tab that is not sized to its label.
        double tabWidth = 135;
        /// Of single tabs that are not sized to their labels, by index; the others are `tabWidth` wide.
        std::vector<double> tabWidths;
        double tabStart = 8;
        double tabPadding = 3;
        /// Hears of every click, also on the current tab.
        Callback<void(int index)> onClick;
        /// Whether it is armed at once.
        bool addListeners = true;
        std::vector<Ref<DisplayObject>> tabIcons;
        double autoSizePadding = 50;
        ButtonStyle style;
        ZdButtonTab::Type buttonType = ZdButtonTab::Type::Normal;
        /// A row that is wider scrolls between two arrows.
        std::optional<double> maxSize;
        double tabHeight = ZdButton::DEFAULT_HEIGHT;
        bool textVisible = true;
        bool autoSize = true;
    };

    explicit ZdTabBar(const Options& options);

    /// Holds the tabs and, below them, the pages.
    const Ref<Sprite>& tabBar() const { return _view; }
    /// Empty for an index outside the tabs.
    Ref<Sprite> getPage(int index) const;

    int selectedTab() const { return _selected; }
    /// Does not report, and ignores an index outside the tabs.
    void setSelectedTab(int index);
    /// These two change only the looks of the tabs.
    void triggerTabClicked(int index);
    void deselectAll() { lightTab(-1); }

    void renameButtons(const QStringList& names);
    /// Shows only the tabs with these labels.
    void setVisibilityTo(const QStringList& labels);

    void activateListeners(bool state) override;
    void destroy() override;

private:
    enum class Way { Back = -1, Forward = 1 };

    Ref<ZdButtonTab> makeTab(ZdButton::Options tab) const;
    void addScrolling(double barHeight);
    void addArrow(Way way, double x);
    double visibleWidth() const;
    void scroll(Way way);
    void lightTab(int index);

    Options _options;
    Ref<Sprite> _view = make<Sprite>();
    Ref<XRow> _strip;
    std::vector<Ref<ZdButtonTab>> _tabs;
    std::vector<Ref<Sprite>> _pages;
    std::vector<Ref<ZdButtonTab>> _arrows;
    Ref<ZdThrowScroll> _scrollArea;
    int _selected = 0;
    /// How many visible widths the arrows have gone.
    int _scrollStep = 0;
};

} // namespace vistrel
