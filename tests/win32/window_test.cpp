// The Win32 back end inside the test process, under Wine: the resources as
// the program carries them, the whole scale factor, and the window built
// from the shared layout, pressed and clicked through its window messages.
#include <gtest/gtest.h>

#include <windows.h>

#include <oleacc.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "app_window.h"
#include "desktop.h"
#include "picture/bmp.h"
#include "picture/hit.h"
#include "puzzle/solve.h"
#include "puzzle/texts.h"
#include "support/files.h"
#include "ui/announce.h"
#include "ui/form1.h"
#include "ui/program.h"
#include "wide_text.h"

namespace veldamo {
namespace {

constexpr WORD kJapanese = MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN);

// A resource of this module under Japanese, as bytes.
std::string Resource(LPCWSTR type, LPCWSTR name) {
  HRSRC found = FindResourceExW(nullptr, type, name, kJapanese);
  if (found == nullptr) return {};
  const auto* data = static_cast<const char*>(LockResource(LoadResource(nullptr, found)));
  return std::string(data, SizeofResource(nullptr, found));
}

// The one image id a cursor or icon group lists (a GRPICONDIR of 6 bytes,
// then entries of 14 bytes ending in the id).
int OnlyImageId(const std::string& group) {
  if (group.size() != 6 + 14) return -1;
  return static_cast<unsigned char>(group[18]) | static_cast<unsigned char>(group[19]) << 8;
}

TEST(Resources, GroupsUnderJapaneseHoldImageOne) {
  struct Case {
    LPCWSTR group_type;
    LPCWSTR image_type;
    LPCWSTR name;
    std::size_t image_size;
  };
  for (const Case& c : {Case{RT_GROUP_CURSOR, RT_CURSOR, L"MYCSR", 308},
                        Case{RT_GROUP_ICON, RT_ICON, L"MAINICON", 744}}) {
    SCOPED_TRACE(ui::native::Narrow(c.name));
    EXPECT_EQ(OnlyImageId(Resource(c.group_type, c.name)), 1);
    EXPECT_EQ(Resource(c.image_type, MAKEINTRESOURCEW(1)).size(), c.image_size);
  }
}

TEST(Resources, PictureIsTheAsset) {
  const auto file = support::ReadFile(VELDAMO_RESOURCES_DIR "/panda.bmp");
  ASSERT_TRUE(file);
  const ui::ResourceBytes embedded = ui::EmbeddedResources();
  EXPECT_TRUE(std::equal(embedded.picture.begin(), embedded.picture.end(), file->begin(),
                         file->end()));
}

TEST(Resources, CursorLoadsByNameOrNotAtAll) {
  EXPECT_TRUE(ui::LoadCursorResource(ui::kCursorResource));
  EXPECT_FALSE(ui::LoadCursorResource("NOSUCHCURSOR"));
}

TEST(Scale, WholeFactorsRoundDownBelowThreeQuarters) {
  const std::array<std::pair<int, int>, 9> cases = {{
      {72, 1}, {96, 1}, {120, 1}, {144, 1}, {167, 1}, {168, 2}, {192, 2}, {263, 2}, {264, 3}}};
  for (const auto& [dpi, factor] : cases) EXPECT_EQ(ui::native::WholeScale(dpi), factor) << dpi;
}

class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ui::StartVeldamo(app_, ui::EmbeddedResources(), errors_)) << errors_.str();
    form_ = ui::Form1;
    ASSERT_EQ(ui::native::Scale(), 1) << "the layout checks assume an unscaled desktop";
  }

  static RECT ClientRect(const ui::TControl* control) {
    RECT r{};
    GetClientRect(control->Handle(), &r);
    return r;
  }

  void Press(UINT message, int x, int y) {
    SendMessageW(form_->Image1->Handle(), message, 0, MAKELPARAM(x, y));
  }

  Shades ShownShades() const { return picture::ShownShades(form_->Image1->Canvas()); }

  ui::TApplication app_;
  std::ostringstream errors_;
  ui::TForm1* form_ = nullptr;
};

