#include "main/shell/switches.h"

#include "common/state_files.h"
#include "platform/forms/prompter.h"

namespace doralune {
void ReportRuntimeError(const rt::RuntimeError& error) {
  rt::MsgBox(rt::errorReport(error), rt::MsgButtons::OK, rt::MsgIcon::Critical);
}

void ReportMissingFile(const QString& name) {
  rt::MsgBox("The file: '" + name + "' does not Exists", rt::MsgButtons::OK, rt::MsgIcon::Critical,
             "File Does Not Exist");
}

int WhichOf(const rt::Variant& stored, std::initializer_list<int> values) {
  if (!stored.readsAsNumber()) return 0;
  for (int value : values)
    if (stored == value) return value;
  return 0;
}

int ReadSwitch(const QString& path, std::initializer_list<int> values) {
  try {
    return WhichOf(common::ReadStateValue(path), values);
  } catch (const rt::RuntimeError&) {
    return 0;
  }
}

bool WriteSwitch(const QString& path, const rt::Variant& value) {
  try {
    common::WriteStateValue(path, value);
    return true;
  } catch (const rt::RuntimeError& error) {
    ReportRuntimeError(error);
    return false;
  }
}

}  // namespace doralune
