#include "downloader/downloader_program.h"
#include "downloader/main_window.h"
#include "platform/desktop/environment.h"

int main(int argc, char** argv) {
  return rt::runProgram<downloader::Downloader, downloader::main>(argc, argv);
}
