#pragma once

#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>
#include <span>

class TRequetesVisuHoraireSession;
class TXiHoraireSession;
class TXiPeriodeNotation;
class TXiSessionConseil;

// The texts of class-council sessions: label, dates, first time, limits, marking period.
class TRequetesVisuSessionConseil : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuSessionConseil, TRequetesViVUR)
public:
    TRequetesVisuSessionConseil(TXiSessionConseil &ASessions, TXiHoraireSession &AHoraires,
                                TXiPeriodeNotation &APeriodes,
                                TRequetesVisuHoraireSession &AVisuHoraires)
        : FSessions(ASessions), FHoraires(AHoraires), FPeriodes(APeriodes),
          FVisuHoraires(AVisuHoraires) {}

    QString StrLibelle(uint32_t ASession) const;
    // In the locale's short date format.
    QString StrDateDebut(uint32_t ASession) const;
    QString StrDateFin(uint32_t ASession) const;
    // The start of the first place of the session's day.
    QString StrHeureDebut(uint32_t ASession) const;
    // "-" for no limit (0).
    QString StrNbMaxConseils(uint32_t ASession) const;
    QString StrNbMaxConseilParProfesseur(uint32_t ASession) const;
    QString StrPeriodeNotation(uint32_t ASession) const;
    // Ordered by label, duplicates kept, sessions that do not exist dropped; empty labels
    // keep their separators.
    QString StrLibellesSessionsConseil(std::span<const uint32_t> ASessions,
                                       const QString &ASeparateur) const;

private:
    TXiSessionConseil &FSessions;
    TXiHoraireSession &FHoraires;
    TXiPeriodeNotation &FPeriodes;
    TRequetesVisuHoraireSession &FVisuHoraires;
};