TEST_F(Window, FixedSingleFrameWithClientAreaOfTheLayout) {
  const RECT client = ClientRect(form_);
  EXPECT_EQ(client.right, 462);
  EXPECT_EQ(client.bottom, 339);
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(form_->Handle(), GWL_STYLE));
  EXPECT_EQ(style & (WS_SYSMENU | WS_MINIMIZEBOX), static_cast<DWORD>(WS_SYSMENU | WS_MINIMIZEBOX));
  EXPECT_EQ(style & (WS_MAXIMIZEBOX | WS_THICKFRAME), 0U);
  EXPECT_FALSE(IsWindowVisible(form_->Handle()));
  wchar_t title[64] = {};
  GetWindowTextW(form_->Handle(), title, 64);
  EXPECT_EQ(ui::native::Narrow(title), "VELDAMO ver0.1");
}

TEST_F(Window, ButtonsAreTabStopPushButtonsWithTheirCaptions) {
  for (const ui::TButton* button : {form_->Button1, form_->Button2, form_->Button3}) {
    wchar_t name[16] = {};
    GetClassNameW(button->Handle(), name, 16);
    EXPECT_EQ(CompareStringOrdinal(name, -1, L"Button", -1, TRUE), CSTR_EQUAL);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(button->Handle(), GWL_STYLE));
    EXPECT_EQ(style & BS_TYPEMASK, static_cast<DWORD>(BS_PUSHBUTTON));
    EXPECT_NE(style & WS_TABSTOP, 0U);
    wchar_t caption[32] = {};
    GetWindowTextW(button->Handle(), caption, 32);
    EXPECT_EQ(ui::native::Narrow(caption), button->Caption());
  }
  // Tab goes Button1, Button2, Button3 and round.
  HWND next = GetNextDlgTabItem(form_->Handle(), form_->Button1->Handle(), FALSE);
  EXPECT_EQ(next, form_->Button2->Handle());
  next = GetNextDlgTabItem(form_->Handle(), next, FALSE);
  EXPECT_EQ(next, form_->Button3->Handle());
  EXPECT_EQ(GetNextDlgTabItem(form_->Handle(), next, FALSE), form_->Button1->Handle());
}

// Keys as the message loop hands them to the dialog manager.
TEST_F(Window, DialogManagerAnswersAcceleratorsAndTab) {
  const auto key = [this](HWND to, UINT message, WPARAM code) {
    MSG m{to, message, code, 0, 0, {}};
    return IsDialogMessageW(form_->Handle(), &m) != FALSE;
  };
  SetFocus(form_->Button1->Handle());
  ASSERT_EQ(GetFocus(), form_->Button1->Handle());
  // Alt+B (either case), then the letter alone while a button has the focus.
  EXPECT_TRUE(key(form_->Button1->Handle(), WM_SYSCHAR, 'b'));
  EXPECT_EQ(form_->Label1->Caption(), texts::kLevelAdvanced);
  EXPECT_TRUE(key(GetFocus(), WM_CHAR, 'A'));
  EXPECT_EQ(form_->Label1->Caption(), texts::kLevelBeginner);
  EXPECT_TRUE(key(GetFocus(), WM_CHAR, 'b'));
  EXPECT_EQ(form_->Label1->Caption(), texts::kLevelAdvanced);
  // Tab from Button3 goes round to Button1.
  SetFocus(form_->Button3->Handle());
  EXPECT_TRUE(key(form_->Button3->Handle(), WM_KEYDOWN, VK_TAB));
  EXPECT_EQ(GetFocus(), form_->Button1->Handle());
}

// The loop's own answer to character messages, before the dialog manager:
// the shared rule read from WM_SYSCHAR (Alt held) and WM_CHAR.
TEST_F(Window, LoopClicksAcceleratorsByTheSharedRule) {
  SetFocus(nullptr);
  EXPECT_FALSE(form_->AcceleratorMessage(WM_CHAR, 'b'));  // no button has the focus
  EXPECT_EQ(form_->Label2->Caption(), texts::kGreeting);
  EXPECT_TRUE(form_->AcceleratorMessage(WM_SYSCHAR, 'B'));
  EXPECT_EQ(form_->Label1->Caption(), texts::kLevelAdvanced);
  EXPECT_EQ(GetFocus(), form_->Button2->Handle());  // clicked as the dialog manager does
  EXPECT_TRUE(form_->AcceleratorMessage(WM_CHAR, 'a'));
  EXPECT_EQ(form_->Label1->Caption(), texts::kLevelBeginner);
  EXPECT_FALSE(form_->AcceleratorMessage(WM_SYSCHAR, 'c'));
  EXPECT_FALSE(form_->AcceleratorMessage(WM_KEYDOWN, 'A'));
}

