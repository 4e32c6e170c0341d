#include "display/PlatformFont.h"

#include "platform/gdi/DialogUnits.h"

#include <QFontMetricsF>
#include <QString>
#include <cstdlib>

namespace {

constexpr int kDialogPixelHeight = 11;
constexpr int kNarrowestStretch = 50;

bool IsClassicDialogFace(const std::string& face) {
    return face.empty() || face == "MS Sans Serif" || face == "MS Shell Dlg";
}

// The classic measure of a face's character width: the mean advance of the 52 letters.
qreal AverageCharacterWidth(const QFont& font) {
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return QFontMetricsF(font).horizontalAdvance(letters) / letters.size();
}

} // namespace

QFont PlatformFont::ToQFont(const FontDescription& description) {
    const int height = description.height != 0 ? std::abs(description.height) : kDialogPixelHeight;
    QFont font = IsClassicDialogFace(description.face) ? SansSerif(height)
                                                       : QFont(QString::fromStdString(description.face));
    font.setPixelSize(height);
    font.setWeight(description.weight >= FW_BOLD ? QFont::Bold : QFont::Normal);
    font.setItalic(description.italic);
    font.setUnderline(description.underline);
    return font;
}

QFont PlatformFont::DialogFont() {
    return SansSerif(kDialogPixelHeight);
}

QFont PlatformFont::SansSerif(int pixelHeight) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setStretch(DialogStretch());
    return font;
}

int PlatformFont::DialogStretch() {
    // Measured once: the faces a machine has do not change while it runs. Stretch is not linear
    // (a face may have condensed variants), so it is stepped down until the width fits.
    static const int stretch = [] {
        QFont font(QStringLiteral("Sans Serif"));
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(kDialogPixelHeight);
        int candidate = QFont::Unstretched;
        for (; candidate > kNarrowestStretch; --candidate) {
            font.setStretch(candidate);
            if (AverageCharacterWidth(font) <= DialogUnits::baseUnitX)
                break;
        }
        return candidate;
    }();
    return stretch;
}
