// The Win32 back end inside the test process, under Wine: the resources as
// the program carries them, the whole scale factor, and the window built
// from the shared layout, pressed and clicked through its window messages.
#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <sstream>
#include <string>

#include "app_window.h"
#include "native.h"
#include "picture/bmp.h"
#include "puzzle/solve.h"
#include "puzzle/texts.h"
#include "support/files.h"
#include "ui/form1.h"
#include "ui/program.h"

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

  // The shades at the cells' seed points in the view's surface.
  Shades ShownShades() const {
    Shades shades{};
    for (std::int32_t cell = 1; cell <= kCellCount; ++cell) {
      const CellInfo& info = CellTableEntry(cell);
      shades[static_cast<std::size_t>(cell - 1)] =
          ShadeOfColor(form_->Image1->Canvas().Pixel(info.x, info.y)).value_or(-1);
    }
    return shades;
  }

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

}  // namespace
}  // namespace veldamo
