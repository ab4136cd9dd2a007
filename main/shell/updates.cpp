#include "main/shell/updates.h"

#include "main/shell/switches.h"
#include "platform/desktop/shell.h"
#include "platform/forms/prompter.h"

namespace doralune {
namespace {

bool isDriveLetter(const QString& drive) {
  return drive.size() == 1 && drive[0].toUpper() >= u'A' && drive[0].toUpper() <= u'Z';
}

}  // namespace

void StartUpdate(Doralune& app, const QString& prompt) {
  if (rt::MsgBox(prompt, rt::MsgButtons::OKCancel, rt::MsgIcon::Information, "עידכון") ==
      rt::MsgResult::OK)
    RunUpdateScript(app, "a:\\setup.bat");
}

void RunCdUpdateScript(Doralune& app, const rt::Variant& installDrive) {
  QString drive = installDrive.toText();
  QString script = drive + ":\\doralune\\setup\\setup.bat";
  if (isDriveLetter(drive))
    RunUpdateScript(app, script);
  else
    ReportMissingFile(script);
}

void RunUpdateScript(Doralune& app, const QString& script) {
  try {
    rt::Shell(script, rt::WindowStyle::Hidden);
  } catch (const rt::RuntimeError& error) {
    if (error.number() == rt::Err::FileNotFound)
      ReportMissingFile(script);
    else
      ReportRuntimeError(error);
    return;
  }
  app.End();
}

}  // namespace doralune
