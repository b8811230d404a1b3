#pragma once

#include "school/BaseEcoleEssai.h"

#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/RangEtablissement.h"

#include <cstdint>

// A secondary establishment base of the shared test base's main establishment.
inline uint32_t CreerEtablissementBaseSecondaire(TBaseEcoleEssai &ABase) {
    TypeEtablissementBase r;
    ABase.XiEtablissementBase->ValeursParDefautDe(r);
    r.Rang = Et_Secondaire;
    r.NumeroEtablissement = ABase.EtablissementPrincipal;
    return ABase.XiEtablissementBase->Creer(r);
}
