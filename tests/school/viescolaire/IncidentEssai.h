#pragma once

// The incident tests' fixture: the school-life fixture with incidents and the people they
// name.

#include "school/viescolaire/VieScolaireEssai.h"

#include "school/types/GenreIndividuAuteur.h"
#include "school/viescolaire/Incident.h"

#include <cstdint>

struct TIncidentsEssai : TVieScolaireEssai {
    TXiIncident &I = *Base->XiIncident;

    uint32_t Incident(double ADateHeure, TypeGenreIndividuAuteur AGenre = GIA_Administratif,
                      uint32_t ARapporteur = 0) {
        TypeIncident r{};
        r.DateHeure = ADateHeure;
        r.GenreRapporteur = AGenre;
        r.NumeroRapporteur = ARapporteur;
        return I.Creer(r);
    }
};
