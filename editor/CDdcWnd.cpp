/*
 * Runs one drag from Begin to the button release or the loss of the mouse capture. The constructor
 * makes the window, saves the cursor and the capture holder and takes the capture; moves then
 * record the window under the pointer, and a release there may send the drop to the list. Both
 * endings go through EndDrag, whose DestroyWindow leads to PostNcDestroy and the deletion of the
 * object. The static s_active admits one drag at a time, and the two flags keep messages sent
 * during the drop or the clean-up from ending the drag twice.
 */
#include "editor/CDdcWnd.h"

#include "editor/CDDListCtrl.h"
#include "module/CorvanMirelModule.h"
#include "module/ModuleMessages.h"
#include "platform/window/MessageEntries.h"
#include "platform/window/WindowApi.h"
#include "resources/CorvanMirelIds.h"

CDdcWnd* CDdcWnd::s_active = nullptr;

const CRuntimeClass CDdcWnd::runtimeClass = RuntimeClassFor<CDdcWnd, CWnd>("CDdcWnd");

const MessageTable& CDdcWnd::GetThisMessageMap() {
    static const MessageTable table{&CWnd::GetThisMessageMap(),
                                    {
                                        On<WM_MOUSEMOVE>(&CDdcWnd::OnMouseMove),
                                        On<WM_LBUTTONUP>(&CDdcWnd::OnLButtonUp),
                                        On<WM_CAPTURECHANGED>(&CDdcWnd::OnCaptureChanged),
                                    }};
    return table;
}

CDdcWnd* CDdcWnd::Begin(CDDListCtrl& list) {
    if (IsDragUnderWay() || !::IsWindow(list.GetSafeHwnd()))
        return nullptr;
    auto* drag = new CDdcWnd(list);
    // The constructor reports failure only by leaving no window. PostNcDestroy will not run for
    // such an object, so it is deleted here.
    if (drag->m_hWnd == nullptr) {
        delete drag;
        return nullptr;
    }
    return drag;
}

CDdcWnd::CDdcWnd(CDDListCtrl& list)
    : m_list(list.GetSafeHwnd()) {
    if (!RegisterDragClass() || !CreateEx(0, className, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr))
        return;
    s_active = this;
    m_underPointer = nullptr;
    WNDCLASS dragClass;
    ::GetClassInfo(className, &dragClass);
    m_previousCursor = ::GetCursor();
    if (dragClass.cursor != nullptr)
        ::SetCursor(dragClass.cursor);
    // Read before SetCapture, which would otherwise make this window its own previous holder.
    m_previousCapture = ::GetCapture();
    SetCapture();
}

CDdcWnd::~CDdcWnd() {
    // An object whose window could not be made never became the active drag, so it must not clear
    // the pointer.
    if (s_active == this)
        s_active = nullptr;
}

bool CDdcWnd::RegisterDragClass() {
    WNDCLASS dragClass;
    // The class stays registered after the first drag, and registering the same name again would
    // fail, so later drags stop here.
    if (::GetClassInfo(className, &dragClass))
        return true;
    dragClass.style = CS_OWNDC;
    dragClass.className = className;
    if (const HINSTANCE module = CorvanMirelModule::Instance())
        dragClass.cursor = ::LoadCursor(module, IDC_DRAG_ROW);
    return ::RegisterClass(&dragClass) != 0;
}

void CDdcWnd::OnMouseMove(UINT, CPoint point) {
    // Mouse messages carry client coordinates, but WindowFromPoint expects screen coordinates.
    ClientToScreen(&point);
    m_underPointer = ::WindowFromPoint(point);
}

void CDdcWnd::OnLButtonUp(UINT flags, CPoint point) {
    if (m_dropping || m_ending)
        return;
    // The release point counts as where the pointer went last.
    OnMouseMove(flags, point);
    // OnMouseMove converted its own copy of the point, so it is converted again here; the drop
    // message carries screen coordinates.
    ClientToScreen(&point);
    if (m_underPointer == m_list && ::IsWindow(m_list)) {
        // SendMessage returns only after the list and its page have handled the drop. If they take
        // the capture meanwhile, the flag stops OnCaptureChanged from deleting this object while
        // this method still needs it.
        m_dropping = true;
        ::SendMessage(m_list, WM_DO_DRAG_DROP, 0,
                      MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
        m_dropping = false;
    }
    m_underPointer = nullptr;
    EndDrag();
}

void CDdcWnd::OnCaptureChanged(CWnd*) {
    // While the drop is reported the release ends the drag; otherwise losing the capture ends it.
    if (m_dropping || m_ending)
        return;
    EndDrag();
}

void CDdcWnd::EndDrag() {
    // ReleaseCapture below sends WM_CAPTURECHANGED to this window before it returns; without the
    // flag that would enter EndDrag a second time.
    m_ending = true;
    ::SetCursor(m_previousCursor);
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    // A window that took the capture from the drag keeps it.
    if (::GetCapture() == nullptr && ::IsWindow(m_previousCapture))
        ::SetCapture(m_previousCapture);
    DestroyWindow();
}

// Called as the last step of window destruction, so the object must have been made with new, as
// Begin does.
void CDdcWnd::PostNcDestroy() {
    delete this;
}
