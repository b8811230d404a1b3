/*
 * Answers questions on pupils' competence results by joining, at call time, a result row to its
 * evaluated item, then to the evaluation, then to the class or group it was given in. The date and
 * per-resource walks take the pupil's rows from FResultats, decode them with LireResultat, and
 * filter on its flags, the resource and the date. Latest and earliest dates share one walk, which
 * receives a combining function and a start value neutral for it. The item, pillar and service
 * questions read the tables directly. No result is kept between calls, so the methods need no
 * order among themselves.
 */
#include "school/requetes/RequetesCompetenceEleve.h"

#include "school/cours/PilierDeCompetence.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/Service.h"
#include "school/familles/EvaluationHistorique.h"
#include "school/familles/RelationEleveCompetence.h"
#include "school/familles/RelationEleveSousItem.h"
#include "school/familles/RelationEvaluationEleve.h"
#include "school/familles/RelationEvaluationSousItem.h"
#include "school/notation/Competence.h"
#include "school/notation/ElementPilierDeCompetence.h"
#include "school/notation/Evaluation.h"
#include "school/notation/InfosAcquisitions.h"
#include "school/notation/NiveauDAcquisition.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/RelationEleveElementPilier.h"
#include "school/notation/RelationElevePilierDeCompetence.h"
#include "school/notation/RelationPalierPilierDeCompetence.h"
#include "school/notation/SousItem.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesEleve.h"
#include "school/requetes/RequetesGroupe.h"
#include "school/requetes/RequetesServiceNotation.h"
#include "school/types/GAEV.h"
#include "school/types/IntervalDateTime.h"

#include <algorithm>
#include <cmath>

namespace {

// These two are passed as function pointers to the date walk. Each needs a matching start value:
// 0.0 for the later date, DatePremiereEvaluationAucune for the earlier one. Swapped, the start
// value would win over the real dates.
TDateTime PlusTard(TDateTime A, TDateTime B) { return std::max(A, B); }
TDateTime PlusTot(TDateTime A, TDateTime B) { return std::min(A, B); }

} // namespace

// The unnamed parameters are not stored. The others are kept as references, so the tables and
// query objects must outlive this one.
TRequetesCompetenceEleve::TRequetesCompetenceEleve(
    TParametresAnnee &AAnnee, TXiNiveauDAcquisition &ANiveaux, TXiPalier &,
    TXiPilierDeCompetence &APiliers, TXiRelationPalierPilierDeCompetence &APaliersPiliers,
    TXiElementPilierDeCompetence &AElements, TXiCompetence &ACompetences, TXiSousItem &ASousItems,
    TXiMatiere &, TXiEleve &, TRequetesEleve &ARequetesEleve,
    TXiRelationElevePilierDeCompetence &AElevesPiliers,
    TXiRelationEleveElementPilier &AElevesElements, TXiRelationEleveCompetence &AElevesCompetences,
    TXiRelationEleveSousItem &AElevesSousItems, TXiEvaluation &AEvaluations,
    TXiRelationEvaluationSousItem &AItems, TXiRelationEvaluationEleve &AResultats,
    TXiRelationClassePilierDeCompetence &, TXiInfosBrevetEleve &, TXiService &AServices,
    TXiEvaluationHistorique &AHistoriques, TXiRelationGroupeComposante &AComposantes,
    TRequetesServiceNotation &AServiceNotation, TRequetesGroupe &ARequetesGroupe,
    TXiPeriodeNotation &APeriodes, TXiAffectationBulletinCompetence &, TXiLienSocle &,
    TXiMetaMatiere &)
    : FAnnee(AAnnee), FNiveaux(ANiveaux), FPiliers(APiliers), FPaliersPiliers(APaliersPiliers),
      FElements(AElements), FCompetences(ACompetences), FSousItems(ASousItems),
      FRequetesEleve(ARequetesEleve), FElevesPiliers(AElevesPiliers),
      FElevesElements(AElevesElements), FElevesCompetences(AElevesCompetences),
      FElevesSousItems(AElevesSousItems), FEvaluations(AEvaluations), FItems(AItems),
      FResultats(AResultats), FServices(AServices), FHistoriques(AHistoriques),
      FComposantes(AComposantes), FServiceNotation(AServiceNotation),
      FRequetesGroupe(ARequetesGroupe), FPeriodes(APeriodes) {}

