#pragma once

#include <QByteArray>
#include <QIcon>
#include <QString>
#include <cstdint>

namespace rt {

class Form;

enum class WindowStyle { Hidden = 0, NormalFocus = 1 };

// Starts the program of a command line (see SplitCommandLine) with its arguments, without
// a shell and without waiting. A missing program is error 53; one that exists but cannot
// be started is error 5. Linux decides the program's window.
double Shell(const QString& commandLine, WindowStyle style = WindowStyle::NormalFocus);

// The shell's "open" on a web address, a mail link or a file; the result is
// 33 when the desktop took the request, 2 when a local file was not found.
int ShellExecute(Form* owner, const QString& verb, const QString& document);

// The record of the notification-area call.
struct NotifyIconData {
  std::uint32_t cbSize = 88;
  Form* hWnd = nullptr;
  std::uint32_t uID = 0;
  std::uint32_t uFlags = 0;
  std::uint32_t uCallbackMessage = 0;
  QIcon hIcon;
  QByteArray szTip;  // single-byte text, ends at its first zero
};

enum NotifyMessage : std::uint32_t { NIM_ADD = 0, NIM_MODIFY = 1, NIM_DELETE = 2 };
enum NotifyFlags : std::uint32_t { NIF_MESSAGE = 1, NIF_ICON = 2, NIF_TIP = 4 };
constexpr std::uint32_t WM_MOUSEMOVE = 0x200;

// Adds or removes the icon; its mouse events reach the record's window as the
// callback message, the mouse message number in place of the x position.
bool Shell_NotifyIcon(NotifyMessage message, const NotifyIconData& data);

void SetForegroundWindow(Form& form);

}  // namespace rt
