// Moving a group of courses together by the same number of places, from some weeks to others:
// each through a substitute at its new place, all or nothing.
#include "services/substituts/ServiceSubstitutDirect.h"

#include "services/contrats/ServicesAutourDesCours.h"
#include "services/cours/ServiceCoursDirect.h"
#include "services/socle/RefusServices.h"
#include "services/socle/ServiceBase.h"
#include "services/substituts/PuisTerminer.h"

#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/OperationUtilisateur.h"
#include "calc/contrats/ServiceSubstitut.h"

#include "school/base/BaseViVur.h"
#include "school/cours/CauseAnnulationCours.h"
#include "school/cours/Cours.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesSubstituts.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/socle/ChaineRessource.h"

#include <algorithm>
#include <cstdint>

// Shifts a list of courses by ADeltaPlace inside one transaction, with cancellation updates and
// compaction locked meanwhile. The courses that may be cancelled are first declared as preventive
// cancellations, then each course is moved in an order that depends on the direction. Placement
// conflicts are collected rather than thrown at once, so the final exception reports those of the
// whole group. A shift that leaves the grid or straddles two days stops everything immediately.
TAV_RESSOURCE(ServiceSubstitutDeplacements, RS_DeltaNonApplicable,
              "TAPISubstitut.DeplacerCoursSolidairement avec ADeltaPlace non applicable à tous "
              "les cours")