// --- reading a result ---

TRequetesCompetenceEleve::TNiveauxNonPresents TRequetesCompetenceEleve::NiveauxNonPresents() const {
    // The walks ask for the two levels once, before their loop, and hand them to LireResultat for
    // each row.
    return {FNiveaux.NiveauAbsent(), FNiveaux.NiveauNonEvalue()};
}

// Gives false only when the row itself is gone. True does not mean the result is complete:
// Evaluation is filled only if Courant, and Genre, Ressource and Date count only if AvecRessource,
// so callers test these flags before reading the rest.
bool TRequetesCompetenceEleve::LireResultat(uint32_t ALigne, const TNiveauxNonPresents &ANiveaux,
                                            TResultatLu &AResultat) const {
    // Callers reuse one TResultatLu over the whole loop. Without this reset, a row that leaves
    // early would still show the resource and date of the row before it.
    AResultat = {};
    const TypeRelationEvaluationEleve *ligne = FResultats.Get(ALigne);
    if (!ligne) return false;
    const TypeRelationEvaluationSousItem *item =
        FItems.Get(ligne->NumeroRelationEvaluationSousItem);
    // A row whose item is gone ends up as not current, so the walks drop it just like an archived
    // one.
    AResultat.Courant = item && item->GenreEvaluation == tGE_Evaluation;
    // Without an absent or a not-assessed level that lookup gives 0, and level 0 then counts
    // as not present.
    AResultat.Present = ligne->NumeroNiveauDAcquisition != ANiveaux.Absent &&
                        ligne->NumeroNiveauDAcquisition != ANiveaux.NonEvalue;
    // For an archived item NumeroEvaluation is a number of the history table, so looking it up in
    // FEvaluations could hit an unrelated evaluation.
    if (!AResultat.Courant) return true;
    AResultat.Evaluation = item->NumeroEvaluation;
    const TypeEvaluation *evaluation = FEvaluations.Get(AResultat.Evaluation);
    // AvecRessource is still false here, which is how callers learn that the evaluation no longer
    // exists.
    if (!evaluation) return true;
    AResultat.AvecRessource = FEvaluations.RessourceDeLEvaluation(
        AResultat.Evaluation, AResultat.Genre, AResultat.Ressource);
    // The validation date is the one that the walks compare with their spans.
    AResultat.Date = evaluation->DateValidation;
    return true;
}

// --- latest and earliest dates ---

void TRequetesCompetenceEleve::ParcourirEvaluationsDEleve(
    uint32_t AEleve, std::span<const uint32_t> ARessources, TypeGenreRessource AGenreCherche,
    int32_t AMode, TDateTime ADebut, TDateTime AFin, TDateTime &AResultat,
    TDateTime (*ACombiner)(TDateTime, TDateTime)) const {
    // AResultat is left as the caller set it, so an unknown mode reads as nothing found.
    if (AMode != 0 && AMode != 1) return;
    // Built once before the loop, as membership is tested for nearly each row that passes the date
    // filter.
    const TypeEnsembleCardinal ressources(ARessources);
    const TNiveauxNonPresents niveaux = NiveauxNonPresents();
    TResultatLu r;
    for (const uint32_t ligne : FResultats.RelationsDEleve(AEleve)) {
        if (!LireResultat(ligne, niveaux, r) || !r.Courant || !r.Present || !r.AvecRessource)
            continue;
        if (!DateDansIntervalle(r.Date, ADebut, AFin)) continue;
        // Genre and number must both match, because a class and a group can bear the same number.
        // With class 12 searched, a result in group 12 is outside.
        const bool dedans = r.Genre == AGenreCherche && ressources.Contains(r.Ressource);
        // In mode 0 the right side is true, so results inside are kept; in mode 1 it is false, so
        // those outside are kept. AResultat is also an input: the dates found are combined with
        // the value it came in with.
        if (dedans == (AMode == 0)) AResultat = ACombiner(AResultat, r.Date);
    }
}

