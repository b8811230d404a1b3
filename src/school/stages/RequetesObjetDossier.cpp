/*
 * Decides whether a dossier object is unused, used only outside the school year or still in use,
 * by counting the records of six kinds that refer to it. Each kind yields a total and a share
 * outside the year; the sums choose the state, and the differences choose the usage bits.
 */
#include "school/stages/RequetesObjetDossier.h"

#include "school/stages/RequetesSuiviStage.h"
#include "school/viescolaire/ObjetDossier.h"
#include "school/viescolaire/RequetesConvocationDirIzirorar.h"
#include "school/viescolaire/RequetesDossier.h"
#include "school/viescolaire/RequetesIncident.h"
#include "school/viescolaire/RequetesPunition.h"
#include "school/viescolaire/RequetesSanction.h"

#include <array>

void TRequetesObjetDossier::EtatUtilisationObjetDossier(uint32_t AObjet, int32_t &AEtat,
                                                        int32_t &AUtilisations) const {
    AEtat = 0;
    AUtilisations = 0;
    // Asked first: it raises for a missing object before any query runs.
    const bool supprimable = FObjets.EstSupprimable(AObjet);

    struct TypeUtilisation {
        int32_t Genre;
        int64_t Toutes;
        int64_t HorsAnnee;
    };
    // One entry per kind, its Genre being a distinct bit so that the kinds can be combined by OR
    // at the end.
    std::array<TypeUtilisation, 6> u{};
    {
        TypeListeCardinal hors;
        u[0] = {UtiliseParDossiers, FDossiers.DossiersDObjetHorsAnnee(AObjet, hors).Count(),
                hors.Count()};
    }
    {
        TCardinalDynArray hors;
        // Braced initialisers are evaluated left to right, so the query fills hors before its size
        // is read.
        u[1] = {UtiliseParIncidents, FIncidents.IncidentsDeMotifAvecHorsAnnee(AObjet, hors).Count(),
                hors.size()};
        u[2] = {UtiliseParPunitions, FPunitions.PunitionsDeMotifAvecHorsAnnee(AObjet, hors).Count(),
                hors.size()};
        u[3] = {UtiliseParSanctions, FSanctions.SanctionsDeMotifAvecHorsAnnee(AObjet, hors).Count(),
                hors.size()};
        u[4] = {UtiliseParSuivisStage, FSuivisStage.SuivisDeLObjetDossier(AObjet, hors).size(),
                hors.size()};
        TCardinalDynArray toutes;
        FConvocations.ConvocationsDeObjetDossier(AObjet, toutes, hors);
        u[5] = {UtiliseParConvocations, toutes.size(), hors.size()};
    }

    if (supprimable) {
        int64_t toutes = 0;
        int64_t horsAnnee = 0;
        for (const TypeUtilisation &e : u) {
            toutes += e.Toutes;
            horsAnnee += e.HorsAnnee;
        }
        // State 1 also requires that nothing references the object. With no record but a
        // reference, the totals are equal at 0 and the state is 2.
        if (toutes == 0 && !FObjets.Referencements().EstReference(AObjet))
            AEtat = 1;
        else if (toutes == horsAnnee)
            AEtat = 2;
    }
    // States 1 and 2 leave no use within the year to report.
    if (AEtat != 0) return;
    // Three dossiers with one outside the year set 1, two sanctions both within it set 8, giving
    // 9. An object that is not deletable can end with state 0 and no bit set.
    for (const TypeUtilisation &e : u)
        if (e.Toutes - e.HorsAnnee > 0) AUtilisations |= e.Genre;
}
