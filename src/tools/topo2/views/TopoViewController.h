#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

#include <QJsonObject>

namespace vistrel {

class MapItem;

class LanguageObject;
class TopoController;
class TopoLegendaView;
class TopoMinimapView;
class TopoPracticeAnswerView;
class TopoPracticeCurrentItemView;
class TopoSlideMenuView;
class TopoStartPracticeView;
struct AlertPair;
class ZdAlertOptionsModel;
class ZdButton;
class ZdScoreViewGoodWrong;

/// What the engine shows: the map, the choice before a practice, the practice and the review, one at a time with
/// short fades, and the menus in the tool's bottom bar that belong to each.
class TopoViewController final : public Sprite, public virtual IDestroyableComponent {
public:
    static constexpr int MAPSTANDARDVIEW = 0, STARTPRACTICEVIEW = 1, MAPPRACTICEVIEW = 2, PRACTICEANSWERVIEW = 3;

    TopoViewController(TopoController& controller, const Ref<Sprite>& menuBar);

    void init();
    void gotoView(int id);
    void updateLegenda();
    void toggleLegendas();
    /// Zoomed in or out past the first level, the keys fold to their titles so that they cover no names or land; a
    /// key folded or opened by hand stays so until the next change of level.
    void foldLegendas(bool folded);
    void updateMinimap(const QRectF& seen);
    /// On the map view no place lies half under the mini map, with a name cut at its edge: a place that it covers
    /// hides until the map moves it clear. Elsewhere every place shows, so that a practice can ask for each.
    void keepPlacesOffMinimap(const std::vector<std::vector<Ref<MapItem>>>& categories) const;
    void showPauseAlert();
    /// Whether the question whether to stop the practice waits for its answer.
    bool pauseAlertShown() const;
    /// What the tool held when the question whether to stop was asked.
    const QJsonObject& stateBeforePause() const { return _stateBeforePause; }

    TopoController& topoController() const { return _controller; }
    int currentView() const { return _currentView; }
    Ref<TopoSlideMenuView> topoSlideMenuView() const { return _slideMenu; }
    Ref<TopoStartPracticeView> topoStartPracticeView() const { return _startPractice; }
    Ref<TopoPracticeCurrentItemView> practiceCurrentItemView() const { return _question; }
    Ref<ZdScoreViewGoodWrong> practiceScoreView() const { return _score; }
    Ref<TopoPracticeAnswerView> topoPracticeAnswerView() const { return _answers; }
    Ref<TopoMinimapView> minimap() const { return _minimap; }
    const std::vector<Ref<TopoLegendaView>>& legendas() const { return _legendas; }
    Ref<Sprite> menuMapmode() const { return _menuMapmode; }
    Ref<ZdAlertOptionsModel> pauseAlert() const { return _pauseAlert; }

    void destroy() override;

private:
    Ref<ZdButton> menuButton(const Ref<Sprite>& menu, const QString& key, Callback<void()> onClick,
                             bool fitLabel = false);
    Ref<ZdButton> iconButton(const Ref<Sprite>& menu, const char* icon, Callback<void()> onClick);
    /// What fades in and out with the map view or the practice view.
    std::vector<Ref<DisplayObject>> viewElements(int id) const;
    void leave(int id);
    void enter(int id);
    static void fadeIn(const Ref<DisplayObject>& element);
    static void fadeOut(const Ref<DisplayObject>& element);

    TopoController& _controller;
    Weak<Sprite> _menuBar;
    int _currentView = -1;
    Ref<Sprite> _content;
    Ref<Sprite> _mapView;
    Ref<TopoSlideMenuView> _slideMenu;
    Ref<TopoStartPracticeView> _startPractice;
    Ref<TopoPracticeAnswerView> _answers;
    Ref<TopoMinimapView> _minimap;
    std::vector<Ref<TopoLegendaView>> _legendas;
    Ref<TopoPracticeCurrentItemView> _question;
    Ref<ZdScoreViewGoodWrong> _score;
    Ref<ZdAlertOptionsModel> _pauseAlert;
    Weak<AlertPair> _pauseShown;
    QJsonObject _stateBeforePause;
    Ref<Sprite> _menuMapmode, _menuStartPractice, _menuPractice, _menuFinish;
};

} // namespace vistrel
