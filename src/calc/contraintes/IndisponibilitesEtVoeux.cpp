/*
 * Scores and forbids the places of the evaluated course, first from the course's own records, then
 * from those of one resource. Both classes work on the shared context: they read there which
 * course, resource and days are evaluated, and write bans and increments into the TValeursPlaces
 * they are given. A ban carries weeks, a place and the diagnostic to report, while an increment
 * moves the score of a place. The course class first removes the weeks its week choice refuses and
 * works on what is left. The resource class needs RessourceAEvaluer and the course mask set
 * beforehand, and may keep priority weeks out of its bans.
 */
#include "calc/contraintes/IndisponibilitesEtVoeux.h"

#include "calc/noyau/ContexteContraintesCours.h"
#include "calc/noyau/ValeursPlaces.h"
#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/RelationSalles.h"
#include "school/cours/Cours.h"
#include "school/cours/JourDeCycle.h"
#include "school/occupation/Disponibilite.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/parametres/ParametresGrille.h"

#include <algorithm>

namespace {

using G = TypeGenreRessource;

// The context lists what is switched off, so an empty set leaves every diagnostic active.
bool EstActif(const TContexteContraintesCours &AContexte, TypeDiagnostic ADiag) {
    return !AContexte.DiagnosticsInactifs().Contient(ADiag);
}

int32_t OptionCalcul(TBaseViVur &ABase, TypeGenreOption AOption) {
    return ABase.ParametresCalculateur->GetOptionsCalcul(AOption);
}

// The record's last place, kept inside the grid.
uint32_t DernierePlace(const TypeDisponibilite &ALigne,
                       const TContexteContraintesCours &AContexte) {
    // A record ending at place 50 in a cycle of 40 places stops at 39. A cycle of no places is
    // tested first, because 0 - 1 would wrap to the largest uint32_t and leave PlaceFin unbounded.
    return AContexte.InfoBase.PlacesParCycle
               ? std::min(ALigne.PlaceFin, AContexte.InfoBase.PlacesParCycle - 1)
               : 0;
}

} // namespace

// --- TContrainteIndisponibilitesEtVoeuxCours

TContrainteIndisponibilitesEtVoeuxCours::TContrainteIndisponibilitesEtVoeuxCours(
    TBaseViVur &ABase, const TypeDiagnostics &ADiagnostics, TypeDiagnostic ADiagnosticPourViolation,
    TContrainte *AContrainteMere)
    : TContrainteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

bool TContrainteIndisponibilitesEtVoeuxCours::Applicable(TypeDomaine ADomaine) const {
    return TContrainteCours::Applicable(ADomaine) &&
           !ContexteCours()->CoursAEvaluerPlus.FilsDePereNonPlace;
}

