#include "school/intendance/EtatAvancement.h"

bool EtatValide(const TypeEtatAvancement &AEtat) { return AEtat <= tea_Refuse; }

TypeEtatAvancementDynArray TousLesEtats() {
    return {tea_Demande, tea_Accepte, tea_Realise, tea_Refuse};
}

TypeEnsembleEtatsAvancement EnsembleDEtats(const TypeEtatAvancementDynArray &AEtats) {
    TypeEnsembleEtatsAvancement r;
    for (const TypeEtatAvancement e : AEtats) r.Inclure(e);
    return r;
}

Type3Etats EvaluerChangementEtat(const TypeEtatAvancement &AActuel,
                                 const TypeEtatAvancement &ANouveau) {
    if (AActuel == ANouveau) return TE_Oui;
    if (!EtatValide(AActuel)) return TE_Non;
    // Rows: the current state; columns: the new one. The diagonal is answered above.
    static constexpr Type3Etats regles[4][4] = {
        {TE_Oui, TE_Oui, TE_Oui, TE_Oui},
        {TE_Inconnu, TE_Oui, TE_Inconnu, TE_Inconnu},
        {TE_Inconnu, TE_Oui, TE_Oui, TE_Inconnu},
        {TE_Oui, TE_Oui, TE_Non, TE_Oui},
    };
    // A new value outside the four states has no column: only the rules of a known state
    // apply to it, and none permits it.
    if (!EtatValide(ANouveau)) return TE_Non;
    return regles[AActuel][ANouveau];
}

bool ChangementEtatPermis(const TypeEtatAvancement &AActuel, const TypeEtatAvancement &ANouveau) {
    switch (AActuel) {
    case tea_Demande: return true;
    case tea_Accepte: return ANouveau == tea_Realise;
    case tea_Refuse: return ANouveau == tea_Accepte;
    default: return false;
    }
}
