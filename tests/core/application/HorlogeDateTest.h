#pragma once

#include "core/application/PompeTest.h"
#include "core/dates/DateHeure.h"

// The present moment of the tests: a fixed date, moved on by the test clock's ticks.
class THorlogeDateTest {
public:
    explicit THorlogeDateTest(TDateTime ADepart) : FAncienne(DefinirSourceMaintenant(&Lire)) {
        GDepart = ADepart;
        GTicksDepart = CompteurTicks();
    }
    ~THorlogeDateTest() { DefinirSourceMaintenant(FAncienne); }
    THorlogeDateTest(const THorlogeDateTest &) = delete;
    THorlogeDateTest &operator=(const THorlogeDateTest &) = delete;

    static TDateTime Lire() {
        return GDepart + double(uint32_t(CompteurTicks() - GTicksDepart)) / 86400000.0;
    }

private:
    static inline TDateTime GDepart = 0;
    static inline uint32_t GTicksDepart = 0;
    TSourceMaintenant FAncienne;
};
