#pragma once

#include "platform/object/Object.h"

#include <QString>

namespace vistrel {

class Vistrel;

/// Exports the current document in the whiteboard exchange format. The server converts the stored file, so a document
/// must have been saved there. Several exports may run side by side.
class SaveIWB final : public virtual Object {
public:
    explicit SaveIWB(Vistrel& mainApp) : _mainApp(mainApp) {}

    /// For a document that is not stored, it offers to save it first.
    void exportIWB();
    /// Fetches the converted file of that database id and offers it for saving.
    void exportStoredFile(const QString& databaseID);

private:
    void offerToStore();

    Vistrel& _mainApp;
};

} // namespace vistrel
