#pragma once

#include "services/socle/ResultatOperationTableau.h"

#include "core/services/Resultat.h"

#include <functional>

// What an array operation reported, whether it answered its partial result or raised it.
struct TResultatTableauEssai {
    bool Leve = false;
    TPtr<IResultatOperationTableau> Partiel;

    static TResultatTableauEssai De(const std::function<TPtr<IResultat>()> &AAppel) {
        TResultatTableauEssai r;
        TPtr<IResultat> resultat;
        try {
            resultat = AAppel();
        } catch (const EResultat &e) {
            r.Leve = true;
            resultat = e.Resultat();
        }
        if (resultat) r.Partiel = Interroger<IResultatOperationTableau>(resultat);
        return r;
    }
};
