#pragma once

#include "school/requetes/RequetesViVUR.h"

#include <cstdint>

class TXiEleve;
class TXiEleveGEP;
class TXiPays;
class TXiProfesseur;
class TXiResponsable;

// The kinds of rows that may use a country (bits of UtilisationsDuPays).
constexpr uint8_t UtilisationPaysNaissanceEleve = 2;
constexpr uint8_t UtilisationPaysAdresseEleve = 4;
constexpr uint8_t UtilisationPaysNaissanceEleveGEP = 8;
constexpr uint8_t UtilisationPaysAdresseResponsable = 16;
constexpr uint8_t UtilisationPaysAdresseProfesseur = 32;

// Whether a country is still used, before it is deleted.
class TRequetesPays : public TRequetesViVUR {
    TAV_CLASSE(TRequetesPays, TRequetesViVUR)
public:
    // The country table is only kept.
    TRequetesPays(TXiPays &APays, TXiEleve &AEleves, TXiEleveGEP &AElevesGEP,
                  TXiResponsable &AResponsables, TXiProfesseur &AProfesseurs)
        : FPays(APays), FEleves(AEleves), FElevesGEP(AElevesGEP), FResponsables(AResponsables),
          FProfesseurs(AProfesseurs) {}

    // The asked kinds that use the country, each searched only when asked, in bit order.
    uint8_t UtilisationsDuPays(uint32_t APays, uint8_t AUtilisations) const;

private:
    TXiPays &FPays;
    TXiEleve &FEleves;
    TXiEleveGEP &FElevesGEP;
    TXiResponsable &FResponsables;
    TXiProfesseur &FProfesseurs;
};
