/*
 * Turns guaranteed short days into forbidden start places for the course being evaluated.
 * Initialiser sets one counter and one place limit for each end of the day, AppliquerCousin marks
 * the days and weeks in which cousins cross those limits, and Finaliser adds the marked days to
 * the counters week by week and forbids the starts that would break one day too many. The marks
 * are kept in FOccupation and only accumulate after Initialiser, so the three steps must run in
 * that order.
 */
#include "calc/contraintes/JoursEcourtesGarantis.h"

#include "calc/conteneurs/TableauDomaine.h"
#include "calc/contraintes/ValeursPlacesAssouplies.h"
#include "calc/noyau/ContexteContraintesCours.h"
#include "calc/noyau/ValeursPlaces.h"
#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/occupation/RequetesContraintes.h"

#include <algorithm>
#include <bit>

namespace {

using G = TypeGenreRessource;

// Second index of FOccupation, whose inner array has room for exactly these two values.
enum : size_t { AuPlusTot, AuPlusTard };

} // namespace

TContrainteJoursEcourtesGarantis::TContrainteJoursEcourtesGarantis(
    TBaseViVur &ABase, const TypeDiagnostics &ADiagnostics, TypeDiagnostic ADiagnosticPourViolation,
    TContrainte *AContrainteMere)
    : TContrainteIndirecteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

bool TContrainteJoursEcourtesGarantis::Applicable(TypeDomaine ADomaine) const {
    if (!TContrainteIndirecteCours::Applicable(ADomaine)) return false;
    const TypeRessourceContexte &r = ContexteCours()->RessourceAEvaluer;
    if (r.Genre != G::Professeur && r.Genre != G::Classe && r.Genre != G::PartieDivision)
        return false;
    const TypeContraintesRessource cr =
        FBaseViVur.RequetesContraintes->ContraintesDeRessource(r.Genre, r.Numero);
    // A guarantee takes both a number of days and a number of hours: 2 days with 0 hours ask for
    // nothing. One end of the day is enough to make the constraint apply.
    return (cr.JoursEcourtesAuPlusTotGarantis && cr.NombreHeuresEcourteesAuPlusTot) ||
           (cr.JoursEcourtesAuPlusTardGarantis && cr.NombreHeuresEcourteesAuPlusTard);
}

void TContrainteJoursEcourtesGarantis::Initialiser(TValeursPlaces &AValeursPlaces,
                                                   TypeDomaine ADomaine) {
    TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
    const TContexteContraintesCours &c = *ContexteCours();
    const int32_t jo = int32_t(c.InfoBase.JoursOuvresParCycle);
    const uint32_t ppj = c.InfoBase.PlacesParJour;
    // The counters start at minus the working days, then rise by the guaranteed days. With 5
    // working days and 2 guaranteed the start is -3: three days may break the limit before the
    // counter reaches 0. The default limits, 0 and ppj, restrict no place of the day.
    FInitNbreDeJoursHorsLimiteAuPlusTot = -jo;
    FPlaceDansJourLimiteAuPlusTot = 0;
    FInitNbreDeJoursHorsLimiteAuPlusTard = -jo;
    FPlaceDansJourLimiteAuPlusTard = ppj;
    const TypeContraintesRessource cr = FBaseViVur.RequetesContraintes->ContraintesDeRessource(
        c.RessourceAEvaluer.Genre, c.RessourceAEvaluer.Numero);
    if (cr.JoursEcourtesAuPlusTotGarantis > 0 && cr.NombreHeuresEcourteesAuPlusTot > 0) {
        FInitNbreDeJoursHorsLimiteAuPlusTot += int32_t(cr.JoursEcourtesAuPlusTotGarantis);
        FPlaceDansJourLimiteAuPlusTot = std::min(cr.NombreHeuresEcourteesAuPlusTot, ppj);
    }
    if (cr.JoursEcourtesAuPlusTardGarantis > 0 && cr.NombreHeuresEcourteesAuPlusTard > 0) {
        FInitNbreDeJoursHorsLimiteAuPlusTard += int32_t(cr.JoursEcourtesAuPlusTardGarantis);
        // The cap at ppj keeps the unsigned subtraction from wrapping: with 8 places a day, 2
        // hours give a limit of 6 and 10 hours give 0.
        FPlaceDansJourLimiteAuPlusTard = ppj - std::min(cr.NombreHeuresEcourteesAuPlusTard, ppj);
    }
    FViolable->PlagerViolationCycle();
    FViolable->DeltaSeuilViolation.FRespecte = false;
    // AppliquerCousin only adds weeks, so marks left by an earlier evaluation would be counted as
    // broken days.
    for (auto &jour : FOccupation) jour.fill(TypeDomaine());
    ViderPlacesOuCousinGenantParJour();
    FDomaineOuCousins.Vider();
}