// Widens a search from a resource to related groups. Only the group-sharing answer ignores the
// dates; for a class the span decides which groups are returned. Genres other than group and class
// have no linked groups.
TypeEnsembleCardinal TRequetesCompetenceEleve::GroupesLiesALaRessource(uint32_t ARessource,
                                                                       TypeGenreRessource AGenre,
                                                                       TDateTime ADebut,
                                                                       TDateTime AFin) const {
    switch (AGenre) {
    case TypeGenreRessource::Groupe:
        return TypeEnsembleCardinal(FComposantes.GroupesPartageantUneComposante(ARessource));
    case TypeGenreRessource::Classe:
        return FRequetesGroupe.GroupesDesElevesDeClasseEntreDates(ARessource, ADebut, AFin);
    default: return {};
    }
}

// Runs one walk on the resource itself and a second on its linked groups, then combines both
// answers. AVide must be neutral for ACombiner, as it stands for a walk that found nothing. For a
// latest date, 45000.5 in the resource and 0.0 in the groups give 45000.5; for an earliest one,
// 2^63 and 45010.0 give 45010.0.
TDateTime TRequetesCompetenceEleve::DateDansLaRessource(
    uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre, TDateTime ADebut,
    TDateTime AFin, TDateTime AVide, TDateTime (*ACombiner)(TDateTime, TDateTime)) const {
    TDateTime r1 = AVide;
    const uint32_t ressource[] = {ARessource};
    ParcourirEvaluationsDEleve(AEleve, ressource, AGenre, 0, ADebut, AFin, r1, ACombiner);
    TDateTime r2 = AVide;
    // The groups are searched as groups even when the resource asked is a class, hence the fixed
    // genre in the second walk.
    const TypeEnsembleCardinal groupes = GroupesLiesALaRessource(ARessource, AGenre, ADebut, AFin);
    if (!groupes.IsEmpty())
        ParcourirEvaluationsDEleve(AEleve, groupes.Items(), TypeGenreRessource::Groupe, 0, ADebut,
                                   AFin, r2, ACombiner);
    return ACombiner(r1, r2);
}

TDateTime TRequetesCompetenceEleve::
    DateDerniereEvaluationOuValidationNonAbsDEleveDansLaRessourceEntreLesDates(
        uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre, TDateTime ADebut,
        TDateTime AFin) const {
    return DateDansLaRessource(AEleve, ARessource, AGenre, ADebut, AFin, 0.0, PlusTard);
}

TDateTime TRequetesCompetenceEleve::
    DateDerniereEvaluationOuValidationNonAbsDEleveDansLesRessourcesEntreLesDates(
        uint32_t AEleve, std::span<const uint32_t> ARessources, TypeGenreRessource AGenre,
        TDateTime ADebut, TDateTime AFin) const {
    // An empty list of resources gives 0.0, the same answer as no result. Each resource walks the
    // pupil's rows anew, once or twice, so the cost grows with the length of the list.
    TDateTime r = 0.0;
    for (const uint32_t ressource : ARessources)
        r = std::max(r, DateDerniereEvaluationOuValidationNonAbsDEleveDansLaRessourceEntreLesDates(
                            AEleve, ressource, AGenre, ADebut, AFin));
    return r;
}

// For each part, finds when the pupil was in it, then looks for the latest result in the part's
// groups over those intervals. Groups sharing a component with one of them count too, since the
// search goes through DateDansLaRessource.
TDateTime
TRequetesCompetenceEleve::DateDerniereEvaluationOuValidationNonAbsDEleveDansLesPartiesEntreLesDates(
    uint32_t AEleve, std::span<const uint32_t> AParties, TDateTime ADebut, TDateTime AFin) const {
    TDateTime r = 0.0;
    for (const uint32_t partie : AParties) {
        const TIntervalDatetimeDynArray intervalles =
            FRequetesEleve.IntervallesDEleveDansPartie(AEleve, partie, ADebut, AFin, true);
        // No time spent in the part means no result can count for it, so the lookup of its groups
        // is spared.
        if (intervalles.isEmpty()) continue;
        const TCardinalDynArray groupes =
            FComposantes.GroupesDeComposante(TypeGenreRessource::PartieDivision, partie);
        // Each stay is searched on its own. Taking the whole span instead would count a group
        // result dated when the pupil was not in the part.
        for (const TypeIntervalDateTime &intervalle : intervalles)
            r = std::max(
                r, DateDerniereEvaluationOuValidationNonAbsDEleveDansLesRessourcesEntreLesDates(
                       AEleve, groupes, TypeGenreRessource::Groupe, intervalle.DateDebut,
                       intervalle.DateFin));
    }
    return r;
}

