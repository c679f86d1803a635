/*
 * Speaks words to a screen reader in one of two ways: as a UI Automation notification, when both
 * functions were found in uiautomationcore.dll at run time, or otherwise as an MSAA alert event on
 * the area. Speak stores the words before either path. On the alert path, the reader then sends
 * WM_GETOBJECT, and AlertObject answers from the stored words, but only for the window given to
 * SetStatusArea. Setting a new area clears the stored words, so the new area does not repeat the
 * old ones. The two function pointers are looked up once, on first use.
 */
#include "announcer.h"

#include <uiautomationcore.h>

#include <string>

#include "accessible_text.h"
#include "com_object.h"

namespace veldamo::ui::native {

namespace {

// Loaded when first needed: the program imports only what every Windows has.
using RaiseNotification = HRESULT(WINAPI*)(IRawElementProviderSimple*, int, int, BSTR, BSTR);
using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);

struct UiAutomation {
  RaiseNotification raise = nullptr;
  HostProviderFromHwnd host = nullptr;
};

// Looked up once; the library is never freed, so the pointers stay valid for the run, and either
// stays null where the system lacks it.
const UiAutomation& Functions() {
  static const UiAutomation functions = [] {
    UiAutomation f;
    if (HMODULE core = LoadLibraryW(L"uiautomationcore.dll"); core != nullptr) {
      f.raise = reinterpret_cast<RaiseNotification>(
          reinterpret_cast<void*>(GetProcAddress(core, "UiaRaiseNotificationEvent")));
      f.host = reinterpret_cast<HostProviderFromHwnd>(
          reinterpret_cast<void*>(GetProcAddress(core, "UiaHostProviderFromHwnd")));
    }
    return f;
  }();
  return functions;
}

// NotificationKind_Other and NotificationProcessing_All: every
// announcement is spoken, in order.
constexpr int kKindOther = 4;
constexpr int kProcessingAll = 2;

// The status area as a UI Automation element: the window's own, through
// the system's host provider.
class AreaProvider : public ComObject<IRawElementProviderSimple> {
 public:
  // Offers no patterns and no properties of its own; everything about the element comes from the
  // host provider of `area_`.
  explicit AreaProvider(HWND area) : area_(area) {}

  HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override {
    if (options == nullptr) return E_POINTER;
    *options = ProviderOptions_ServerSideProvider;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown** pattern) override {
    if (pattern == nullptr) return E_POINTER;
    *pattern = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID, VARIANT* value) override {
    if (value == nullptr) return E_POINTER;
    VariantInit(value);
    return S_OK;
  }
  // Ties the notification to the area's window through the system's own provider; E_NOTIMPL where
  // that function was not found.
  HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** host) override {
    if (host == nullptr) return E_POINTER;
    *host = nullptr;
    return Functions().host != nullptr ? Functions().host(area_, host) : E_NOTIMPL;
  }

 private:
  HWND area_;
};

std::wstring& LatestWords() {
  static std::wstring words;
  return words;
}

HWND& StatusArea() {
  static HWND area = nullptr;
  return area;
}

}  // namespace

void SetStatusArea(HWND area) {
  StatusArea() = area;
  LatestWords().clear();
}

bool SpeaksThroughUiAutomation() {
  return Functions().raise != nullptr && Functions().host != nullptr;
}

// Empty words and dead windows are ignored; the words are stored on both paths, so a later
// WM_GETOBJECT still finds them.
void Speak(HWND area, const std::wstring& words) {
  if (words.empty() || !IsWindow(area)) return;
  LatestWords() = words;
  if (SpeaksThroughUiAutomation()) {
    // Starts with one reference, the maker's, which the Release below gives back; the provider
    // outlives this call only if UI Automation adds a reference of its own.
    auto* provider = new AreaProvider(area);
    BSTR text = ToBstr(words);
    BSTR activity = SysAllocString(L"VELDAMO");
    Functions().raise(provider, kKindOther, kProcessingAll, text, activity);
    SysFreeString(activity);
    SysFreeString(text);
    provider->Release();
    return;
  }
  // The event names only the object; the reader then fetches it with kAlertObjectId, which
  // AlertObject answers.
  NotifyWinEvent(EVENT_SYSTEM_ALERT, area, kAlertObjectId, CHILDID_SELF);
}

// Nullopt for another window, another object id or before anything is said, so the caller handles
// the message as usual.
std::optional<LRESULT> AlertObject(HWND area, WPARAM wparam, LPARAM lparam) {
  if (area != StatusArea() || static_cast<LONG>(lparam) != kAlertObjectId ||
      LatestWords().empty()) {
    return std::nullopt;
  }
  return ReturnAccessible(NewAlertAccessible(area, LatestWords()), wparam);
}

}  // namespace veldamo::ui::native
