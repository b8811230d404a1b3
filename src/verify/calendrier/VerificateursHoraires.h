#pragma once

#include "verify/tables/DeclarationsVerifications.h"

#include "data/verification/VerificateurTable.h"
#include "data/verification/VerificationUnitaire.h"

#include <cstdint>

// The time labels of the day's places: no reference of their own.
class TVerificateurLibelleHoraire_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurLibelleHoraire_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
};

// A start and an end label for each place boundary of the day.
class TVerificateurLibelleHoraire : public TVerificateurLibelleHoraire_Base {
    TAV_CLASSE(TVerificateurLibelleHoraire, TVerificateurLibelleHoraire_Base)
public:
    using TVerificateurLibelleHoraire_Base::TVerificateurLibelleHoraire_Base;
    void Initialiser() override;
    void AjouterVerificateurs() override;
};

// The table holds (places per day + 1) x 2 labels; otherwise they are rebuilt from 08:00
// through the time-label service. A rebuild that leaves the count as it was ends the loop, so
// that a service giving another count does not hold the run.
class TVerificateurCoherencePlacesParJour : public TVerificationTable {
    TAV_CLASSE(TVerificateurCoherencePlacesParJour, TVerificationTable)
public:
    TAV_VERIFICATION_TABLE_TESTER_CORRIGER

    static uint32_t NombreAttendu(uint32_t APlacesParJour) { return (APlacesParJour + 1) * 2; }
};

// The time slots of meeting sessions: a lost session takes its slot with it.
class TVerificateurHoraireSession_Base : public TVerificateurTable {
    TAV_CLASSE(TVerificateurHoraireSession_Base, TVerificateurTable)
public:
    using TVerificateurTable::TVerificateurTable;
    void AjouterVerificateurs() override;
};
class TVerificateurHoraireSession : public TVerificateurHoraireSession_Base {
    TAV_CLASSE(TVerificateurHoraireSession, TVerificateurHoraireSession_Base)
public:
    using TVerificateurHoraireSession_Base::TVerificateurHoraireSession_Base;
    void Initialiser() override;
};
