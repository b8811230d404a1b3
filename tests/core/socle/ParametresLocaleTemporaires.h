#pragma once

#include "core/socle/Locale.h"

// Installs locale settings for the time of a test and puts the previous ones back.
class TParametresLocaleTemporaires {
public:
    explicit TParametresLocaleTemporaires(const TParametresLocale &AParametres)
        : FAnciens(ParametresLocale()) {
        DefinirParametresLocale(AParametres);
    }
    ~TParametresLocaleTemporaires() { DefinirParametresLocale(FAnciens); }
    TParametresLocaleTemporaires(const TParametresLocaleTemporaires &) = delete;
    TParametresLocaleTemporaires &operator=(const TParametresLocaleTemporaires &) = delete;

private:
    TParametresLocale FAnciens;
};
