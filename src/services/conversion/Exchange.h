#pragma once

#include "services/conversion/Zip.h"
#include "services/media/Pictures.h"

namespace vistrel::services {

class MediaStore;

// The interactive-whiteboard exchange format: a zip whose content.xml holds pages of simple SVG.

/// The files of an exchange file that has pages; nothing for anything else.
std::optional<ZipFiles> openExchangeFile(std::string_view bytes);
/// Makes a document of its shapes, ink, text and pictures. The pictures go into the store.
std::string importExchangeFile(const ZipFiles& files, PixelSize canvas, const MediaStore& store);
// A whiteboard notebook: a zip whose IMS content package manifest, imsmanifest.xml, names one SVG drawing per page,
// with the pictures beside them.

/// The files of a notebook whose manifest names pages that are all there and are drawings; nothing for anything else.
std::optional<ZipFiles> openNotebookFile(std::string_view bytes);
/// Makes a document of its pages as an exchange file's: editable text, shapes, ink and pictures. What the reader does
/// not know is left out, and its names go to the log.
std::string importNotebookFile(const ZipFiles& files, PixelSize canvas, const MediaStore& store);

/// The backgrounds, ink, text and pictures of a document as an exchange file; nothing for what is no document.
std::optional<std::string> exportExchangeFile(std::string_view document, const MediaStore& store);

} // namespace vistrel::services
