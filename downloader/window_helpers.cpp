#include "downloader/window_helpers.h"

#include <QWidget>

#include "platform/forms/containers.h"
#include "platform/forms/form.h"
#include "platform/runtime/filesystem.h"
#include "platform/runtime/format.h"
#include "platform/runtime/runtime_error.h"
#include "platform/runtime/services.h"

namespace downloader {

bool IsFilePresent(const QString& path) {
  rt::ResumeNext on;
  on([&] { rt::files().FileLen(path); });
  return on.lastError() == 0;
}

void DrawProgress(rt::PictureBox& box, double percent) {
  if (!box.AutoRedraw()) box.setAutoRedraw(true);
  box.Cls();
  box.setScaleWidth(100);
  box.setDrawMode(rt::PictureBox::kNotXorPen);
  const QString text = rt::Format(percent, "###") + "%";
  box.CurrentX = 50 - box.TextWidth(text) / 2;
  box.CurrentY = (box.ScaleHeight() - box.TextHeight(text)) / 2;
  box.Print(text);
  box.LineFilled(0, 0, percent, box.ScaleHeight());
  box.Refresh();
}

void SetTopMost(rt::Form& window, int on) {
  QWidget* widget = window.window();
  if (!widget) return;
  const bool topMost = on != 0;
  // Changing the flags hides a window; leave them alone when they hold already.
  if (widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint) != topMost) {
    const bool shown = widget->isVisible();
    widget->setWindowFlag(Qt::WindowStaysOnTopHint, topMost);
    if (shown) widget->show();
  }
  widget->raise();
  widget->activateWindow();
}

QString FormatSize(qint64 bytes) {
  const double n = double(bytes);
  if (bytes > 1024000) return rt::Format(n / 1024000, "###,###,##0.00") + " MB";
  if (bytes >= 1024) return rt::Format(n / 1024, "0.00") + " KB";
  return QString::number(bytes) + " Bytes";
}

}  // namespace downloader
