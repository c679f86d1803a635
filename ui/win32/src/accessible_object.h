// A screen reader's object on plain MSAA (IAccessible): the COM plumbing and
// the answers every object here shares, so that each kind of object only
// says what it is. Objects look up their control through the window each
// time, so an object a screen reader keeps outlives the window safely.
#pragma once

#include "windows_api.h"

#include <oleacc.h>

#include <string>

#include "com_object.h"

namespace veldamo::ui::native {

class AccessibleObject : public ComObject<IAccessible, IDispatch> {
 public:
  explicit AccessibleObject(HWND window) : window_(window) {}

  // IDispatch: not offered; screen readers call the interface directly.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }

  // IAccessible, answered through the hooks below.
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT, BSTR* value) override;
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT, BSTR* text) override;
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* text) override;
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long* topic) override;
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* text) override;
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 protected:
  HWND Window() const { return window_; }
  bool Alive() const { return IsWindow(window_) != FALSE; }

  // What each kind of object says: its simple children are 1..Children().
  virtual long Children() const { return 0; }
  virtual std::wstring Name(long child) const = 0;
  virtual long Role(long child) const = 0;
  virtual long State(long child) const;
  virtual std::wstring DefaultAction(long /*child*/) const { return {}; }
  virtual bool DoDefaultAction(long /*child*/) { return false; }
  virtual bool Focused(long* /*child*/) const { return false; }
  virtual bool Select(long /*flags*/, long /*child*/) { return false; }
  // The child's box on the screen in device pixels; the whole window for 0.
  virtual RECT Box(long child) const;
  // The child at a screen point, 0 for the object itself.
  virtual long ChildAt(POINT /*screen*/) const { return CHILDID_SELF; }

 private:
  // The child a VARIANT names, or -1 when it names none of this object's.
  long ChildOf(const VARIANT& child) const;

  HWND window_;
};

// The answer to WM_GETOBJECT with this object; drops the caller's reference.
LRESULT ReturnAccessible(AccessibleObject* object, WPARAM wparam);

// A BSTR of the text, or nullptr for an empty one.
BSTR ToBstr(const std::wstring& text);

}  // namespace veldamo::ui::native
