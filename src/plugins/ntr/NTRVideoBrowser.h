#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "platform/display/Sprite.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

namespace vistrel {

class Category;
class IPluginInterface;
class LanguageObject;
class MediaBrowserPluginSettings;
class TextField;
class TileGrid;
class ZdButton;
class ZdLabelSizeColor;
class ZdThrowScroll;

namespace ntr {

/// The school-TV tab: age-group buttons on a start screen, pages of programmes, and an about view over either.
class NTRVideoBrowser final : public Sprite, public virtual IActivateListeners {
public:
    struct Options {
        Ref<IPluginInterface> host;
        Ref<MediaBrowserPluginSettings> settings;
        Ref<LanguageObject> texts;
        /// The age groups of the start-up reply; empty when it failed.
        QJsonArray ageGroups;
        /// The names of the age groups from 1.
        QJsonArray ageNames;
    };

    explicit NTRVideoBrowser(const Options& options);

    void onCategoryChange(const Ref<Category>& category);
    void onSearch(const QString& text);
    /// Shows or hides the start screen.
    void toggleMainContent(bool shown);
    void contentSizeChanged();

    /// What the tests read.
    int currentPage() const { return _shownPage; }
    bool startScreenShown() const;
    bool aboutShown() const;
    const Ref<TileGrid>& grid() const { return _grid; }
    const Ref<ZdButton>& backButton() const { return _back; }
    const Ref<ZdButton>& nextButton() const { return _next; }
    const Ref<ZdButton>& infoButton() const { return _infoButton; }
    const std::vector<Ref<Sprite>>& ageButtons() const { return _ageButtons; }

    void activateListeners(bool state) override;
    void destroy() override;

private:
    Ref<ZdButton> addPageButton(int step);
    Ref<Sprite> makeAgeButton(int ageGroup, const QString& picture, QSizeF size);
    /// Scales the age buttons down to the room of `size` below the hint, and up to at most `largest`.
    void fitButtons(QSizeF size, double largest);
    void buildAbout();
    void toggleAbout();
    void request(const QString& address, int page);
    void showReply(const QJsonValue& reply, int page, int number);
    void turnPage(int step);
    void choose(const QJsonObject& item);

    Weak<IPluginInterface> _host;
    Ref<MediaBrowserPluginSettings> _settings;
    Ref<LanguageObject> _texts;
    QStringList _names;
    QString _base;

    Ref<Sprite> _start = addChild(make<Sprite>());
    Ref<DisplayObject> _logo;
    Ref<ZdLabelSizeColor> _hint;
    Ref<Sprite> _buttons;
    std::vector<Ref<Sprite>> _ageButtons;
    Ref<TileGrid> _grid;
    Ref<ZdButton> _back;
    Ref<ZdButton> _next;
    Ref<Sprite> _about;
    Ref<ZdThrowScroll> _aboutScroll;
    Ref<ZdButton> _infoButton;

    /// The tab's own entry of the menu, which the age-group buttons choose under.
    int _mainCategory = 0;
    int _ageGroup = 0;
    /// The page that is shown, and the one of the latest request.
    int _shownPage = 0;
    int _page = 0;
    QString _text;
    bool _startWasShown = true;
    /// Only the reply to the latest request is shown.
    int _latestRequest = 0;
};

} // namespace ntr
} // namespace vistrel
