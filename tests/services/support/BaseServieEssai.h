#pragma once

#include "school/BaseEcoleEssai.h"

#include "core/services/Interlocuteur.h"

// A school test base served by the registry's real services, for as long as it lives.
struct TBaseServie {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TPtr<TInterlocuteur> Interlocuteur;
    TBaseServie();
    ~TBaseServie();
    TBaseServie(const TBaseServie &) = delete;
    TBaseServie &operator=(const TBaseServie &) = delete;
};
