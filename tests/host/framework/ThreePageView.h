#pragma once
// A frame showing a property view of three ValuePages over a document holding one TestData.

#include "TestData.h"
#include "ValuePage.h"
#include "host/framework/CGenericDoc.h"
#include "host/framework/CGenericPropertyView.h"
#include "platform/frames/CFrameWnd.h"

#include <memory>

class ThreePageView {
public:
    ThreePageView();
    ~ThreePageView();
    ThreePageView(const ThreePageView&) = delete;
    ThreePageView& operator=(const ThreePageView&) = delete;

    ValuePage& Page(int index) const;
    HWND Edit(int page) const;
    CString EditText(int page) const;
    // Types into the page's edit field as a person would.
    void Type(int page, const char* text) const;
    bool ClickTab(int index) const;

    std::unique_ptr<CGenericDoc> document = std::make_unique<CGenericDoc>();
    TestData* data = new TestData;
    CFrameWnd* frame = new CFrameWnd;
    CGenericPropertyView* view = new CGenericPropertyView;

private:
    HWND m_window = nullptr;
};
