#pragma once

#include <gtest/gtest.h>

#include "answers.h"
#include "downloader/downloader_program.h"
#include "downloader/file_exists_window.h"
#include "downloader/main_window.h"
#include "downloader/save_to_window.h"
#include "tests/support/harness.h"
#include "tests/support/installed_folder.h"

namespace downloader {

// The downloader started on an installed data folder, with a scripted peer for every
// connection it opens.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    support::installDataFolder(harness.root);
    program.start<main>();
    // The second timers are due on whole seconds and fire on the system tick at or after
    // them: acting one tick in, a test that looks whole seconds later sees them fired.
    harness.advance(support::kSystemTickMs);
  }

  main& window() { return program.form<main>(); }
  Ummmmm& m() { return program.ummmmm; }
  support::ScriptedSockets::Peer& peer() { return harness.sockets.last(); }

  // Download, then OK on the proposed path (or on `path`): a connection opens.
  void download(const QString& url, const QString& path = {}) {
    window().Text1.setText(url);
    window().Command1.click();
    frmSave& save = program.form<frmSave>();
    if (!path.isEmpty()) save.FilePath.setText(path);
    save.Command3.click();
  }
  // The peer takes the connection and the request is sent.
  QByteArray acceptRequest() {
    peer().accept();
    return peer().sent;
  }
  // One completion tick.
  void tick() { harness.advance(1000); }

  support::Harness harness;
  Downloader program;
};

}  // namespace downloader
