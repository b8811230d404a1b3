#pragma once

// The connected user's rights object registered as the program registers it, for the time of
// one benchmark; the questions are asked from another unit, which sees only the interface, as
// every menu and list cell of the program does.

#include <cstdint>

constexpr uint32_t KProfesseurBanc = 12, KCollegueBanc = 20, KEquipierBanc = 30, KEleveBanc = 40,
                   KAutreBanc = 50;

class TDroitsBanc {
public:
    // An administrative user, or the teacher KProfesseurBanc with eight colleagues from
    // KCollegueBanc, eight members of his main teacher's team from KEquipierBanc, eight pupils,
    // classes and groups from KEleveBanc; both with the default rights of a change group.
    explicit TDroitsBanc(bool AProfesseur);
    ~TDroitsBanc();
    TDroitsBanc(const TDroitsBanc &) = delete;
    TDroitsBanc &operator=(const TDroitsBanc &) = delete;
};
