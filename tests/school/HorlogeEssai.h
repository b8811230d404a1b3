#pragma once

// A present moment the test sets: Maintenant() answers it while the clock lives.

#include "core/dates/DateHeure.h"

class THorlogeEssai {
public:
    explicit THorlogeEssai(TDateTime AMoment) : FAncienne(DefinirSourceMaintenant(&Lire)) {
        GMoment = AMoment;
    }
    ~THorlogeEssai() { DefinirSourceMaintenant(FAncienne); }
    THorlogeEssai(const THorlogeEssai &) = delete;
    THorlogeEssai &operator=(const THorlogeEssai &) = delete;
    void Regler(TDateTime AMoment) { GMoment = AMoment; }

private:
    static TDateTime Lire() { return GMoment; }
    static inline TDateTime GMoment = 0;
    TSourceMaintenant FAncienne;
};