TDateTime TRequetesCompetenceEleve::
    DateDerniereEvaluationOuValidationNonAbsDEleveSaufPourLesRessourcesEntreLesDates(
        uint32_t AEleve, std::span<const uint32_t> ARessources, TypeGenreRessource AGenre,
        TDateTime ADebut, TDateTime AFin) const {
    // Only the listed resources themselves are left out. Unlike the search inside a resource, this
    // one does not extend to linked groups: with a class excluded, results in the groups of its
    // pupils still count.
    TDateTime r = 0.0;
    ParcourirEvaluationsDEleve(AEleve, ARessources, AGenre, 1, ADebut, AFin, r, PlusTard);
    return r;
}

TDateTime TRequetesCompetenceEleve::
    DateDerniereEvaluationOuValidationNonAbsDEleveSaufPourLaRessourceEntreLesDates(
        uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre, TDateTime ADebut,
        TDateTime AFin) const {
    const uint32_t ressource[] = {ARessource};
    return DateDerniereEvaluationOuValidationNonAbsDEleveSaufPourLesRessourcesEntreLesDates(
        AEleve, ressource, AGenre, ADebut, AFin);
}

TDateTime TRequetesCompetenceEleve::
    DateDerniereEvaluationOuValidationNonAbsDEleveHorsClasseEtGroupesEntreLesDates(
        uint32_t AEleve, uint32_t AClasse, std::span<const uint32_t> AGroupes, TDateTime ADebut,
        TDateTime AFin) const {
    const TypeEnsembleCardinal groupes(AGroupes);
    const TNiveauxNonPresents niveaux = NiveauxNonPresents();
    // Doubles as the best date so far and the lower bound of the span, so each hit narrows the
    // search. From 100, the dates 120, 110 and 130 move it to 120, skip 110 and end on 130.
    TDateTime courante = ADebut;
    bool trouve = false;
    TResultatLu r;
    for (const uint32_t ligne : FResultats.RelationsDEleve(AEleve)) {
        if (!LireResultat(ligne, niveaux, r) || !r.Courant || !r.Present || !r.AvecRessource)
            continue;
        if (!DateDansIntervalle(r.Date, courante, AFin)) continue;
        // A genre that is neither class nor group is not counted as elsewhere, whatever its
        // number. The mode 1 walk would count it, which is why that walk cannot replace this loop.
        const bool ailleurs =
            (r.Genre == TypeGenreRessource::Classe && r.Ressource != AClasse) ||
            (r.Genre == TypeGenreRessource::Groupe && !groupes.Contains(r.Ressource));
        if (!ailleurs) continue;
        courante = r.Date;
        trouve = true;
    }
    // The flag is needed because courante starts at ADebut: without it, finding nothing would look
    // like a result dated on the first instant of the span.
    return trouve ? courante : 0.0;
}

TDateTime TRequetesCompetenceEleve::
    DatePremiereEvaluationOuValidationNonAbsDEleveDansLaRessourceEntreLesDates(
        uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre, TDateTime ADebut,
        TDateTime AFin) const {
    return DateDansLaRessource(AEleve, ARessource, AGenre, ADebut, AFin,
                               DatePremiereEvaluationAucune, PlusTot);
}

TDateTime TRequetesCompetenceEleve::
    DatePremiereEvaluationOuValidationNonAbsDEleveSaufPourLaRessourceEntreLesDates(
        uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre, TDateTime ADebut,
        TDateTime AFin) const {
    // Starting from 0.0 would make the minimum stay at 0.0, so the search starts above real dates
    // and gives this value back when nothing is found.
    TDateTime r = DatePremiereEvaluationAucune;
    const uint32_t ressource[] = {ARessource};
    ParcourirEvaluationsDEleve(AEleve, ressource, AGenre, 1, ADebut, AFin, r, PlusTot);
    return r;
}