void TContrainteJoursEcourtesGarantis::AppliquerCousin(uint32_t ARelation, TValeursPlaces &,
                                                       TypeDomaine ADomaine,
                                                       const TypeDomaine *AGenants) {
    const TContexteContraintesCours &c = *ContexteCours();
    const TypeRelationCoursRessource &relation = RelationDuCousin(ARelation);
    const TypeCours &cousin = CoursDuCousin(ARelation, relation);
    const uint32_t ppj = c.InfoBase.PlacesParJour;
    if (ppj == 0) return;
    const uint32_t p = PlaceDuCousin(cousin);
    // With 8 places a day, place 19 and a duration of 2 give day 2, offset 3 and exclusive end 5.
    const uint32_t d = p / ppj, o = p % ppj, e = o + cousin.Duree;
    if (d >= FOccupation.size()) return;
    // Touching a limit is allowed: with limits 2 and 6, a cousin that runs from 2 to 6 breaks
    // nothing and is not recorded.
    if (o >= FPlaceDansJourLimiteAuPlusTot && e <= FPlaceDansJourLimiteAuPlusTard) return;
    const TypeDomaine w = c.DomaineLienStdRcrMemeJour(ARelation, ADomaine) * cousin.DomaineCours;
    if (const TTableauDomaine *genants = GenantsEnTableau(AGenants))
        AjouterPlacesOuCousinGenant(relation.NumeroCours, *genants);
    FDomaineOuCousins.AjouterDomaine(w);
    // The two tests are independent, since a long cousin can break both ends. Weeks are merged, so
    // several cousins on the same day still make one broken day.
    if (o < FPlaceDansJourLimiteAuPlusTot) FOccupation[d][AuPlusTot].AjouterDomaine(w);
    if (e > FPlaceDansJourLimiteAuPlusTard) FOccupation[d][AuPlusTard].AjouterDomaine(w);
}

