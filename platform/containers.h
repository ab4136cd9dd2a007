#pragma once

#include <QPixmap>

#include "platform/appearance.h"
#include "platform/control.h"

namespace rt {

struct FrameDesign {
  QString caption;
  Appearance look;
};

// A frame: a captioned container.
class Frame : public VisualControl {
 public:
  using Design = FrameDesign;

  Frame(Form& form, QString name, Common common, Design design = {});
  QString Caption() const;
  void setCaption(const QString& caption);

 private:
  QWidget* createWidget(QWidget* parent) override;
  void resetOwnDesign() override { current_ = design_; }
  void applyDirection() override;

  Design design_;
  Design current_;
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
class Picture : public VisualControl {
 public:
  using Kind = PictureKind;
  using Design = PictureDesign;

  Picture(Form& form, QString name, Kind kind, Common common, Design design = {});
  QPixmap picture() const;
  void setPicture(const QPixmap& picture);

  Event onClick;

 private:
  QWidget* createWidget(QWidget* parent) override;
  void resetOwnDesign() override { current_ = design_; }
  bool lightweight() const override { return kind_ == Kind::Image; }
  void show();

  Kind kind_;
  Design design_;
  Design current_;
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

class ProgressBar : public VisualControl {
 public:
  using Design = ProgressBarDesign;

  ProgressBar(Form& form, QString name, Common common, Design design = {});
  int Value() const;
  void setValue(int value);

 private:
  QWidget* createWidget(QWidget* parent) override;
  void resetOwnDesign() override { current_ = design_; }

  Design design_;
  Design current_;
};

}  // namespace rt