void TContrainteIndisponibilitesEtVoeuxCours::AppliquerDirecte(TValeursPlaces &AValeursPlaces,
                                                               TypeDomaine ADomaine) {
    TContrainteCours::AppliquerDirecte(AValeursPlaces, ADomaine);
    const TContexteContraintesCours &c = *ContexteCours();
    // A child is judged on its father's week choice, records and grouping, and a father number of
    // 0 means that the course answers for itself. The duration below remains that of the evaluated
    // course, not of the father.
    const uint32_t numeroPere =
        c.CoursAEvaluerPlus.NumeroPere ? c.CoursAEvaluerPlus.NumeroPere : c.CoursAEvaluer.Numero;
    const TypeCours &pere = FBaseViVur.XiCours->GetExistant(numeroPere);
    const uint32_t duree = c.CoursAEvaluer.Duree;

    // An empty choice is the table's default, which the course services keep: no choice.
    const TypeChoixSemaine choix =
        pere.ChoixSemaine.EstVide() ? TypeChoixSemaine{S1, S2} : pere.ChoixSemaine;
    // The refused weeks are gathered by frequency: a choice of S2 alone refuses the QZ1 weeks of
    // ADomaine and leaves the others.
    TypeDomaine refusees;
    if (!choix.Contient(S1))
        refusees.AjouterDomaine(
            FBaseViVur.ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ1) * ADomaine);
    if (!choix.Contient(S2))
        refusees.AjouterDomaine(
            FBaseViVur.ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ2) * ADomaine);
    // The week choice does not depend on the place, so the same weeks are refused at each place
    // under evaluation.
    if (!refusees.EstVide())
        for (uint32_t p = 0; p < c.InfoBase.PlacesParCycle; ++p)
            if (c.PlaceEstAEvaluer(p))
                AValeursPlaces.InterdireSurPlace(refusees, p, duree, nullptr, DiagChoixSemaineCours,
                                                 DiagnoPourCours);
    // From here on only the accepted weeks count. When none is left the method ends, so neither
    // the records nor the grouping bonus are read.
    const TypeDomaine domaine = ADomaine - refusees;
    if (domaine.EstVide()) return;
    FDomaine = domaine;
    FValeursPlaces = &AValeursPlaces;
    // FValeursPlaces points at the caller's object, so it must not outlive this call. The
    // destructor clears both fields on every way out, including the early return for a course
    // without an identifier and an exception.
    struct TFin {
        TContrainteIndisponibilitesEtVoeuxCours &C;
        ~TFin() {
            C.FValeursPlaces = nullptr;
            C.FDomaine.Vider();
        }
    } fin{*this};

    const bool meilleurePlace = c.AvecOption(oeAvecMeilleurePlace);
    const bool soupleActif = EstActif(c, DiagIndisponibiliteSoupleCours);
    for (uint32_t n : FBaseViVur.XiDisponibilite->NumerosDisponibilitesSurDomaine(
             pere.Ident, GA_Cours, domaine)) {
        const TypeDisponibilite &d = FBaseViVur.XiDisponibilite->GetExistant(n);
        // A record acts only on the weeks it shares with the accepted ones: accepted weeks 1 to 10
        // and a record on 8 to 15 give 8 to 10.
        const TypeDomaine w = domaine * d.DomaineDisponibilite;
        switch (d.GenreDisponibilite) {
        case GD_IndisponibiliteDure:
            for (uint32_t p = d.PlaceDebut; p <= DernierePlace(d, c); ++p)
                if (c.JourDeLaPlaceEstAEvaluer(p))
                    AValeursPlaces.InterdireSurPlace(w, p, duree, nullptr, DiagIndisponibiliteCours,
                                                     DiagnoPourCours);
            break;
        case GD_IndisponibiliteSouple:
            // With no ranking of places and the diagnostic switched off, the record would have no
            // effect to produce.
            if (!meilleurePlace && !soupleActif) break;
            for (uint32_t p = d.PlaceDebut; p <= DernierePlace(d, c); ++p) {
                if (!c.JourDeLaPlaceEstAEvaluer(p)) continue;
                // The loss of 10 points is entered under DiagAucun, so it weighs on the score
                // without naming a reason. The ban that follows is separate and is made only if
                // the diagnostic is active, so one record can both lower and forbid a place.
                AValeursPlaces.IncrementerSurPlace(w, p, duree, nullptr, -10, DiagAucun,
                                                   DiagnoPourCours);
                if (soupleActif)
                    AValeursPlaces.InterdireSurPlace(
                        w, p, duree, nullptr, DiagIndisponibiliteSoupleCours, DiagnoPourCours);
            }
            break;
        case GD_Voeu:
            // A course wish only helps to rank places, so it is read only when the best place is
            // sought.
            if (!meilleurePlace) break;
            for (uint32_t p = d.PlaceDebut; p <= DernierePlace(d, c); ++p)
                AValeursPlaces.IncrementerSurPlace(
                    w, p, duree, nullptr, OptionCalcul(FBaseViVur, TypeGenreOption::VoeuCours),
                    DiagVoeuCours, DiagnoPourCours);
            break;
        default: break;
        }
    }

    // Courses of no identifier are grouped with nothing.
    if (pere.IdentifiantCours == 0) return;
    // The division is between integers: an option of 5 gives a bonus of 2, and an option of 1
    // gives none.
    const int32_t bonus = OptionCalcul(FBaseViVur, TypeGenreOption::Regroupement) / 2;
    for (uint32_t k :
         FBaseViVur.XiCours->CoursDIdentifiant(pere.IdentifiantCours, pere.NumeroCalendrier)) {
        // The evaluated course carries the same identifier as its group and would otherwise draw
        // itself to its present place.
        if (k == c.CoursAEvaluer.Numero) continue;
        const TypeCours *autre = FBaseViVur.XiCours->Get(k);
        // Only an imposed or placed course has a place worth joining; a number without a row is
        // passed over.
        if (!autre || (autre->Etat != Impose && autre->Etat != Pose)) continue;
        // One increment is made for each grouped course, so two of them at the same place both add
        // their bonus there.
        AValeursPlaces.IncrementerSurPlace(domaine, FBaseViVur.XiCours->GetPlace(k), duree, nullptr,
                                           bonus, DiagAucun, DiagnoPourCours);
    }
}

// --- TContrainteIndisponibilitesEtVoeuxRessource