// --- evaluations, results and evaluated items ---

TCardinalDynArray TRequetesCompetenceEleve::EvaluationsDEleveDansLaRessourceEntreLesDates(
    uint32_t AEleve, bool AAvecAbsents, TypeGenreRessource AGenre, uint32_t ANumero,
    TDateTime ADebut, TDateTime AFin) const {
    TCardinalDynArray resultat;
    const TNiveauxNonPresents niveaux = NiveauxNonPresents();
    TResultatLu r;
    for (const uint32_t ligne : FResultats.RelationsDEleve(AEleve)) {
        if (!LireResultat(ligne, niveaux, r) || !r.Courant || !r.AvecRessource) continue;
        // Present is tested apart from the other flags because here the caller chooses whether
        // absent and not-assessed results count.
        if (!AAvecAbsents && !r.Present) continue;
        // Only the resource asked is matched; groups linked to it are not searched, in contrast to
        // the latest and earliest date questions.
        if (DateDansIntervalle(r.Date, ADebut, AFin) && r.Genre == AGenre && r.Ressource == ANumero)
            resultat.append(r.Evaluation);
    }
    return resultat;
}

QList<TDateTime> TRequetesCompetenceEleve::DatesEvaluationsNonAbsDEleveDansLesGroupesEntreLesDates(
    uint32_t AEleve, std::span<const uint32_t> AGroupes, TDateTime ADebut, TDateTime AFin) const {
    QList<TDateTime> resultat;
    const TypeEnsembleCardinal groupes(AGroupes);
    const TNiveauxNonPresents niveaux = NiveauxNonPresents();
    TResultatLu r;
    for (const uint32_t ligne : FResultats.RelationsDEleve(AEleve)) {
        if (!LireResultat(ligne, niveaux, r) || !r.Courant || !r.Present || !r.AvecRessource)
            continue;
        // Genre is checked first, since a class number could also be found among the group
        // numbers.
        if (r.Genre == TypeGenreRessource::Groupe && groupes.Contains(r.Ressource) &&
            DateDansIntervalle(r.Date, ADebut, AFin))
            resultat.append(r.Date);
    }
    return resultat;
}

TypeEnsembleCardinal TRequetesCompetenceEleve::ResultatsDEleveDansLesRessourcesEntreLesDates(
    uint32_t AEleve, std::span<const uint32_t> ARessources, TypeGenreRessource AGenre,
    TDateTime ADebut, TDateTime AFin) const {
    TypeEnsembleCardinal resultat;
    const TypeEnsembleCardinal ressources(ARessources);
    const TNiveauxNonPresents niveaux = NiveauxNonPresents();
    TResultatLu r;
    for (const uint32_t ligne : FResultats.RelationsDEleve(AEleve)) {
        // Present is deliberately not looked at, so a row counts whatever its level. What is
        // collected is the row number, not the evaluation, so several items of one evaluation give
        // several entries.
        if (!LireResultat(ligne, niveaux, r) || !r.Courant || !r.AvecRessource) continue;
        if (r.Genre == AGenre && ressources.Contains(r.Ressource) &&
            DateDansIntervalle(r.Date, ADebut, AFin))
            resultat.Add(ligne);
    }
    return resultat;
}

TypeEnsembleCardinal
TRequetesCompetenceEleve::ResultatsDEvaluationsDeRessource(uint32_t ANumero,
                                                           TypeGenreRessource AGenre) const {
    // Stays empty for a genre other than group or class, and the answer is then empty too.
    TypeEnsembleCardinal evaluations;
    if (AGenre == TypeGenreRessource::Groupe)
        evaluations = FEvaluations.EvaluationsDuGroupe(ANumero);
    else if (AGenre == TypeGenreRessource::Classe)
        evaluations = FEvaluations.EvaluationsDeLaClasse(ANumero);
    TypeEnsembleCardinal resultat;
    // The class's services include its class-part services, whose evaluations are made on their
    // group: only an evaluation whose own resource is the one asked counts.
    for (const uint32_t evaluation : evaluations) {
        TypeGenreRessource genre;
        uint32_t numero = 0;
        // The genre and number are read only once the lookup has succeeded, so this order of tests
        // matters.
        if (!FEvaluations.RessourceDeLEvaluation(evaluation, genre, numero) || genre != AGenre ||
            numero != ANumero)
            continue;
        // Goes down from the evaluation to its items, then to the result rows of each item. The
        // genre is passed along because current and archived evaluations are numbered in separate
        // tables.
        for (const uint32_t item : FItems.RelationsDEvaluation(evaluation, tGE_Evaluation))
            resultat.AddNotSorted(FResultats.RelationsDeRelationESI(item));
    }
    return resultat;
}