TEST_F(Window, LabelsSizeToTheirLinesSixteenPixelsApart) {
  EXPECT_EQ(form_->Label2->Caption(), texts::kGreeting);
  EXPECT_EQ(ClientRect(form_->Label2).bottom, 48);  // three lines
  EXPECT_EQ(ClientRect(form_->Label3).bottom, 45);  // three lines of 15 px
  EXPECT_EQ(ClientRect(form_->Label1).bottom, 16);
  EXPECT_GT(ClientRect(form_->Label2).right, ClientRect(form_->Label1).right);
}

TEST_F(Window, EveryButtonPressOnThePictureCounts) {
  const CellInfo& body = CellTableEntry(6);
  for (const UINT message : std::array<UINT, 4>{WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN,
                                                WM_LBUTTONDBLCLK}) {
    SCOPED_TRACE(message);
    const Shades before = ShownShades();
    Press(message, body.x, body.y);
    EXPECT_NE(ShownShades(), before);
  }
  EXPECT_EQ(form_->Image1->CursorNumber(), 1);
  EXPECT_TRUE(ui::Screen()->HasCursor(1));
}

TEST_F(Window, StartButtonsAndQuitAnswerTheirClicks) {
  SendMessageW(form_->Button2->Handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(form_->Label1->Caption(), texts::kLevelAdvanced);
  SendMessageW(form_->Button3->Handle(), BM_CLICK, 0, 0);
  EXPECT_FALSE(IsWindow(form_->Handle()));
  MSG quit{};
  ASSERT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(quit.wParam, 0U);
}

// The user logs off in the middle of a game: the window lets the session
// end, and when it ends the window goes and the loop ends with code 0. A
// session that goes on after all leaves the game as it was.
TEST_F(Window, EndOfTheSessionEndsTheProgramAtOnce) {
  SendMessageW(form_->Button2->Handle(), BM_CLICK, 0, 0);
  const HWND form = form_->Handle();
  EXPECT_EQ(SendMessageW(form, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
  SendMessageW(form, WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF);
  ASSERT_TRUE(IsWindow(form));
  EXPECT_EQ(form_->Label1->Caption(), texts::kLevelAdvanced);

  SendMessageW(form, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
  EXPECT_FALSE(IsWindow(form));
  MSG quit{};
  ASSERT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(quit.wParam, 0U);
}

std::wstring TextOf(HWND window) {
  std::wstring text(256, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), 256)));
  return text;
}

// The task bar button and Alt+Tab belong to the application's window, which
// owns the form and carries the application title; the form keeps its
// caption. Minimising the form minimises the application, restoring it from
// the task bar shows the form again, and closing it there ends the program.
TEST_F(Window, TaskBarShowsTheApplicationTitle) {
  const HWND form = form_->Handle();
  const HWND owner = GetWindow(form, GW_OWNER);
  ASSERT_NE(owner, nullptr);
  EXPECT_EQ(TextOf(owner), L"VELDAMO");
  EXPECT_EQ(TextOf(form), L"VELDAMO ver0.1");
  EXPECT_EQ(GetWindow(owner, GW_OWNER), nullptr);
  EXPECT_EQ(GetWindowLongPtrW(form, GWL_STYLE) & WS_CHILD, 0);
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(owner, GWL_STYLE));
  const auto ex_style = static_cast<DWORD>(GetWindowLongPtrW(owner, GWL_EXSTYLE));
  EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX),
            static_cast<DWORD>(WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX));
  EXPECT_EQ(ex_style & WS_EX_TOOLWINDOW, 0U);
  EXPECT_EQ(GetWindowLongPtrW(form, GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);
  EXPECT_NE(SendMessageW(owner, WM_GETICON, ICON_BIG, 0), 0);
  RECT outer{};
  GetWindowRect(owner, &outer);
  EXPECT_EQ(outer.right - outer.left, 0);
  EXPECT_EQ(outer.bottom - outer.top, 0);

  ui::native::ShowApplicationWindow();
  form_->Show();
  EXPECT_TRUE(IsWindowVisible(owner));
  SendMessageW(form, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_TRUE(IsIconic(owner));
  EXPECT_FALSE(IsWindowVisible(form));
  SendMessageW(owner, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_FALSE(IsIconic(owner));
  EXPECT_TRUE(IsWindowVisible(form));

  SendMessageW(owner, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(form));
  MSG quit{};
  ASSERT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(quit.wParam, 0U);
}

// A screen reader's view of the window, through MSAA as one reads it: the
// objects from their windows, their names, roles and actions, and the
// events the window raises, heard through a WinEvent hook.
class ScreenReader : public Window {
 protected:
  void SetUp() override {
    com_ = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    Window::SetUp();
    heard_ = this;
    hook_ = SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, Heard, GetCurrentProcessId(), 0,
                            WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook_, nullptr);
  }
  void TearDown() override {
    UnhookWinEvent(hook_);
    heard_ = nullptr;
    SetScreenReader(false);
    if (SUCCEEDED(com_)) CoUninitialize();
  }

  static void CALLBACK Heard(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child,
                             DWORD, DWORD) {
    if (heard_ == nullptr) return;
    if (event == EVENT_SYSTEM_ALERT) {
      IAccessible* source = nullptr;
      VARIANT id{};
      if (SUCCEEDED(AccessibleObjectFromEvent(window, static_cast<DWORD>(object),
                                              static_cast<DWORD>(child), &source, &id))) {
        heard_->alerts_.push_back(NameOf(source, id.lVal));
        source->Release();
      }
    } else if (event == EVENT_OBJECT_NAMECHANGE && window == heard_->form_->Image1->Handle()) {
      heard_->renamed_.push_back(child);
    } else if (event == EVENT_OBJECT_FOCUS && window == heard_->form_->Image1->Handle()) {
      heard_->focused_.push_back(child);
    }
  }

  // Sets the system's screen-reader flag as a screen reader does, and tells
  // every window. (Wine 8 keeps the flag but tells no window, so the test
  // sends the change itself, as Windows does.)
  static bool SetScreenReader(bool on) {
    if (!SystemParametersInfoW(SPI_SETSCREENREADER, on ? 1U : 0U, nullptr, SPIF_SENDCHANGE)) {
      return false;
    }
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, SPI_SETSCREENREADER, 0,
                        SMTO_ABORTIFHUNG, 2000, &answer);
    Pump();
    return true;
  }

  // Lets the hook's events arrive.
  static void Pump() {
    MSG message{};
    for (int round = 0; round < 3; ++round) {
      while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
      }
      Sleep(5);
    }
  }

  static std::string NameOf(IAccessible* object, LONG child) {
    VARIANT id{};
    id.vt = VT_I4;
    id.lVal = child;
    BSTR name = nullptr;
    if (FAILED(object->get_accName(id, &name)) || name == nullptr) return {};
    std::string text = ui::native::Narrow(std::wstring_view(name, SysStringLen(name)));
    SysFreeString(name);
    return text;
  }

  static IAccessible* ObjectOf(HWND window) {
    IAccessible* object = nullptr;
    AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                               reinterpret_cast<void**>(&object));
    return object;
  }

  static LONG RoleOf(IAccessible* object, LONG child) {
    VARIANT id{};
    id.vt = VT_I4;
    id.lVal = child;
    VARIANT role{};
    object->get_accRole(id, &role);
    return role.lVal;
  }

  // The shades the parts' names tell: 「左耳 黒」 is black.
  static ui::announce::Scene SceneOf(IAccessible* picture, const ui::TForm1& form) {
    ui::announce::Scene scene;
    for (LONG cell = 1; cell <= kCellCount; ++cell) {
      const std::string name = NameOf(picture, cell);
      scene.shades[cell] = -1;
      for (std::int32_t shade = 0; shade < 3; ++shade) {
        if (name == ui::announce::PartLabel(cell, shade)) scene.shades[cell] = shade;
      }
    }
    scene.level = form.Label1->Caption();
    scene.status = form.Label2->Caption();
    return scene;
  }

  void ShowAndActivate() {
    ui::native::ShowApplicationWindow();
    form_->Show();
    SetActiveWindow(form_->Handle());
    Pump();
  }

  static ScreenReader* heard_;
  HRESULT com_ = E_FAIL;
  HWINEVENTHOOK hook_ = nullptr;
  std::vector<std::string> alerts_;
  std::vector<LONG> renamed_;
  std::vector<LONG> focused_;
};