TContrainteIndisponibilitesEtVoeuxRessource::TContrainteIndisponibilitesEtVoeuxRessource(
    TBaseViVur &ABase, const TypeDiagnostics &ADiagnostics, bool ASaufPrioriteRemplacement,
    TypeDiagnostic ADiagnosticPourViolation, TContrainte *AContrainteMere)
    : TContrainteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {
    // The pointer doubles as the flag: AppliquerDirecte collects the priority ranges, and takes
    // them out of the bans, only when this map exists.
    if (ASaufPrioriteRemplacement)
        FPlacesPrioritaires = std::make_unique<TAssociationCardinalDomaine>();
}

TContrainteIndisponibilitesEtVoeuxRessource::~TContrainteIndisponibilitesEtVoeuxRessource() =
    default;

bool TContrainteIndisponibilitesEtVoeuxRessource::Applicable(TypeDomaine ADomaine) const {
    return TContrainteCours::Applicable(ADomaine) &&
           !ContexteCours()->CoursAEvaluerPlus.FilsDePereNonPlace;
}

void TContrainteIndisponibilitesEtVoeuxRessource::AppliquerDirecte(TValeursPlaces &AValeursPlaces,
                                                                   TypeDomaine ADomaine) {
    TContrainteCours::AppliquerDirecte(AValeursPlaces, ADomaine);
    const TContexteContraintesCours &c = *ContexteCours();
    // This diagnostic governs the whole method: with it inactive, the wishes, the soft records and
    // the free half-days are left out along with the hard ones.
    if (!EstActif(c, DiagIndisponibiliteDureRessource)) return;
    const TypeRessourceContexte &r = c.RessourceAEvaluer;

    // These starting values serve a teacher and also any genre the switch does not name. The other
    // cases replace the soft diagnostic and the genre together, since records are looked up by
    // genre and number.
    TypeDiagnostic souple = DiagIndisponibiliteSoupleProf;
    TypeGenreArticleDispo genre = GA_Professeur;
    uint32_t article = r.Numero;
    switch (r.Genre) {
    case G::Classe:
        souple = DiagIndisponibiliteSoupleClasse;
        genre = GA_Classe;
        break;
    case G::PartieDivision:
        souple = DiagIndisponibiliteSoupleClasse;
        genre = GA_Classe;
        // A part is judged on the records of its class, so both the genre and the number change;
        // keeping the part's number would look up an unrelated class.
        article = FBaseViVur.XiPartieDeClasse->GetNumeroClasse(r.Numero);
        break;
    case G::Salle:
        souple = DiagIndisponibiliteSoupleSalle;
        genre = GA_Salle;
        // A room of a group answers with the records of its top group.
        if (const uint32_t racine = FBaseViVur.XiRelationSalles->SalleRacine(r.Numero))
            article = racine;
        break;
    case G::Personnel:
        souple = DiagIndisponibiliteSouplePersonnel;
        genre = GA_Personnel;
        break;
    case G::Materiel:
        souple = DiagIndisponibiliteSoupleMateriel;
        genre = GA_Materiel;
        break;
    default: break;
    }

    const TCardinalDynArray lignes =
        FBaseViVur.XiDisponibilite->NumerosDisponibilitesSurDomaine(article, genre, ADomaine);
    // The priority ranges are collected over the whole list before any ban is made, because a ban
    // may come earlier in the list than the priority record that opens its weeks. The map is
    // emptied first, as the previous resource left its own ranges there.
    if (FPlacesPrioritaires) {
        FPlacesPrioritaires->Vider();
        for (TypeGenreDisponibilite priorite : {GD_Priorite1, GD_Priorite2})
            for (uint32_t n : lignes) {
                const TypeDisponibilite &d = FBaseViVur.XiDisponibilite->GetExistant(n);
                if (d.GenreDisponibilite != priorite) continue;
                for (uint32_t p = d.PlaceDebut; p <= DernierePlace(d, c); ++p)
                    FPlacesPrioritaires->AjouterDomaine(p, d.DomaineDisponibilite);
            }
    }
    // Gives the weeks a ban may still close at a place. With AW on weeks 1 to 10 and a priority on
    // weeks 3 and 4 there, 1, 2 and 5 to 10 are closed. Without the map AW comes back whole.
    // Scores do not go through it.
    auto ouvertes = [&](TypeDomaine AW, uint32_t APlace) {
        return FPlacesPrioritaires ? AW - FPlacesPrioritaires->GetValeur(APlace) : AW;
    };

    const uint32_t duree = c.CoursAEvaluer.Duree;
    // TJeuDeContraintesCours puts this mask in the context before it runs the constraints of a
    // resource and withdraws it afterwards, so the pointer must not be kept beyond the call.
    const TMasqueCours *masque = c.CoursAEvaluerPlus.Masque;
    const bool meilleurePlace = c.AvecOption(oeAvecMeilleurePlace);
    const bool soupleActif = EstActif(c, souple);
    for (uint32_t n : lignes) {
        const TypeDisponibilite &d = FBaseViVur.XiDisponibilite->GetExistant(n);
        const TypeDomaine w = ADomaine * d.DomaineDisponibilite;
        switch (d.GenreDisponibilite) {
        case GD_Voeu:
            for (uint32_t p = d.PlaceDebut; p <= DernierePlace(d, c); ++p)
                AValeursPlaces.IncrementerSurPlace(
                    w, p, duree, masque, OptionCalcul(FBaseViVur, TypeGenreOption::VoeuRessource),
                    DiagVoeuRessource, DiagnoPourRessource);
            break;
        case GD_IndisponibiliteDure:
            for (uint32_t p = d.PlaceDebut; p <= DernierePlace(d, c); ++p)
                if (c.JourDeLaPlaceEstAEvaluer(p))
                    AValeursPlaces.InterdireSurPlace(ouvertes(w, p), p, duree, masque,
                                                     DiagIndisponibiliteDureRessource,
                                                     DiagnoPourRessource);
            break;
        case GD_IndisponibiliteSouple:
            // A soft record has one effect here, not two: a ban when its diagnostic is active,
            // otherwise a loss of 10 points if places are being ranked. Priority weeks escape the
            // ban but not the loss.
            if (!soupleActif) {
                if (meilleurePlace)
                    for (uint32_t p = d.PlaceDebut; p <= DernierePlace(d, c); ++p)
                        AValeursPlaces.IncrementerSurPlace(w, p, duree, masque, -10, DiagAucun,
                                                           DiagnoPourRessource);
            } else {
                for (uint32_t p = d.PlaceDebut; p <= DernierePlace(d, c); ++p)
                    if (c.JourDeLaPlaceEstAEvaluer(p))
                        AValeursPlaces.InterdireSurPlace(ouvertes(w, p), p, duree, masque, souple,
                                                         DiagnoPourRessource);
            }
            break;
        default: break;
        }
    }

    // The school's free half-days: the morning runs to the lunch window, the afternoon from
    // its end.
    const uint32_t ppj = c.InfoBase.PlacesParJour;
    const uint32_t debutDP = FBaseViVur.ParametresGrille->GetDebutDemiPension();
    const uint32_t finDP = FBaseViVur.ParametresGrille->GetFinDemiPension();
    for (uint32_t j = 0; j < c.InfoBase.JoursOuvresParCycle; ++j) {
        // A day of no places is skipped, since the last place computed below would fall before the
        // first.
        if (!c.JourEstAEvaluer(j) || ppj == 0) continue;
        const uint32_t premiere = j * ppj, derniere = premiere + ppj - 1;
        const bool matin =
            FBaseViVur.XiJourDeCycle->EstDemiJourneeLibre(TypeDemiJournee::Matin, int32_t(j));
        const bool soir =
            FBaseViVur.XiJourDeCycle->EstDemiJourneeLibre(TypeDemiJournee::ApresMidi, int32_t(j));
        // When both halves are free the day is closed in one call, which also covers the places of
        // the lunch window that the two separate bans below would leave open.
        if (matin && soir) {
            AValeursPlaces.Interdire(ADomaine, premiere, derniere, 0, nullptr, nullptr,
                                     DiagIndisponibiliteEtablissement, DiagnoPourRessource, true);
            continue;
        }
        // debutDP counts places from the start of the day. On day 2 with 10 places a day and a
        // window starting at 4, places 20 to 23 are closed. A value of 0 leaves no morning, and
        // subtracting 1 would reach into the day before.
        if (matin && debutDP != 0)
            AValeursPlaces.Interdire(ADomaine, premiere, premiere + debutDP - 1, duree, nullptr,
                                     nullptr, DiagIndisponibiliteEtablissement, DiagnoPourRessource,
                                     true);
        // With the same day and a window ending at 6, places 26 to 29 are closed. An end at or
        // past the length of the day leaves no afternoon, and the range would start in the next
        // day.
        if (soir && finDP < ppj)
            AValeursPlaces.Interdire(ADomaine, premiere + finDP, derniere, duree, nullptr, nullptr,
                                     DiagIndisponibiliteEtablissement, DiagnoPourRessource, true);
    }
}
