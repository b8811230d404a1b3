#pragma once

#include "core/dates/Times.h"
#include "school/conseils/HoraireSession.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>

// The times of the places of council sessions: two-digit hours and minutes either side of
// the program's hour separator (10h05).
class TRequetesVisuHoraireSession : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuHoraireSession, TRequetesViVUR)
public:
    explicit TRequetesVisuHoraireSession(TXiHoraireSession &AHoraires) : FHoraires(AHoraires) {}

    static QString StrHeure(TDateTime AHeure) { return TCustomTime::FormatHeure(AHeure); }
    // "" for no row or a time never entered (0); with AParAffichage, "" too when the time is
    // not shown on ASortie.
    QString StrHoraire(uint32_t AHoraire, bool AParAffichage, TypeSortie ASortie) const;
    QString StrHoraire(uint32_t AHoraire) const { return StrHoraire(AHoraire, false, Ecran); }
    QString StrHoraireDePlace(uint32_t ASession, uint32_t APlaceDansJour,
                              TypePositionPlage APosition) const;
    QString StrHoraireDePlaceAffiche(uint32_t ASession, uint32_t APlaceDansJour,
                                     TypePositionPlage APosition) const;

    TXiHoraireSession &XiHoraireSession() const { return FHoraires; }

private:
    TXiHoraireSession &FHoraires;
};
