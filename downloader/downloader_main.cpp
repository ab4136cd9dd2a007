#include "downloader/downloader_program.h"
#include "downloader/main_window.h"
#include "platform/desktop/environment.h"
#include "platform/desktop/socket.h"

int main(int argc, char** argv) {
  using Machine = rt::ProgramServices<rt::QtSockets>;
  return rt::runProgram<downloader::Downloader, downloader::main, Machine>(argc, argv);
}
