// Starts a program and tells how long it took to map its first top-level window, and its peak
// memory then: "milliseconds kilobytes" on one line. The X server tells of the mapping itself
// (an event on the root window), so nothing polls it while the program starts.
// Usage: jusqua-la-fenetre PROGRAM [ARGS...]   (in an X session without a window manager, as
// Xvfb; exit status 1 when the program ends or fails to show a window within 20 s)
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Horloge = std::chrono::steady_clock;

long pointeMemoireEnKio(pid_t pid) {
    std::ifstream etat("/proc/" + std::to_string(pid) + "/status");
    std::string ligne;
    while (std::getline(etat, ligne))
        if (ligne.rfind("VmHWM:", 0) == 0)
            return std::strtol(ligne.c_str() + 6, nullptr, 10);
    return -1;
}

// Waits for a top-level window (not a menu or a tip) to be mapped. False once the time is out
// or the program has ended.
bool attendreUneFenetre(xcb_connection_t* x, pid_t pid, Horloge::time_point limite) {
    pollfd attente{xcb_get_file_descriptor(x), POLLIN, 0};
    while (Horloge::now() < limite) {
        while (auto* brut = xcb_poll_for_event(x)) {
            const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> evenement(brut,
                                                                                       &std::free);
            if ((evenement->response_type & 0x7f) != XCB_MAP_NOTIFY)
                continue;
            if (!reinterpret_cast<xcb_map_notify_event_t*>(brut)->override_redirect)
                return true;
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return false;
        poll(&attente, 1, 50);
    }
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage : jusqua-la-fenetre PROGRAMME [ARGUMENTS...]\n");
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "pas de serveur X\n");
        return 2;
    }
    const xcb_window_t racine = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t masque = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, racine, XCB_CW_EVENT_MASK, &masque);
    xcb_flush(x);
    free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr)); // the mask is in place

    const auto debut = Horloge::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    const bool vue = attendreUneFenetre(x, pid, debut + std::chrono::seconds(20));
    const auto fin = Horloge::now();
    // What the window does right after it shows counts in its memory.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const long memoire = vue ? pointeMemoireEnKio(pid) : -1;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(x);
    if (!vue)
        return 1;
    std::printf("%.1f %ld\n", std::chrono::duration<double, std::milli>(fin - debut).count(),
                memoire);
    return 0;
}
