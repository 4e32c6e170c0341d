/*
 * Builds one toolbar out of several button sets by appending each set's buttons and pictures to
 * what the bar already holds. AddButtonSet records where a set's buttons and pictures begin, and
 * the later lookups and picture switches count from those offsets. They therefore hold only while
 * sets are added at the end and buttons keep their positions.
 */
#include "host/framework/CExtendedToolBar.h"

#include "platform/base/AsciiText.h"
#include "platform/resources/Bitmap.h"
#include "platform/resources/ResourceChain.h"
#include "platform/resources/ToolbarTemplate.h"

#include <algorithm>
#include <memory>

namespace {

// The two pictures side by side, the first at the left.
std::shared_ptr<const Bitmap> Beside(const Bitmap* left, const Bitmap& right) {
    // A null left picture counts as zero pixels wide, so the first set's bitmap is copied alone.
    const int leftWidth = left == nullptr ? 0 : left->Width();
    const int height = std::max(left == nullptr ? 0 : left->Height(), right.Height());
    auto joined = std::make_shared<Bitmap>(leftWidth + right.Width(), height, CToolBar::kTransparentColour);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < leftWidth; ++x)
            joined->SetPixel(x, y, left->Pixel(x, y));
        for (int x = 0; x < right.Width(); ++x)
            joined->SetPixel(leftWidth + x, y, right.Pixel(x, y));
    }
    return joined;
}

} // namespace

const CRuntimeClass CExtendedToolBar::runtimeClass =
    RuntimeClassFor<CExtendedToolBar, CToolBar>("CExtendedToolBar");

BOOL CExtendedToolBar::AddButtonSet(LPCTSTR name) {
    const std::shared_ptr<const ToolbarTemplate> resource = ResourceChain::FindToolbar(ResourceId(name));
    const std::shared_ptr<const Bitmap> pictures = ResourceChain::LoadBitmap(ResourceId(name));
    if (resource == nullptr || pictures == nullptr || HasButtonSet(name))
        return FALSE;
    // Only the first set fixes the button and image size; the pictures of later sets are counted
    // with that same width.
    if (m_sets.empty() && resource->buttonWidth > 0 && resource->buttonHeight > 0) {
        const CSize image(resource->buttonWidth, resource->buttonHeight);
        SetSizes(image + kButtonMargin, image);
    }
    // SetButtons below replaces the whole row, so the present buttons are copied first and get
    // their style, image and state back afterwards.
    std::vector<Button> buttons;
    for (int index = 0; index < GetCount(); ++index)
        buttons.push_back(*GetButton(index));

    const std::shared_ptr<const Bitmap> previous = GetBitmap();
    // At least 1, as it divides the widths below. With 16-pixel images, an old strip of 64 pixels
    // gives firstPicture 4 and a new bitmap of 96 pixels gives pictureCount 6.
    const int imageWidth = std::max(1, static_cast<int>(GetImageSize().cx));
    ButtonSet set{CString(name),
                  GetCount(),
                  static_cast<int>(resource->buttons.size()),
                  previous == nullptr ? 0 : previous->Width() / imageWidth,
                  pictures->Width() / imageWidth,
                  0,
                  {}};
    // A separator takes a place in the row but no picture, so images are numbered apart from
    // positions: with firstPicture 4, a button, a separator and a button get images 4, -1 and 5.
    for (UINT id : resource->buttons) {
        if (id == ToolbarTemplate::kSeparator) {
            buttons.push_back(Button{ID_SEPARATOR, TBBS_SEPARATOR, TBSTATE_ENABLED, -1});
            continue;
        }
        buttons.push_back(
            Button{id, TBBS_BUTTON, TBSTATE_ENABLED, set.firstPicture + set.buttonsWithPicture++});
    }
    // One state for each position, separators included, so that the index from ButtonInSet fits
    // directly.
    set.states.assign(static_cast<std::size_t>(set.buttonCount), 0);

    std::vector<UINT> ids;
    for (const Button& button : buttons)
        ids.push_back(button.id);
    SetButtons(ids.data(), static_cast<int>(ids.size()));
    for (int index = 0; index < static_cast<int>(buttons.size()); ++index) {
        const Button& button = buttons[static_cast<std::size_t>(index)];
        SetButtonInfo(index, button.id, button.style, button.image);
        SetButtonState(index, button.state);
    }
    // New pictures go to the right of the old ones, which keeps the image indexes of earlier sets
    // valid.
    SetBitmap(Beside(previous.get(), *pictures));
    m_sets.push_back(std::move(set));
    return TRUE;
}

BOOL CExtendedToolBar::UpdateButtonInfo(LPCTSTR buttonSetName, UINT commandId, int state) {
    const int setIndex = FindSet(buttonSetName);
    ButtonSet* set = setIndex < 0 ? nullptr : &m_sets[static_cast<std::size_t>(setIndex)];
    const int inSet = set == nullptr ? -1 : ButtonInSet(*set, commandId);
    if (inSet < 0)
        return FALSE;
    // Recorded before the picture is looked for, so the state is kept even when the set has no
    // picture for it.
    set->states[static_cast<std::size_t>(inSet)] = state;
    const int index = set->firstButton + inSet;
    UINT id = 0;
    UINT style = 0;
    int image = 0;
    GetButtonInfo(index, id, style, image);
    const int ordinal = image - set->firstPicture;
    // The remainder removes the offset of the state shown before. With firstPicture 4 and 3
    // buttons with pictures, image 8 has ordinal 4 and base 1; state 0 then gives picture 1, image
    // 5, and state 1 gives picture 4, image 8 again.
    const int base = ordinal % std::max(1, set->buttonsWithPicture);
    const int picture = base + state * set->buttonsWithPicture;
    // A negative state or one past the set's pictures leaves the present image.
    if (state >= 0 && picture < set->pictureCount)
        SetButtonInfo(index, id, style, set->firstPicture + picture);
    return TRUE;
}

int CExtendedToolBar::GetButtonInfoState(LPCTSTR buttonSetName, UINT commandId) const {
    const int setIndex = FindSet(buttonSetName);
    const ButtonSet* set = setIndex < 0 ? nullptr : &m_sets[static_cast<std::size_t>(setIndex)];
    const int inSet = set == nullptr ? -1 : ButtonInSet(*set, commandId);
    return inSet < 0 ? -1 : set->states[static_cast<std::size_t>(inSet)];
}

int CExtendedToolBar::FindSet(LPCTSTR name) const {
    // A null name is looked up as an empty one.
    const std::string wanted = name == nullptr ? std::string() : std::string(name);
    const auto found = std::ranges::find_if(m_sets, [&](const ButtonSet& set) {
        return AsciiText::EqualNoCase(set.name.GetStdString(), wanted);
    });
    return found == m_sets.end() ? -1 : static_cast<int>(found - m_sets.begin());
}

int CExtendedToolBar::ButtonInSet(const ButtonSet& set, UINT commandId) const {
    // Separators share this id, so it cannot name one button.
    if (commandId == ID_SEPARATOR)
        return -1;
    for (int inSet = 0; inSet < set.buttonCount; ++inSet) {
        if (GetItemID(set.firstButton + inSet) == commandId)
            return inSet;
    }
    return -1;
}