// Looks at where the pupil was, not at whether he has a result: an evaluation can concern him with
// no result row. A missing evaluation, or one with neither class nor group, concerns nobody.
bool TRequetesCompetenceEleve::EleveConcerneParEvaluation(uint32_t AEvaluation,
                                                          uint32_t AEleve) const {
    const TypeEvaluation *evaluation = FEvaluations.Get(AEvaluation);
    if (!evaluation) return false;
    TypeGenreRessource genre = TypeGenreRessource::Classe;
    uint32_t ressource = FEvaluations.NumeroClasse(AEvaluation);
    // The class has priority; the group is asked for only when the evaluation has no class.
    if (ressource == 0) {
        genre = TypeGenreRessource::Groupe;
        ressource = FEvaluations.NumeroGroupe(AEvaluation);
    }
    if (ressource == 0) return false;
    const TypeDatePeriode periode =
        FPeriodes.DatesDePeriode(evaluation->NumeroPeriodeNotation, false);
    // Drops the time of day so that membership is asked for the day as such: 45000.75 becomes
    // 45000.0, used as both start and end.
    const TDateTime jour = std::floor(evaluation->DateValidation);
    // Both tests must pass: belonging to the class or group for the period does not settle whether
    // the pupil was there on the validation day.
    return FRequetesEleve.EstEleveDansRessourceEntreDates(AEleve, genre, ressource, periode.Debut,
                                                          periode.Fin, GAEV_SansImportance) &&
           FRequetesEleve.EstEleveDansRessourceEntreDates(AEleve, genre, ressource, jour, jour,
                                                          GAEV_SansImportance);
}

TypeEnsembleCardinal
TRequetesCompetenceEleve::LiensConcernantEleve(std::span<const uint32_t> ALiens, uint32_t AEleve,
                                               uint32_t APeriode) const {
    TypeEnsembleCardinal resultat;
    if (AEleve == 0) return resultat;
    // The membership test runs once per evaluation found to concern the pupil; one found not
    // to is tested again for each of its items.
    TypeEnsembleCardinal acceptees;
    for (const uint32_t lien : ALiens) {
        TypeGenreEvaluation genre;
        uint32_t evaluation;
        // Archived items are dropped before their evaluation number is used, as it would be looked
        // up in the wrong table below.
        if (!FItems.EvaluationDeRelation(lien, genre, evaluation) || genre != tGE_Evaluation)
            continue;
        // This cheap test comes before the membership one, which queries the pupil's attendance
        // twice.
        if (APeriode != 0 && FEvaluations.NumeroPeriodeNotation(evaluation) != APeriode) continue;
        if (acceptees.Contains(evaluation)) {
            resultat.Add(lien);
        } else if (EleveConcerneParEvaluation(evaluation, AEleve)) {
            resultat.Add(lien);
            acceptees.Add(evaluation);
        }
    }
    return resultat;
}

TypeEnsembleCardinal
TRequetesCompetenceEleve::LiensDEleveDuService(std::span<const uint32_t> ALiens, uint32_t AEleve,
                                               uint32_t AService, uint32_t APeriode) const {
    TypeEnsembleCardinal resultat;
    // The service filter is applied last, on items already known to concern the pupil, so the
    // period and pupil rules are those of LiensConcernantEleve.
    for (const uint32_t lien : LiensConcernantEleve(ALiens, AEleve, APeriode))
        if (FItems.ServiceDeRelation(lien) == AService) resultat.Add(lien);
    return resultat;
}

