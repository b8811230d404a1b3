#pragma once

#include "school/requetes/RequetesViVUR.h"

class TParametresAnnee;
class TXiStatsUtilisateurInternet;

// The web users' connection days with the school year, held for their readers; no query of
// its own.
class TRequetesStatsUtilisateurInternet : public TRequetesViVUR {
    TAV_CLASSE(TRequetesStatsUtilisateurInternet, TRequetesViVUR)
public:
    TRequetesStatsUtilisateurInternet(TXiStatsUtilisateurInternet &AStats, TParametresAnnee &AAnnee)
        : FStats(AStats), FAnnee(AAnnee) {}

    TXiStatsUtilisateurInternet &Stats() const { return FStats; }
    TParametresAnnee &Annee() const { return FAnnee; }

private:
    TXiStatsUtilisateurInternet &FStats;
    TParametresAnnee &FAnnee;
};
