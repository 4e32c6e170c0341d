/*
 * Attaches the presentation to the session before creating the dialog, then synchronizes; teardown
 * destroys the dialog's window before the presentation.
 */
#include "ShowcaseFixture.h"

#include "data/display_ids.h"

ShowcaseFixture::ShowcaseFixture() {
    presentation = std::make_unique<QtPresentation>(session.Session(), QtPresentation::Options{false, 10});
    EXPECT_TRUE(dialog.Create(IDD_SHOWCASE));
    presentation->Synchronize();
}

ShowcaseFixture::~ShowcaseFixture() {
    if (dialog.GetSafeHwnd() != nullptr)
        dialog.DestroyWindow();
    presentation.reset();
}
