#include "platform/forms/media_player.h"

#include <QFileInfo>
#include <QRegularExpression>

#include "platform/runtime/filesystem.h"
#include "platform/runtime/services.h"

namespace rt {
namespace {

// Never resolved against the working folder: a relative text names no sound.
QString playablePath(const QString& fileName) {
  static const QRegularExpression windowsPath(QStringLiteral("^[A-Za-z]:[\\\\/]"));
  QString native;
  if (windowsPath.match(fileName).hasMatch())
    native = files().nativePath(fileName);
  else if (fileName.startsWith(u'/'))
    native = fileName;
  return !native.isEmpty() && QFileInfo(native).isFile() ? native : QString();
}

}  // namespace

MediaPlayer::MediaPlayer(Form& form, QString name) : Control(form, std::move(name)) {}

MediaPlayer::~MediaPlayer() = default;

void MediaPlayer::setFileName(const QString& fileName) {
  touch();
  release();
  QString path = playablePath(fileName);
  if (path.isEmpty()) return;
  sound_ = sound().load(path);
  if (sound_) sound_->play();
}

void MediaPlayer::Play() {
  touch();
  if (sound_) sound_->play();
}

void MediaPlayer::Stop() {
  touch();
  if (sound_) sound_->stop();
}

void MediaPlayer::resetToDesign() {
  release();
}

void MediaPlayer::teardown() {
  release();
}

void MediaPlayer::release() {
  if (sound_) sound_->stop();
  sound_.reset();
}

}  // namespace rt
