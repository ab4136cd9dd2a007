#pragma once

#include <QImage>
#include <QPixmap>

#include "platform/forms/appearance.h"
#include "platform/forms/control.h"

namespace rt {

struct FrameDesign {
  QString caption;
  Appearance look;
};

// A frame: a captioned container.
class Frame : public CaptionedControl<FrameDesign> {
 public:
  Frame(Form& form, QString name, Common common, Design design = {});

 private:
  QWidget* createWidget(QWidget* parent) override;
  void showCaption(QWidget* widget, const QString& shown) override;
};

enum class PictureKind { PictureBox, Image };

struct PictureDesign {
  QPixmap picture;
  Appearance look;
  bool stretch = false;
  bool border = false;
};

// A picture box (a windowed container) or an image (windowless): both show a
// picture and take clicks.
class Picture : public DesignedControl<PictureDesign> {
 public:
  using Kind = PictureKind;

  Picture(Form& form, QString name, Kind kind, Common common, Design design = {});
  QPixmap picture() const;
  void setPicture(const QPixmap& picture);

  Event onClick;

 private:
  QWidget* createWidget(QWidget* parent) override;
  bool lightweight() const override { return kind_ == Kind::Image; }
  void show();

  Kind kind_;
};

// Drawing members: coordinates are in twips, across in ScaleWidth units once that is set.
class PictureBox : public Picture {
 public:
  static constexpr int kCopyPen = 13;
  static constexpr int kNotXorPen = 10;

  PictureBox(Form& form, QString name, Common common, Design design = {})
      : Picture(form, std::move(name), Kind::PictureBox, common, std::move(design)) {}

  bool AutoRedraw() const { return autoRedraw_; }
  void setAutoRedraw(bool on) { autoRedraw_ = on; }
  void setScaleWidth(double units) { scaleWidth_ = units; }
  double ScaleWidth() const;
  double ScaleHeight() const;
  void setDrawMode(int mode) { drawMode_ = mode; }
  double CurrentX = 0;
  double CurrentY = 0;
  QColor ForeColor() const;
  QColor BackColor() const;

  // Fills the persistent image with the back colour; the text cursor goes home.
  void Cls();
  double TextWidth(const QString& text) const;
  double TextHeight(const QString& text) const;
  // Text in the fore colour at the cursor, whatever the drawing mode; the cursor then
  // goes to the start of the next line.
  void Print(const QString& text);
  // A filled box in the fore colour from one corner to the other, in the drawing mode.
  void LineFilled(double x1, double y1, double x2, double y2);
  // Shows the persistent image.
  void Refresh();
  const QImage& image() const { return canvas_; }

 private:
  QSize pixelSize() const;
  double pixelsAcross(double x) const;
  QFont textFont() const;

  bool autoRedraw_ = false;
  double scaleWidth_ = 0;  // 0: twips
  int drawMode_ = kCopyPen;
  QImage canvas_;
};

class Image : public Picture {
 public:
  Image(Form& form, QString name, Common common, Design design = {})
      : Picture(form, std::move(name), Kind::Image, common, std::move(design)) {}
};

struct ProgressBarDesign {
  int min = 0;
  int max = 100;
  int value = 0;
};

class ProgressBar : public DesignedControl<ProgressBarDesign> {
 public:
  ProgressBar(Form& form, QString name, Common common, Design design = {});
  int Value() const;
  void setValue(int value);

 private:
  QWidget* createWidget(QWidget* parent) override;
};

}  // namespace rt
