/*
 * Commands that add a drawing, a text, an image or a video to a page. The classes differ in what
 * their constructors take and in the type name they report; undo, redo and release come unchanged
 * from CreatingCommand.
 */
#pragma once

#include "board/commands/CreatingCommand.h"
#include "core/models/BuildingBlockSettingsModel.h"

// Each of these makes its object when it is constructed; the caller records it.

namespace vistrel {

class DrawingModel;
class Page;
class StageObjectDrawPath;
class StageObjectText;
class Vistrel;
// Declared only, so a caller that builds a record includes its model header itself.
struct StageImageDataType;

class CommandDrawPath final : public CreatingCommand {
public:
    CommandDrawPath(Vistrel& mainApp, const Ref<Page>& page, const Ref<DrawingModel>& model);
    // The made object in its own type; ask for it before the command is released.
    Ref<StageObjectDrawPath> getDrawPath() const;
    QString getType() const override { return "CommandDrawPath"; }
};

/// The text opens for typing if the text tool is active.
class CommandText final : public CreatingCommand {
public:
    CommandText(Vistrel& mainApp, const Ref<Page>& page, double posX, double posY);
    Ref<StageObjectText> textObjectReference() const;
    QString getType() const override { return "CommandText"; }
};

// Scale and source travel in the record, not as separate arguments as in the SVG and graphic
// commands.
class CommandBitmapImage final : public CreatingCommand {
public:
    CommandBitmapImage(Vistrel& mainApp, const Ref<Page>& page, const StageImageDataType& record,
                       int buildingBlockID = 0, const BuildingBlockSettingsModel& settings = {});
    QString getType() const override { return "CommandBitmapImage"; }
};

// Takes the address of the image, where CommandGraphic takes a key.
class CommandSVG final : public CreatingCommand {
public:
    CommandSVG(Vistrel& mainApp, const Ref<Page>& page, const QString& address, double scale, int buildingBlockID = 0,
               const BuildingBlockSettingsModel& settings = {});
    QString getType() const override { return "CommandSVG"; }
};

class CommandGraphic final : public CreatingCommand {
public:
    CommandGraphic(Vistrel& mainApp, const Ref<Page>& page, const QString& key, double scale, int buildingBlockID = 0,
                   const BuildingBlockSettingsModel& settings = {});
    QString getType() const override { return "CommandGraphic"; }
};

class CommandYouTube final : public CreatingCommand {
public:
    CommandYouTube(Vistrel& mainApp, const Ref<Page>& page, const QString& address, const QString& videoId);
    QString getType() const override { return "CommandYouTube"; }
};

} // namespace vistrel
