#pragma once

#include "toolFramework/ToolAppBaseLoadSave.h"
#include "tools/mindmap/views/MindMapStyleManager.h"

namespace vistrel {

class ZdButton;

namespace mindmap {
class MindMapCore;
class MindMapStartView;
class MindMapNodeSettingsView;
class MindMapTaviroManager;
} // namespace mindmap

/// A map of cards that the teacher grows in front of the class, from a subject chosen on a start view, in one of
/// three structures and three styles; kept in the document and as a mind-map file of its own.
class MindMapToolDocClass_483 final : public ToolAppBaseLoadSave {
public:
    MindMapToolDocClass_483();

    QRectF getFixedBounds() const override { return {0, 0, 650, 535}; }
    QString saveState() override;
    std::optional<QRectF> shownBounds(const Ref<const DisplayObject>& space) const override;
    void closeTool() override;
    void lessonShown(bool shown) override;
    void activateListeners(bool on) override;
    void destroy() override;

    /// The start view in front (from the node settings), or the map.
    void showSettingsMenu(bool on);
    void start();
    void startTaviro();
    const Ref<LanguageObject>& language() const { return lang; }
    Ref<mindmap::MindMapCore> mindMapCore() const { return _core; }
    Ref<mindmap::MindMapStartView> startView() const { return _startView; }
    Ref<ZdButton> btStartTaviro() const { return _btTaviro; }
    Ref<mindmap::MindMapTaviroManager> taviroManager() const { return _taviro; }
    mindmap::MindMapStyleManager& styleManager() { return _styles; }
    Ref<IToolsIntface> bridge() const { return Ref<IToolsIntface>(toolBridge); }
    /// The file's thumbnail: the map, without selection, cut to what it draws.
    QImage createThumb();

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void loadMap(const Xml& state);
    void buildMenu();
    void placeMenu();
    void askReset();
    void choicesChanged(int layout, int style);
    void showMap();
    /// Puts a card's text into the subject field, which holds one line: its lines are joined by spaces.
    void showCardAsSubject(const QString& text);
    /// The root card's text at the start: the subject, or the card's own text while the field shows it untouched.
    QString subjectToStart() const;
    /// What the start view holds before the map is started: the structure, the style and the typed subject.
    struct StartChoices {
        int structure = 0;
        int style = 0;
        QString subject;
        bool operator==(const StartChoices&) const = default;
    };
    StartChoices choices() const;
    QRectF classBarOnStage() const;
    void stopSounds();

    mindmap::MindMapStyleManager _styles{2};
    Ref<mindmap::MindMapCore> _core;
    Ref<mindmap::MindMapStartView> _startView;
    Ref<mindmap::MindMapTaviroManager> _taviro;
    Ref<ZdButton> _btStart, _btReset, _btTaviro, _btLoadSave;
    bool _firstSettingsVisit = true;
    bool _mapLoaded = false;
    /// The map has been shown since the tool was made or last read a state.
    bool _started = false;
    /// A state read while the start view stays in front, and the choices that it left there.
    std::optional<std::pair<QString, StartChoices>> _unstartedState;
    /// The card text last put into the subject field, and what the field shows of it: a line break, which the field
    /// leaves out, would otherwise be lost at the start.
    std::optional<std::pair<QString, QString>> _cardSubject;
};

} // namespace vistrel