TypeEnsembleCardinal
TRequetesCompetenceEleve::LiensHistoriquesDEleveDansMatiereDuService(uint32_t AEleve,
                                                                     uint32_t AService) const {
    // The service serves only to give a subject: archived items of that subject count whichever
    // service they came from.
    const uint32_t matiere = FServices.NumeroMatiere(AService);
    TypeEnsembleCardinal resultat;
    for (const uint32_t lien : FResultats.RelationsESIDEleve(AEleve)) {
        const TypeRelationEvaluationSousItem *item = FItems.Get(lien);
        // The genre test must precede the subject lookup, because NumeroEvaluation is a number of
        // the history table only for archived items.
        if (item && item->GenreEvaluation == tGE_EvaluationHistorique &&
            FHistoriques.NumeroMatiere(item->NumeroEvaluation) == matiere)
            resultat.Add(lien);
    }
    return resultat;
}

// Adds to what AInfos already holds without clearing it, so calls for several pupils build up a
// common tally; the caller starts with an empty one if he wants a single pupil's.
void TRequetesCompetenceEleve::AjouterAcquisitionsDEleve(uint32_t AEleve,
                                                         TInfosAcquisitions &AInfos,
                                                         bool AAvecCoefficients) const {
    for (const uint32_t ligne : FResultats.RelationsDEleveDeGenre(AEleve, tGE_Evaluation)) {
        // With coefficients, a result of an evaluation of coefficient 2 is added with weight 2;
        // without them each result weighs 1, even where the coefficient is 0.
        const int32_t poids =
            AAvecCoefficients ? FEvaluations.Coefficient(FResultats.EvaluationDeLigne(ligne)) : 1;
        if (poids == 0) continue;
        AInfos.Ajouter(FResultats.NiveauDAcquisitionDeLigne(ligne), poids);
    }
}

// --- validations and services ---

bool TRequetesCompetenceEleve::ExisteResultatDElement(uint32_t AElement) const {
    // Searches from the element down and stops at the first relation found. The existence of a
    // relation is enough: its level and date are not read, and no pupil or year narrows the
    // search.
    if (!FElevesElements.RelationsEleveElementDElement(AElement).isEmpty()) return true;
    for (const uint32_t competence : FCompetences.CompetencesDElement(AElement)) {
        if (!FElevesCompetences.RelationsEleveCompetenceDeCompetence(competence).isEmpty())
            return true;
        for (const uint32_t sousItem : FSousItems.SousItemsDeCompetence(competence))
            if (!FElevesSousItems.RelationsEleveSousItemDeSousItem(sousItem).isEmpty()) return true;
    }
    return false;
}

bool TRequetesCompetenceEleve::ExisteValidationDuPilier(uint32_t APilier, uint32_t APalier) const {
    // Relation number 0 stands for no link between this stage and this pillar.
    if (FPaliersPiliers.RelationDePalierEtReferentiel(APalier, GR_PilierDeCompetence, APilier) == 0)
        return false;
    // The two searches differ in strictness: below the pillar a relation of level 0 is enough,
    // while on the pillar itself the level must be set.
    for (const uint32_t element : FElements.ElementsDePilierEtPalier(APilier, APalier))
        if (ExisteResultatDElement(element)) return true;
    for (const uint32_t relation :
         FElevesPiliers.RelationsElevePilierDePilierEtPalier(APilier, APalier))
        if (FElevesPiliers.NiveauDeRelationElevePilier(relation) != 0) return true;
    return false;
}