ScreenReader* ScreenReader::heard_ = nullptr;

TEST_F(ScreenReader, ReadsThePictureAndTheLabels) {
  IAccessible* picture = ObjectOf(form_->Image1->Handle());
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(NameOf(picture, CHILDID_SELF), "パンダ");
  EXPECT_EQ(RoleOf(picture, CHILDID_SELF), ROLE_SYSTEM_GRAPHIC);
  long children = 0;
  picture->get_accChildCount(&children);
  ASSERT_EQ(children, kCellCount);
  const std::array<const char*, kCellCount> proper = {
      "左耳 黒", "右耳 黒", "頭 白", "左目 黒", "右目 黒", "胴 白",
      "左腕 黒", "右腕 黒", "左足 黒", "右足 黒", "しっぽ 白"};
  for (LONG cell = 1; cell <= kCellCount; ++cell) {
    SCOPED_TRACE(cell);
    EXPECT_EQ(NameOf(picture, cell), proper[static_cast<std::size_t>(cell - 1)]);
    EXPECT_EQ(RoleOf(picture, cell), ROLE_SYSTEM_PUSHBUTTON);
    VARIANT id{};
    id.vt = VT_I4;
    id.lVal = cell;
    BSTR action = nullptr;
    ASSERT_EQ(picture->get_accDefaultAction(id, &action), S_OK);
    EXPECT_EQ(ui::native::Narrow(std::wstring_view(action, SysStringLen(action))), "押す");
    SysFreeString(action);
    // The part's box lies on the part: the hit test there names it.
    long left = 0, top = 0, width = 0, height = 0;
    ASSERT_EQ(picture->accLocation(&left, &top, &width, &height, id), S_OK);
    VARIANT hit{};
    ASSERT_EQ(picture->accHitTest(left + width / 2, top + height / 2, &hit), S_OK);
    EXPECT_EQ(hit.vt, VT_I4);
    EXPECT_EQ(hit.lVal, cell);
  }
  picture->Release();

  IAccessible* level = ObjectOf(form_->Label1->Handle());
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(NameOf(level, CHILDID_SELF), texts::kLevelBeginner);
  EXPECT_EQ(RoleOf(level, CHILDID_SELF), ROLE_SYSTEM_STATICTEXT);
  level->Release();
  IAccessible* status = ObjectOf(form_->Label2->Handle());
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(NameOf(status, CHILDID_SELF), texts::kGreeting);
  status->Release();
}

