#pragma once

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

class PictureBox : public Picture {
 public:
  PictureBox(Form& form, QString name, Common common, Design design = {})
      : Picture(form, std::move(name), Kind::PictureBox, common, std::move(design)) {}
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