bool TRequetesCompetenceEleve::ExisteValidationDansClasse(uint32_t AClasse, uint32_t APalier,
                                                          uint32_t APilier,
                                                          bool &AExisteAvant) const {
    // Set before the walk so that the caller's old value cannot pass for an answer, notably when
    // the class has no pupils.
    AExisteAvant = false;
    const TDateTime premiere = FAnnee.GetPremiereDate();
    // True once a counted result of the year is met; one before the year only notes it.
    const auto compte = [&](uint32_t ANiveau, TDateTime ADate) {
        // A level of 0 or a missing date makes the result count for neither the year nor the time
        // before it.
        if (ANiveau == 0 || !(ADate > 0.0)) return false;
        // The first day itself belongs to the year: if it is 45000, a result dated 45000.0 ends
        // the walk with true, while one dated 44999.0 sets AExisteAvant and the walk goes on.
        if (ADate >= premiere) return true;
        AExisteAvant = true;
        return false;
    };
    for (const uint32_t eleve : FRequetesEleve.ElevesDeRessourceDansAnnee(
             TypeGenreRessource::Classe, AClasse, GAEV_SansImportance)) {
        // Everything is reached through the pupil's relation to the pillar at this stage: its own
        // level first, then the elements, competences and sub-items attached to it. Results of a
        // pupil without such a relation are not seen.
        for (const uint32_t relation :
             FElevesPiliers.RelationsElevePilierDEleveEtPilierEtPalier(eleve, APilier, APalier)) {
            if (compte(FElevesPiliers.NiveauDeRelationElevePilier(relation),
                       FElevesPiliers.DateDeRelationElevePilier(relation)))
                return true;
            for (const uint32_t n : FElevesElements.RelationsEleveElementDeRelationPilier(relation))
                if (compte(FElevesElements.NiveauDeRelationEleveElement(n),
                           FElevesElements.DateDeRelationEleveElement(n)))
                    return true;
            for (const uint32_t n :
                 FElevesCompetences.RelationsEleveCompetenceDeRelationPilier(relation))
                if (compte(FElevesCompetences.NiveauDeRelationEleveCompetence(n),
                           FElevesCompetences.DateEvaluationDeRelationEleveCompetence(n)))
                    return true;
            for (const uint32_t n :
                 FElevesSousItems.RelationsEleveSousItemDeRelationPilier(relation))
                if (compte(FElevesSousItems.NiveauDeRelationEleveSousItem(n),
                           FElevesSousItems.DateDeRelationEleveSousItem(n)))
                    return true;
        }
    }
    // Only here is AExisteAvant complete. After an early true it may be false although an older
    // result lies further on.
    return false;
}

TCardinalDynArray TRequetesCompetenceEleve::ServicesDEleveDuPilier(uint32_t APalier,
                                                                   uint32_t APilier,
                                                                   uint32_t AEleve,
                                                                   bool AAvecServiceVide) const {
    TCardinalDynArray resultat;
    // Outside language pillars the answer does not depend on the pupil or on AAvecServiceVide: it
    // is the list holding just 0.
    if (!FPiliers.EstPilierLVE(APilier)) {
        resultat.append(0);
        return resultat;
    }
    // The 0 must be appended before the services to stay first. With services 12 and 15 the list
    // is 0, 12, 15, or 12, 15 without it. A language pillar can thus give an empty list when the
    // pupil has no such service.
    if (AAvecServiceVide && !FPaliersPiliers.EstRelationNumeriqueOuAncienDePalier(APalier, APilier))
        resultat.append(0);
    for (const uint32_t service : FServiceNotation.ServicesLVEDEleve(AEleve))
        resultat.append(service);
    return resultat;
}

// Gives 0 when there is no pupil, no class in the period, or no class among those asked.
uint32_t
TRequetesCompetenceEleve::PremiereClasseDEleveSurPeriode(uint32_t AEleve, uint8_t AGenre,
                                                         std::span<const uint32_t> ARessources,
                                                         const TypeDatePeriode &APeriode) const {
    if (AEleve == 0) return 0;
    const TCardinalDynArray classes =
        FRequetesEleve.ClassesDEleveSurPeriode(AEleve, APeriode.Debut, APeriode.Fin);
    // Must come before first(), which requires a non-empty list.
    if (classes.isEmpty()) return 0;
    // For a genre other than class, ARessources is not consulted and the pupil's first class is
    // the answer.
    if (AGenre != uint8_t(TypeGenreRessource::Classe)) return classes.first();
    const TypeEnsembleCardinal ressources(ARessources);
    // The order followed is that of the pupil's classes, not of ARessources: with classes 4 then 7
    // and resources 7 then 4, the answer is 4.
    for (const uint32_t classe : classes)
        if (ressources.Contains(classe)) return classe;
    return 0;
}
