/*
 * Builds a resource module in memory from the script text and a drawn toolbar bitmap, and holds it
 * registered through a member of FrameTestResources. The constructor calls MakeModule, which files
 * the script and the bitmap under the names the module is asked to read, so the tests need no
 * files on disk.
 */
#include "FrameTestResources.h"

#include "platform/resources/Bitmap.h"
#include "platform/resources/MemoryResourceFiles.h"

namespace frames_test {

namespace {

constexpr const char* kScript = R"(
TestMenu MENU
BEGIN
    POPUP "&Instrument"
    BEGIN
        MENUITEM "&Flow On", 3001
        MENUITEM "&Lamp On", 3002
        MENUITEM SEPARATOR
        MENUITEM "&Orphan", 3003
        MENUITEM "&Handled Only", 3004
        POPUP "&More"
        BEGIN
            MENUITEM "&Deep", 3005
        END
    END
    POPUP "&Routing"
    BEGIN
        MENUITEM "View", 1001
        MENUITEM "Document", 1002
        MENUITEM "Frame", 1003
        MENUITEM "Target", 1004
        MENUITEM "Application", 1005
    END
END

TestBar TOOLBAR 16, 15
BEGIN
    BUTTON 3001
    SEPARATOR
    BUTTON 3002
    BUTTON 3003
END
TestBar BITMAP "bar.bmp"

STRINGTABLE
BEGIN
    3001 "Start or stop the pump\nStart or stop pumping"
    3002 "Turn the lamp on or off\nLamp"
END

StatusBarTemplate DIALOG 0, 0, 86, 218
STYLE WS_CHILD
FONT 8, "MS Sans Serif"
BEGIN
    PUSHBUTTON "Go", 4001, 4, 4, 40, 14
END

FormTemplate DIALOG 0, 0, 120, 60
STYLE WS_CHILD
FONT 8, "MS Sans Serif"
BEGIN
    EDITTEXT 4101, 4, 4, 60, 12
END
)";

std::vector<std::uint8_t> ToolbarPictures() {
    // One cell for each of the three BUTTON lines of TestBar; its separator has no picture.
    Bitmap pictures(3 * kPictureWidth, kPictureHeight, RGB(192, 192, 192));
    const COLORREF colours[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
    // One marked pixel per cell, at x = 8, 24 and 40; the rest stays grey.
    for (int picture = 0; picture < 3; ++picture)
        pictures.SetPixel(picture * kPictureWidth + 8, 7, colours[picture]);
    return pictures.ToBmp();
}

std::shared_ptr<const ResourceModule> MakeModule() {
    MemoryResourceFiles files;
    files.Add("frames.rc", std::string(kScript));
    // The name has to match the one in the script's BITMAP statement.
    files.Add("bar.bmp", ToolbarPictures());
    return std::make_shared<const ResourceModule>("FramesTest", "frames.rc", files);
}

} // namespace

FrameTestResources::FrameTestResources()
    : m_registration(MakeModule()) {}

} // namespace frames_test