// A whole advanced game through the objects alone, every announcement heard
// as an alert in the shared words; a start tells each part at most once.
TEST_F(ScreenReader, PlaysAGameThroughTheObjectsAndHearsEveryChange) {
  ShowAndActivate();
  ASSERT_EQ(alerts_, std::vector<std::string>{"難易度：初級。陰極まれば陽に転じ 陽極まれば陰に転ず "
                                              "陰陽和して大極に至る"});
  IAccessible* picture = ObjectOf(form_->Image1->Handle());
  ASSERT_NE(picture, nullptr);
  alerts_.clear();
  SendMessageW(form_->Button2->Handle(), BM_CLICK, 0, 0);
  Pump();
  EXPECT_EQ(alerts_, std::vector<std::string>{"難易度：上級。このパンダを 元に戻してください"});
  std::vector<LONG> once = renamed_;
  std::sort(once.begin(), once.end());
  EXPECT_TRUE(std::adjacent_find(once.begin(), once.end()) == once.end());

  ui::announce::Scene scene = SceneOf(picture, *form_);
  Shades shades{};
  for (std::int32_t cell = 1; cell <= kCellCount; ++cell) {
    shades[static_cast<std::size_t>(cell - 1)] = scene.shades[cell];
  }
  const std::vector<std::int32_t> presses = SolvePresses(shades, kAdvanced);
  ASSERT_FALSE(presses.empty());
  for (const std::int32_t cell : presses) {
    alerts_.clear();
    renamed_.clear();
    VARIANT id{};
    id.vt = VT_I4;
    id.lVal = cell;
    ASSERT_EQ(picture->accDoDefaultAction(id), S_OK);
    Pump();
    const ui::announce::Scene after = SceneOf(picture, *form_);
    EXPECT_EQ(alerts_, std::vector<std::string>{ui::announce::AfterPress(scene, after)});
    EXPECT_EQ(renamed_.size(), ui::announce::ChangedCells(scene, after).size());
    scene = after;
  }
  EXPECT_FALSE(ui::Game().GameRunning);
  ASSERT_EQ(alerts_.size(), 1U);
  EXPECT_NE(alerts_[0].find("おめでとうございます！ パンダは元に戻りました 所要時間[ "),
            std::string::npos)
      << alerts_[0];
  picture->Release();
}

