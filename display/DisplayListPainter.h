#pragma once
// Replays what a window recorded into its display list with a real painter: fills, frames, 3D
// edges, text laid out by its DT_ flags in its colours and font, lines, and pictures with their
// transparent colour left undrawn. A centred text too wide for its field is drawn from its beginning.

#include "platform/base/Types.h"

#include <optional>

class Bitmap;
class DisplayList;
struct DisplayItem;
class QImage;
class QPainter;
class QString;

class DisplayListPainter {
public:
    static void Paint(QPainter& painter, const DisplayList& list);
    static void PaintItem(QPainter& painter, const DisplayItem& item);
    // The picture as an image; pixels of `transparent` become fully transparent.
    static QImage ToImage(const Bitmap& picture, std::optional<COLORREF> transparent = std::nullopt);
    // The whole texts of the list that do not fit where they are drawn, one a line; empty when all fit.
    static QString CutShortTexts(const DisplayList& list);

private:
    static void PaintFrame(QPainter& painter, const DisplayItem& item);
    static void PaintEdge(QPainter& painter, const DisplayItem& item);
    static void PaintText(QPainter& painter, const DisplayItem& item);
    static void PaintLine(QPainter& painter, const DisplayItem& item);
    static void PaintPicture(QPainter& painter, const DisplayItem& item);
};
