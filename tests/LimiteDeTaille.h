#pragma once

// While it lives, no file can grow past the given size: writes then fail as on a full disk.
// CI runs as root, so file permissions cannot make a save fail; this limit can.

#include <csignal>
#include <sys/resource.h>

class LimiteDeTaille {
public:
    explicit LimiteDeTaille(rlim_t octets) {
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead of killing
        getrlimit(RLIMIT_FSIZE, &avant_);
        rlimit limite = avant_;
        limite.rlim_cur = octets;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteDeTaille() { setrlimit(RLIMIT_FSIZE, &avant_); }
    LimiteDeTaille(const LimiteDeTaille&) = delete;
    LimiteDeTaille& operator=(const LimiteDeTaille&) = delete;

private:
    rlimit avant_{};
};