// With the system's screen-reader flag on, the picture is a Tab stop after
// the last button; the arrows move among the parts and Space presses; off
// again, nothing of it is left.
TEST_F(ScreenReader, KeyboardPlayFollowsTheScreenReaderFlag) {
  ShowAndActivate();
  const HWND form = form_->Handle();
  const HWND image = form_->Image1->Handle();
  EXPECT_EQ(GetWindowLongPtrW(image, GWL_STYLE) & WS_TABSTOP, 0);
  EXPECT_EQ(GetNextDlgTabItem(form, form_->Button3->Handle(), FALSE), form_->Button1->Handle());

  ASSERT_TRUE(SetScreenReader(true));
  EXPECT_TRUE(form_->Image1->KeyboardPlay());
  EXPECT_EQ(GetNextDlgTabItem(form, nullptr, FALSE), form_->Button1->Handle());
  EXPECT_EQ(GetNextDlgTabItem(form, form_->Button3->Handle(), FALSE), image);
  EXPECT_EQ(GetNextDlgTabItem(form, image, FALSE), form_->Button1->Handle());

  SetFocus(image);
  Pump();
  ASSERT_FALSE(focused_.empty());
  EXPECT_EQ(focused_.back(), 1);
  const struct {
    WPARAM key;
    LONG part;
  } steps[] = {{VK_LEFT, 11}, {VK_RIGHT, 1}, {VK_DOWN, 2}, {VK_UP, 1}, {VK_END, 11}, {VK_HOME, 1}};
  for (const auto& step : steps) {
    SendMessageW(image, WM_KEYDOWN, step.key, 0);
    Pump();
    EXPECT_EQ(form_->Image1->CurrentPart(), step.part);
    EXPECT_EQ(focused_.back(), step.part);
  }
  SendMessageW(image, WM_KEYDOWN, VK_RIGHT, 0);
  SendMessageW(image, WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_EQ(ui::Game().ClickedCell, 2);
  IAccessible* picture = ObjectOf(image);
  ASSERT_NE(picture, nullptr);
  VARIANT focus{};
  ASSERT_EQ(picture->get_accFocus(&focus), S_OK);
  EXPECT_EQ(focus.lVal, 2);
  picture->Release();

  ASSERT_TRUE(SetScreenReader(false));
  EXPECT_FALSE(form_->Image1->KeyboardPlay());
  EXPECT_EQ(GetWindowLongPtrW(image, GWL_STYLE) & WS_TABSTOP, 0);
  EXPECT_NE(GetFocus(), image);
}

}  // namespace
}  // namespace veldamo
