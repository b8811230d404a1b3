#pragma once

#include "school/requetes/RequetesViVUR.h"

#include <cstdint>

class TXiCours;
class TXiModalite;
class TXiModaliteGEP;

// Uses of a modality (bits of the mask UtilisationsDeLaModalite answers).
constexpr uint8_t UtilisationModaliteReservee = 1;
constexpr uint8_t UtilisationModaliteDUnCours = 2;

// Whether a modality is used, and how it stands against the national modalities and their
// co-teaching flag. Absent rows give false or 0.
class TRequetesModalite : public TRequetesViVUR {
    TAV_CLASSE(TRequetesModalite, TRequetesViVUR)
public:
    TRequetesModalite(TXiModalite &AModalites, TXiModaliteGEP &AModalitesGEP, TXiCours &ACours)
        : FModalites(AModalites), FModalitesGEP(AModalitesGEP), FCours(ACours) {}

    // The asked uses found, in bit order.
    uint8_t UtilisationsDeLaModalite(uint32_t AModalite, uint8_t AUtilisations) const;
    // A normal course has it.
    bool EstModaliteDUnCours(uint32_t AModalite) const;
    // Through its national modality.
    bool EstModaliteEnCoEnseignement(uint32_t AModalite) const;
    // Through the national modality of the same code, else the one coded "CG".
    bool EstCoEnseignementSelonCode(uint32_t AModalite) const;
    bool AUneModaliteGEPDeMemeCode(uint32_t AModalite) const;
    // The modalities of both courses have codes of one existing national modality.
    bool ModalitesGEPIdentiques(uint32_t ACours1, uint32_t ACours2) const;

private:
    // The national modality of the modality's code; 0 when either is absent.
    uint32_t ModaliteGEPDeMemeCode(uint32_t AModalite) const;

    TXiModalite &FModalites;
    TXiModaliteGEP &FModalitesGEP;
    TXiCours &FCours;
};
