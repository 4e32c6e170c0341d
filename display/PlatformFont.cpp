#include "display/PlatformFont.h"

#include <QString>
#include <cstdlib>

namespace {

constexpr int kDialogPixelHeight = 11;

bool IsClassicDialogFace(const std::string& face) {
    return face.empty() || face == "MS Sans Serif" || face == "MS Shell Dlg";
}

} // namespace

QFont PlatformFont::ToQFont(const FontDescription& description) {
    QFont font = IsClassicDialogFace(description.face) ? DialogFont()
                                                       : QFont(QString::fromStdString(description.face));
    font.setPixelSize(description.height != 0 ? std::abs(description.height) : kDialogPixelHeight);
    font.setWeight(description.weight >= FW_BOLD ? QFont::Bold : QFont::Normal);
    font.setItalic(description.italic);
    font.setUnderline(description.underline);
    return font;
}

QFont PlatformFont::DialogFont() {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kDialogPixelHeight);
    // The classic dialog face is narrow; the layouts' labels are measured for it and would wrap.
    font.setStretch(QFont::SemiCondensed);
    return font;
}