void TContrainteJoursEcourtesGarantis::Finaliser(TValeursPlaces &AValeursPlaces,
                                                 TypeDomaine ADomaine) {
    const TContexteContraintesCours &c = *ContexteCours();
    FViolable->PlagerViolationCycle();
    TypeDeltaSeuilViolation &delta = FViolable->DeltaSeuilViolation;
    const uint32_t nj = std::min(c.InfoBase.JoursOuvresParCycle, NombreJoursContexte);
    const uint32_t ppj = c.InfoBase.PlacesParJour;
    const uint32_t duree = c.CoursAEvaluer.Duree;
    const uint32_t tot0 = FPlaceDansJourLimiteAuPlusTot, tard0 = FPlaceDansJourLimiteAuPlusTard;
    auto *assouplies = dynamic_cast<TValeursPlacesAssouplies *>(&AValeursPlaces);
    // Signed, so that a course longer than the day gives a negative value and the loop over the
    // starts does not run.
    const int32_t derniereDepart = int32_t(ppj) - int32_t(duree);

    PourChaqueSemaine(ADomaine * FDomaineOuCousins, [&](uint32_t cycle) {
        TypeDomaine semaine;
        semaine.AjouterCycle(cycle);
        // From -3, three broken days lead to 0, where the guarantee just holds and no further day
        // may break; a fourth leads to 1, one guaranteed day lost. A week with both counters below
        // 0 needs no refusal.
        int32_t tot = FInitNbreDeJoursHorsLimiteAuPlusTot;
        int32_t tard = FInitNbreDeJoursHorsLimiteAuPlusTard;
        for (uint32_t d = 0; d < nj; ++d) {
            tot += FOccupation[d][AuPlusTot].Contient(cycle);
            tard += FOccupation[d][AuPlusTard].Contient(cycle);
        }
        if (tot >= 0 || tard >= 0) {
            for (uint32_t d = 0; d < nj; ++d) {
                if (!c.JourEstAEvaluer(d)) continue;
                const bool brisTot = FOccupation[d][AuPlusTot].Contient(cycle);
                const bool brisTard = FOccupation[d][AuPlusTard].Contient(cycle);
                // An end is spared while days remain, or when the counter is exactly 0 and this
                // day is already broken, because one more course there breaks no new day.
                const bool totEpargne = tot < 0 || (tot == 0 && brisTot);
                const bool tardEpargne = tard < 0 || (tard == 0 && brisTard);
                if ((totEpargne && tardEpargne) || (brisTot && brisTard)) continue;
                const uint32_t premiere = d * ppj;
                AValeursPlaces.ViderPlacesJusteNotifiees();
                for (int32_t k = 0; k <= derniereDepart; ++k) {
                    // Rebuilt for each start, because the increments below belong to that start
                    // alone: with tot at 1, a start that breaks a new day reports 2 and the next
                    // one begins again from 1.
                    delta.FJEG = {std::max(tot, 0), std::max(tard, 0)};
                    bool nouveau = false;
                    if (tot >= 0 && !brisTot && uint32_t(k) < tot0) {
                        ++delta.FJEG.FNbJoursHorsGarantieAuPlusTot;
                        nouveau = true;
                    }
                    // With a limit of 6 and a duration of 2, offset 4 ends at 6 and passes, while
                    // offset 5 ends at 7 and breaks the day.
                    if (tard >= 0 && !brisTard && uint32_t(k) + duree > tard0) {
                        ++delta.FJEG.FNbJoursHorsGarantieAuPlusTard;
                        nouveau = true;
                    }
                    if (nouveau)
                        AValeursPlaces.InterdirePlace(cycle, int32_t(premiere) + k,
                                                      DiagJoursEcourtesGarantis,
                                                      DiagnoPourRessource);
                }
                if (c.AvecOption(oeAvecDiagnostic)) {
                    // Unlike the refusals above, this range can cover a day that is already
                    // broken, once the counter is above 0. The test on tot0 keeps tot0 - 1 from
                    // wrapping.
                    if ((tot >= 1 || (tot == 0 && !brisTot)) && tot0 > 0)
                        AValeursPlaces.NotifierPlageBleue(semaine, premiere, premiere + tot0 - 1,
                                                          duree, DiagJoursEcourtesGarantis,
                                                          DiagnoPourRessource);
                    if ((tard >= 1 || (tard == 0 && !brisTard)) && tard0 < ppj) {
                        // First start whose end passes the limit: 6 - 2 + 1 = 5 for a limit of 6
                        // and a duration of 2. A course longer than the limit breaks it from any
                        // start, and the subtraction would fall before the day.
                        const uint32_t debut =
                            duree > tard0 ? premiere : premiere + tard0 - duree + 1;
                        AValeursPlaces.NotifierPlageBleue(semaine, debut, premiere + ppj - 1, duree,
                                                          DiagJoursEcourtesGarantis,
                                                          DiagnoPourRessource);
                    }
                }
            }
        }
        if (assouplies && (tot > 0 || tard > 0)) {
            // The loop over the starts leaves its last increments in delta, so it is set back to
            // the excess the cousins cause by themselves.
            delta.FJEG = {std::max(tot, 0), std::max(tard, 0)};
            for (uint32_t d = 0; d < nj; ++d) {
                if (!c.JourEstAEvaluer(d)) continue;
                const uint32_t premiere = d * ppj;
                if (tot0 != 0)
                    assouplies->ViolationDelocalisee(semaine, premiere, premiere + tot0 - 1, duree,
                                                     nullptr, nullptr, DiagJoursEcourtesGarantis,
                                                     DiagnoPourRessource);
                if (tard0 < ppj)
                    assouplies->ViolationDelocalisee(
                        semaine, premiere + tard0, premiere + ppj - 1, duree, nullptr, nullptr,
                        DiagJoursEcourtesGarantis, DiagnoPourRessource);
            }
        }
    });
    TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}
