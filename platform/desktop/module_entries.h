#pragma once

// The modules that hold the services on heavy libraries, and the entry each hands its
// implementation out by (module_loader.h). A module links the heavy library and Qt only:
// none of the program's own code, whose state it would otherwise hold a second copy of.

namespace rt {

class SoundOutput;
class Sockets;
class PageFetcher;

// Qt Multimedia and the sound system's libraries.
inline constexpr char kSoundModule[] = "libdoralune_sound_module.so";
// Qt Network and the libraries of name lookup, proxies and authentication.
inline constexpr char kNetworkModule[] = "libdoralune_network_module.so";

}  // namespace rt

extern "C" {
// The module's sound output, for the program's lifetime.
rt::SoundOutput* doralune_sound_output();
// The module's TCP client, for the program's lifetime; its connections have no time limit.
rt::Sockets* doralune_tcp_sockets();
// A new page fetcher, the caller's to delete.
rt::PageFetcher* doralune_new_page_fetcher();
}
