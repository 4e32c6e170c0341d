#pragma once
// What a frame is given to make its view: the view's run-time class and the document it shows.
// Passed as the create parameter of the frame and of the view.

class CDocument;
class CFrameWnd;
struct CRuntimeClass;

struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};