TCardinalDynArray TServiceSubstitutDirect::DeplacerCoursSolidairement(
    std::span<const uint32_t> AListeCours, std::span<const uint32_t> ACoursPotentiellementAnnules,
    TypeDomaine ADomaineRemplace, TypeDomaine ADomaineRemplacant, int32_t ADeltaPlace,
    bool AGarderPotentielsAnnules, TypeForcageSubstitut AForcer, bool ADupliquerCours) {
    TBaseViVur &b = *BaseViVur();
    const auto operation = TOperationUtilisateur::SetOperationDUtilisateurConnecte(opcReport, b);
    const uint32_t parJour = b.ParametresGrille->GetPlacesParJour();
    const uint32_t parCycle = b.ParametresGrille->GetPlacesParCycle();
    const TPtr<IServiceSubstitut> api = AccesServiceSubstitut(b);
    const TPtr<IServiceCoursDirect> compactage = DonnerService<IServiceCoursDirect>(b);
    const TPtr<IServiceAnnulationCours> annulations = DonnerService<IServiceAnnulationCours>(b);

    // Filled in processing order, not in the order of AListeCours: with courses at places 10 and
    // 20 and a delta of 2, the first entry belongs to the one at 20.
    TCardinalDynArray resultat;
    TypeObstaclesSuperposition obstacles;
    TypeEnsembleCardinal genants;
    // Both locks are taken before the work starts, and the second function given to PuisTerminer
    // releases them in reverse order. Keep the two sides paired.
    VerrouillerMajAnnulationsPourFairePlace();
    compactage->VerrouillerCompactage(1, {});
    PuisTerminer(
        [&] {
            // The guard lives inside the first function, so the transaction is closed before that
            // function is left, while the locks are still held.
            TGardeTransaction transaction(OuvrirTransaction());
            for (const uint32_t c : ACoursPotentiellementAnnules)
                annulations->DeclarerPreventive(c, ADomaineRemplacant);
            // The latest first when moving later, so that no course lands on one of the group
            // not moved yet.
            TCardinalDynArray ordre(AListeCours.begin(), AListeCours.end());
            // With a delta of 1 and courses at 5 and 6, the one at 6 goes to 7 first, which frees
            // 6 for the other. Courses at the same place keep the caller's order.
            std::stable_sort(ordre.begin(), ordre.end(), [&](uint32_t A, uint32_t B) {
                const uint32_t pa = b.XiCours->GetPlace(A), pb = b.XiCours->GetPlace(B);
                return ADeltaPlace > 0 ? pa > pb : pa < pb;
            });
            for (const uint32_t c : ordre) {
                const TypeCours cours = LireCoursExistant(c);
                // A course in either state is not moved, but still gets a 0 in the result.
                if (cours.Etat == EnEchec || cours.Etat == APoser) {
                    resultat.append(0);
                    continue;
                }
                // In 64 bits: a shift never wraps into a place of the grid.
                const int64_t p = int64_t(b.XiCours->GetPlace(c)) + ADeltaPlace;
                const int64_t fin = p + int64_t(cours.Duree) - 1;
                // The course must stay in the cycle and within one day. With 10 places a day, a
                // course of 2 places moved to 19 would end at 20, on the next day, and is refused.
                // Testing parJour first avoids a division by zero.
                if (parJour == 0 || p < 0 || fin >= int64_t(parCycle) ||
                    p / parJour != fin / parJour)
                    throw EEtapeRefusee(ChargerChaineRessourceTraduite(
                        ServiceSubstitutDeplacements_RS_DeltaNonApplicable));
                try {
                    uint32_t r = 0;
                    if (!ADupliquerCours)
                        r = ModifierRessourceSubstitut(c, TypeGenreRessource::Groupe, 0, 0, false,
                                                       0, ADomaineRemplace, ADomaineRemplacant,
                                                       uint32_t(p), 0, AForcer, {});
                    else {
                        // When duplicating, a temporary substitute of the same duration over
                        // ADomaineRemplace is moved in place of c. Its number t is used only
                        // inside AvecSubstitutTmp.
                        const uint32_t t = api->CreerSubstitutTmp(c, ADomaineRemplace,
                                                                  ADomaineRemplace, cours.Duree);
                        AvecSubstitutTmp(*api, t, [&] {
                            r = ModifierRessourceSubstitut(
                                t, TypeGenreRessource::Groupe, 0, 0, false, 0, ADomaineRemplace,
                                ADomaineRemplacant, uint32_t(p), 0, AForcer, {});
                        });
                    }
                    resultat.append(r);
                } catch (const EErreurPoseSubstitutFairePlace &e) {
                    // The loop goes on after a conflict, so that later courses add their own
                    // obstacles and hindering courses. Other exceptions are not caught here and
                    // end the move.
                    obstacles = obstacles + e.Obstacles();
                    for (const uint32_t g : e.CoursGenants()) genants.Add(g);
                }
            }
            // The preventive declarations only serve during the moves and are withdrawn before the
            // real cancellations are chosen.
            annulations->SupprimerPreventives();
            if (AGarderPotentielsAnnules) {
                TCardinalDynArray aAnnuler;
                // Takes only courses that the moves did not return, that still exist and that are
                // not already cancelled over ADomaineRemplacant. Given 12, 15 and 18, with 15 in
                // the result and 18 gone, only 12 can be cancelled.
                for (const uint32_t c : ACoursPotentiellementAnnules)
                    if (!resultat.contains(c) && b.XiCours->Existe(c) &&
                        !b.RequetesSubstituts->EstCoursNonAssure(c, ADomaineRemplacant,
                                                                 ToutesCausesAnnulation))
                        aAnnuler.append(c);
                if (!aAnnuler.isEmpty())
                    api->AnnulerOuSupprimer(aAnnuler, ADomaineRemplacant, cacManuelle, 0, true,
                                            OOT_AnnulerSiErreur);
            }
            // Tested after the loop and before validation, so a single conflict undoes the
            // successful moves and the cancellations too.
            if (!obstacles.EstVide() || genants.Count() > 0) {
                // The level rolls back: nothing of the move stays.
                resultat.clear();
                throw EErreurDeplacerSolidairementPoseSubstituts(b, obstacles, genants.Items());
            }
            transaction.Valider();
        },
        [&] {
            // The -1 balances the 1 passed when locking.
            compactage->VerrouillerCompactage(-1, {});
            DeverrouillerMajAnnulationsPourFairePlace();
        });
    return resultat;
}
