/*
 * Implements IAccessible once for every screen-reader object, turning each call into the virtual
 * hooks Children, Name, Role, State, Box and the rest. ChildOf checks each VARIANT first: only
 * VT_I4 values naming CHILDID_SELF or 1..Children() pass, so the hooks never see another id. Most
 * calls check Alive before using the window, returning CO_E_OBJNOTCONNECTED once it is gone. Text
 * and ToBstr turn an empty string into a null BSTR and S_FALSE.
 */
#include "accessible_object.h"

namespace veldamo::ui::native {

namespace {

void SetChild(VARIANT* v, long child) {
  VariantInit(v);
  v->vt = VT_I4;
  v->lVal = child;
}

// An empty text, or a failed allocation, gives a null BSTR and S_FALSE rather than an error.
HRESULT Text(const std::wstring& text, BSTR* out) {
  if (out == nullptr) return E_POINTER;
  *out = ToBstr(text);
  return *out != nullptr ? S_OK : S_FALSE;
}

}  // namespace

BSTR ToBstr(const std::wstring& text) {
  return text.empty() ? nullptr
                      : SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

LRESULT ReturnAccessible(AccessibleObject* object, WPARAM wparam) {
  // LresultFromObject takes its own reference for the client, so releasing the caller's here
  // leaves the object alive only as long as the client holds it.
  const LRESULT result = LresultFromObject(__uuidof(IAccessible), wparam, object);
  object->Release();
  return result;
}

HRESULT AccessibleObject::GetTypeInfoCount(UINT* count) {
  if (count == nullptr) return E_POINTER;
  *count = 0;
  return S_OK;
}

long AccessibleObject::ChildOf(const VARIANT& child) const {
  if (child.vt != VT_I4) return -1;
  if (child.lVal == CHILDID_SELF) return CHILDID_SELF;
  // With Children() of 3, the ids 1 to 3 pass and 4 or a negative id gives -1.
  return child.lVal >= 1 && child.lVal <= Children() ? child.lVal : -1;
}

long AccessibleObject::State(long /*child*/) const {
  // Only visibility is reported; a visible window's state is 0.
  return IsWindowVisible(window_) ? 0 : STATE_SYSTEM_INVISIBLE;
}

RECT AccessibleObject::Box(long /*child*/) const {
  RECT box{};
  GetWindowRect(window_, &box);
  return box;
}

HRESULT AccessibleObject::get_accParent(IDispatch** parent) {
  if (parent == nullptr) return E_POINTER;
  *parent = nullptr;
  if (!Alive()) return CO_E_OBJNOTCONNECTED;
  // The window's own frame object, as for any client area.
  return AccessibleObjectFromWindow(window_, static_cast<DWORD>(OBJID_WINDOW), __uuidof(IDispatch),
                                    reinterpret_cast<void**>(parent));
}

HRESULT AccessibleObject::get_accChildCount(long* count) {
  if (count == nullptr) return E_POINTER;
  *count = Alive() ? Children() : 0;
  return S_OK;
}

HRESULT AccessibleObject::get_accChild(VARIANT child, IDispatch** object) {
  if (object == nullptr) return E_POINTER;
  *object = nullptr;
  // The children are simple elements, answered by this object.
  return ChildOf(child) > 0 ? S_FALSE : E_INVALIDARG;
}

HRESULT AccessibleObject::get_accName(VARIANT child, BSTR* name) {
  if (!Alive()) return CO_E_OBJNOTCONNECTED;
  const long id = ChildOf(child);
  if (id < 0) return E_INVALIDARG;
  return Text(Name(id), name);
}

HRESULT AccessibleObject::get_accValue(VARIANT, BSTR* value) {
  if (value != nullptr) *value = nullptr;
  return DISP_E_MEMBERNOTFOUND;
}

HRESULT AccessibleObject::get_accDescription(VARIANT, BSTR* text) {
  if (text != nullptr) *text = nullptr;
  return S_FALSE;
}

// Unlike the name and state, the role is answered whether or not the window still exists.
HRESULT AccessibleObject::get_accRole(VARIANT child, VARIANT* role) {
  if (role == nullptr) return E_POINTER;
  const long id = ChildOf(child);
  if (id < 0) return E_INVALIDARG;
  SetChild(role, Role(id));
  return S_OK;
}

HRESULT AccessibleObject::get_accState(VARIANT child, VARIANT* state) {
  if (state == nullptr) return E_POINTER;
  if (!Alive()) return CO_E_OBJNOTCONNECTED;
  const long id = ChildOf(child);
  if (id < 0) return E_INVALIDARG;
  SetChild(state, State(id));
  return S_OK;
}

HRESULT AccessibleObject::get_accHelp(VARIANT, BSTR* text) {
  if (text != nullptr) *text = nullptr;
  return S_FALSE;
}

HRESULT AccessibleObject::get_accHelpTopic(BSTR* file, VARIANT, long* topic) {
  if (file != nullptr) *file = nullptr;
  if (topic != nullptr) *topic = 0;
  return S_FALSE;
}

HRESULT AccessibleObject::get_accKeyboardShortcut(VARIANT, BSTR* text) {
  if (text != nullptr) *text = nullptr;
  return S_FALSE;
}

HRESULT AccessibleObject::get_accFocus(VARIANT* child) {
  if (child == nullptr) return E_POINTER;
  VariantInit(child);
  long focused = CHILDID_SELF;
  // No focused child leaves the VARIANT empty with S_FALSE.
  if (!Alive() || !Focused(&focused)) return S_FALSE;
  SetChild(child, focused);
  return S_OK;
}

HRESULT AccessibleObject::get_accSelection(VARIANT* children) {
  if (children != nullptr) VariantInit(children);
  return S_FALSE;
}

HRESULT AccessibleObject::get_accDefaultAction(VARIANT child, BSTR* action) {
  const long id = ChildOf(child);
  if (id < 0) return E_INVALIDARG;
  return Text(DefaultAction(id), action);
}

HRESULT AccessibleObject::accSelect(long flags, VARIANT child) {
  const long id = ChildOf(child);
  if (id < 0) return E_INVALIDARG;
  return Alive() && Select(flags, id) ? S_OK : S_FALSE;
}

HRESULT AccessibleObject::accLocation(long* left, long* top, long* width, long* height,
                                      VARIANT child) {
  if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) return E_POINTER;
  if (!Alive()) return CO_E_OBJNOTCONNECTED;
  const long id = ChildOf(child);
  if (id < 0) return E_INVALIDARG;
  // A box of {100,50,300,150} gives left 100, top 50, width 200 and height 100.
  const RECT box = Box(id);
  *left = box.left;
  *top = box.top;
  *width = box.right - box.left;
  *height = box.bottom - box.top;
  return S_OK;
}

HRESULT AccessibleObject::accNavigate(long direction, VARIANT start, VARIANT* end) {
  if (end == nullptr) return E_POINTER;
  VariantInit(end);
  const long from = ChildOf(start);
  if (from < 0) return E_INVALIDARG;
  const long count = Children();
  long to = 0;
  // The children form one line, so up and left count as previous and down and right as next; with
  // 3 children, next from 3 and previous from 1 give 0, answered as S_FALSE.
  switch (direction) {
    // Only the object itself has first and last children; asked of a child, these give 0.
    case NAVDIR_FIRSTCHILD: to = from == CHILDID_SELF ? 1 : 0; break;
    case NAVDIR_LASTCHILD: to = from == CHILDID_SELF ? count : 0; break;
    case NAVDIR_NEXT:
    case NAVDIR_DOWN:
    case NAVDIR_RIGHT: to = from > 0 && from < count ? from + 1 : 0; break;
    case NAVDIR_PREVIOUS:
    case NAVDIR_UP:
    case NAVDIR_LEFT: to = from > 1 ? from - 1 : 0; break;
    default: return E_INVALIDARG;
  }
  // This also catches an object with no children, where first child gives 1 but the count is 0.
  if (to < 1 || to > count) return S_FALSE;
  SetChild(end, to);
  return S_OK;
}

HRESULT AccessibleObject::accHitTest(long x, long y, VARIANT* child) {
  if (child == nullptr) return E_POINTER;
  VariantInit(child);
  if (!Alive()) return CO_E_OBJNOTCONNECTED;
  RECT box{};
  GetWindowRect(window_, &box);
  const POINT at{x, y};
  // A point outside the window leaves the VARIANT empty with S_FALSE; inside it, ChildAt picks a
  // child or the object.
  if (!PtInRect(&box, at)) return S_FALSE;
  SetChild(child, ChildAt(at));
  return S_OK;
}

HRESULT AccessibleObject::accDoDefaultAction(VARIANT child) {
  if (!Alive()) return CO_E_OBJNOTCONNECTED;
  const long id = ChildOf(child);
  if (id < 0) return E_INVALIDARG;
  // A hook that does nothing answers DISP_E_MEMBERNOTFOUND, as for an object without a default
  // action.
  return DoDefaultAction(id) ? S_OK : DISP_E_MEMBERNOTFOUND;
}

}  // namespace veldamo::ui::native
