// Prints the texts of a running program's window, as another program (a
// screen reader, a test) reads them: the caption of the top-level window with
// the given title, then each child window's text, one a line, in UTF-8 with
// each line feed written as \n. Run under Wine beside the program.
//   usage: window_texts.exe <title>
// Exit status 1 when no such window is found.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                      nullptr, nullptr);
  return out;
}

// The text a window answers WM_GETTEXT with, as any other process asks it.
std::wstring Text(HWND window) {
  DWORD_PTR length = 0;
  if (SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length) == 0) {
    return {};
  }
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                      SMTO_ABORTIFHUNG, 5000, &copied);
  text.resize(copied);
  return text;
}

void PrintLine(const std::wstring& text) {
  std::string line;
  for (const char c : Utf8(text)) {
    if (c == '\r') continue;
    if (c == '\n') {
      line += "\\n";
    } else {
      line += c;
    }
  }
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stdout);
}

BOOL CALLBACK PrintChild(HWND child, LPARAM) {
  PrintLine(Text(child));
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: window_texts.exe <title>\n", stderr);
    return 2;
  }
  _setmode(_fileno(stdout), _O_BINARY);  // line feeds as they are
  const HWND window = FindWindowA(nullptr, argv[1]);
  if (window == nullptr) {
    std::fputs("window_texts: no window with that title\n", stderr);
    return 1;
  }
  PrintLine(Text(window));
  EnumChildWindows(window, PrintChild, 0);
  std::fflush(stdout);
  return 0;
}
