// The COM plumbing every object the program hands to the system shares: the
// reference count (the object deletes itself at zero; it starts at one, the
// maker's) and QueryInterface, which answers for IUnknown, `Interface` and
// the interfaces it derives from that are named in `Bases`.
#pragma once

#include <windows.h>

#include <atomic>

namespace veldamo::ui::native {

template <typename Interface, typename... Bases>
class ComObject : public Interface {
 public:
  ComObject() = default;
  virtual ~ComObject() = default;
  ComObject(const ComObject&) = delete;
  ComObject& operator=(const ComObject&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (IsEqualIID(riid, __uuidof(IUnknown)) || IsEqualIID(riid, __uuidof(Interface)) ||
        (IsEqualIID(riid, __uuidof(Bases)) || ...)) {
      *object = static_cast<Interface*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

 private:
  std::atomic<ULONG> references_{1};
};

}  // namespace veldamo::ui::native
