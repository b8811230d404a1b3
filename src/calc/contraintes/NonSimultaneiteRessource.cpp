/*
 * Refuses or marks the start places where cousins already hold the evaluated resource. One
 * constraint lets a single cousin block the places it meets, the other keeps a counter of
 * occurrences per place and week; both take a cousin's weeks from DomaineCousinNonSimultaneite.
 * The counting constraint has two modes, chosen by InterditParCousin: either cousins forbid as
 * they are applied, or they are only counted and Finaliser tests the starts. Its Initialiser must
 * come before the cousins, since it builds the counter, the occupation tables and FGenants that
 * they write to.
 */
#include "calc/contraintes/NonSimultaneiteRessource.h"

#include "calc/contraintes/JeuDeContraintesCours.h"
#include "calc/noyau/ContexteContraintesCours.h"
#include "calc/noyau/CoursGenants.h"
#include "calc/noyau/MasqueCours.h"
#include "calc/noyau/ValeursIntermediaires.h"
#include "calc/noyau/ValeursPlaces.h"
#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesPartiesLiees.h"
#include "school/requetes/RequetesRessource.h"

#include <bit>
#include <cstdint>

namespace {

using G = TypeGenreRessource;

// The course a cousin stands for in the way: its father when it is a child.
uint32_t PereDuCousin(const TypeCours &ACousin) {
    // A child whose father number is 0 stands for itself.
    return ACousin.Parente == CoursFils && ACousin.NumeroCoursPere ? ACousin.NumeroCoursPere
                                                                   : ACousin.Ident;
}

bool EstPereEvalue(const TContexteContraintesCours &AContexte) {
    return AContexte.CoursAEvaluerPlus.Parente == CoursPere;
}

} // namespace

TypeDomaine DomaineCousinNonSimultaneite(const TContexteContraintesCours &AContexte,
                                         TBaseViVur &ABase, uint32_t ARelation,
                                         const TypeRelationCoursRessource &ALigneRelation,
                                         const TypeCours &ACousin, TypeDomaine ADomaine) {
    // Only two different classes or class parts link weeks: the others would read their row
    // again for ADomaine itself.
    auto deClasse = [](TypeGenreRessource AGenre) {
        return AGenre == G::Classe || AGenre == G::PartieDivision;
    };
    const TypeRessourceContexte &evaluee = AContexte.RessourceAEvaluer;
    // If class 12 is evaluated, a relation that names class 12 keeps ADomaine, while one that
    // names class 14 or a class part goes through the link. A teacher or a room on either side
    // also keeps ADomaine.
    const bool lien = deClasse(ALigneRelation.GenreRessource) && deClasse(evaluee.Genre) &&
                      !(ALigneRelation.GenreRessource == evaluee.Genre &&
                        ALigneRelation.NumeroRessource == evaluee.Numero);
    // The cousin's period narrows the weeks in both cases: weeks 1 to 4 with a period that covers
    // 1 and 3 leave 1 and 3.
    return (lien ? AContexte.DomaineLienStdRcrMemeJour(ARelation, ADomaine) : ADomaine) *
           ABase.ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(ACousin.Periode);
}

// --- TContrainteNonSimultaneiteRessource

TContrainteNonSimultaneiteRessource::TContrainteNonSimultaneiteRessource(
    TBaseViVur &ABase, const TypeDiagnostics &ADiagnostics, TypeDiagnostic ADiagnosticPourViolation,
    TContrainte *AContrainteMere)
    : TContrainteIndirecteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

bool TContrainteNonSimultaneiteRessource::Applicable(TypeDomaine ADomaine) const {
    if (!TContrainteIndirecteCours::Applicable(ADomaine)) return false;
    const TypeRessourceContexte &r = ContexteCours()->RessourceAEvaluer;
    switch (r.Genre) {
    case G::Classe:
    case G::PartieDivision:
    case G::Personnel: return true;
    case G::Professeur:
    case G::Salle:
    // A multiple resource can serve several courses at once, so a single cousin must not block it
    // here.
    case G::Materiel: return !FBaseViVur.RequetesRessource->EstRessourceMultiple(r.Genre, r.Numero);
    default: return false;
    }
}

void TContrainteNonSimultaneiteRessource::AppliquerCousin(uint32_t ARelation,
                                                          TValeursPlaces &AValeursPlaces,
                                                          TypeDomaine ADomaine,
                                                          const TypeDomaine *) {
    TContexteContraintesCours &c = *ContexteCours();
    const TypeRelationCoursRessource &relation = RelationDuCousin(ARelation);
    const TypeCours &cousin = CoursDuCousin(ARelation, relation);
    // Without this exit the inclusive end below would be p - 1, which wraps for a cousin at place
    // 0.
    if (cousin.Duree == 0) return;
    // A permanence gets this treatment only for a substitute, and only when the cousin is reached
    // through a group, a class or a class part. Reached through a teacher or a room, it blocks
    // like an ordinary course.
    const bool permanence =
        cousin.EstPermanence && c.PourSubstitut &&
        (relation.GenreRessource == G::Groupe || relation.GenreRessource == G::Classe ||
         relation.GenreRessource == G::PartieDivision);
    const bool verrouille = cousin.Etat == Impose;
    const TypeDiagnostic cause =
        permanence ? (verrouille ? DiagOccupePermanenceVerrouillee : DiagOccupePermanence)
                   : (verrouille ? DiagOccupeVerrouilleDure : DiagOccupe);
    const TypeDomaine w =
        DomaineCousinNonSimultaneite(c, FBaseViVur, ARelation, relation, cousin, ADomaine);
    const uint32_t p = PlaceDuCousin(cousin);
    // Inclusive end: place 10 with a duration of 2 covers 10 and 11.
    const uint32_t fin = p + cousin.Duree - 1;

    const TJeuDeContraintesCours *jeu = JeuCours();
    // Tested before the day filter and before the permanence case, so a permutable cousin is
    // marked even on a day that is not evaluated, and never reaches Interdire. The predicate
    // itself may be unset, hence the check before it is called.
    if (c.AvecOption(oeAvecPermutations) && jeu && jeu->CoursEstPermutable() &&
        jeu->CoursEstPermutable()(cousin.Ident)) {
        AValeursPlaces.InterdireSurPlageCoursPermutable(w, p, fin, cause, DiagnoPourRessource);
        return;
    }
    if (!c.JourDeLaPlaceEstAEvaluer(p)) return;
    const uint32_t duree = c.CoursAEvaluer.Duree;
    const TMasqueCours *masque = c.CoursAEvaluerPlus.Masque;
    if (permanence) {
        // A permanence leaves through Incrementer with an amount of 0 and returns, so the refusal
        // at the end of the method does not apply to it.
        AValeursPlaces.Incrementer(w, p, fin, duree, masque, 0, nullptr, cause,
                                   DiagnoPourRessource);
        return;
    }

    // In manual mode a class part names the linked parts that make the cousin's class course
    // or other part stand in its way.
    TCardinalDynArray parties;
    const TypeRessourceContexte &evaluee = c.RessourceAEvaluer;
    if (evaluee.Genre == G::PartieDivision && jeu && jeu->EnModeAutomatique() == cModeManuel) {
        // Another part that blocks the evaluated one is named directly. For a father course of the
        // class the parts have to be looked up through its children.
        if (relation.GenreRessource == G::PartieDivision &&
            relation.NumeroRessource != evaluee.Numero) {
            parties.append(relation.NumeroRessource);
        } else if (relation.GenreRessource == G::Classe &&
                   FBaseViVur.XiCours->EstCoursPere(cousin.Ident)) {
            // Keeps the linked parts that the children really hold on the weeks w: with linked
            // parts 3 and 5, and children that hold 5 and 8, only 5 is named.
            TypeEnsembleCardinal liees = FBaseViVur.RequetesPartiesLiees->PartiesLieesDePartie(
                c.DateEffet(), evaluee.Numero);
            // With no linked part the intersection would be empty, so the queries on each child
            // are spared.
            if (!liees.GetItems().isEmpty()) {
                TypeEnsembleCardinal tenues;
                for (uint32_t fils : FBaseViVur.XiCours->CoursFilsDe(cousin.Ident))
                    for (uint32_t partie : FBaseViVur.XiRelationCoursRessource->RessourcesDuCours(
                             fils, G::PartieDivision, w, true, true))
                        tenues.Add(partie);
                liees.Intersect(tenues);
                parties = liees.GetItems();
            }
        }
    }
    // The list of parts stays empty outside the manual case above. The course named as being in
    // the way is the father, so children of one father all point to the same course.
    AValeursPlaces.Interdire(w, p, fin, duree, masque, nullptr, cause, DiagnoPourRessource, true,
                             TGenants::CreateSolo(PereDuCousin(cousin)), 0, 0, parties);
}

// --- TContrainteNonSimultaneiteRessourceMultiOccurrences

TContrainteNonSimultaneiteRessourceMultiOccurrences::
    TContrainteNonSimultaneiteRessourceMultiOccurrences(TBaseViVur &ABase,
                                                        const TypeDiagnostics &ADiagnostics,
                                                        TypeDiagnostic ADiagnosticPourViolation,
                                                        TContrainte *AContrainteMere)
    : TContrainteIndirecteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

// Defaulted here and not in the header, because the unique_ptr needs the full type of
// TGenantsParPlace to destroy it and the header only declares that class.
TContrainteNonSimultaneiteRessourceMultiOccurrences::
    ~TContrainteNonSimultaneiteRessourceMultiOccurrences() = default;

bool TContrainteNonSimultaneiteRessourceMultiOccurrences::Applicable(TypeDomaine ADomaine) const {
    if (!TContrainteIndirecteCours::Applicable(ADomaine)) return false;
    const TContexteContraintesCours &c = *ContexteCours();
    const TypeRessourceContexte &r = c.RessourceAEvaluer;
    // A room group qualifies whatever its number of occurrences; a room without a group, like
    // equipment, needs at least two.
    if (r.Genre == G::Salle)
        return c.GroupeSalles != 0 ||
               FBaseViVur.RequetesRessource->NombreOccurrencesRessource(r.Genre, r.Numero) > 1;
    if (r.Genre == G::Materiel)
        return FBaseViVur.RequetesRessource->NombreOccurrencesRessource(r.Genre, r.Numero) > 1;
    return false;
}

// Initialiser, AppliquerCousin and Finaliser each ask this again, so the answer must not change
// during an evaluation: the starting value of the counter has a different meaning in each mode.
bool TContrainteNonSimultaneiteRessourceMultiOccurrences::InterditParCousin() const {
    const TContexteContraintesCours &c = *ContexteCours();
    return !EstPereEvalue(c) && !c.AvecOption(oeAvecRessourceARemplacer);
}

void TContrainteNonSimultaneiteRessourceMultiOccurrences::Initialiser(
    TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine) {
    DimensionnerValeursIntermediaires(1);
    TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
    const TContexteContraintesCours &c = *ContexteCours();
    const int32_t places = AValeursPlaces.NombrePlaces();
    FGenants = std::make_unique<TGenantsParPlace>(places);
    // The tables are refilled with empty domains at each evaluation, since AppliquerCousin only
    // adds weeks to them.
    FOuRessourceOccupee.assign(size_t(places), TypeDomaine());
    FOuRessourceOccupeeVerrouillee.assign(size_t(places), TypeDomaine());

    const TypeRessourceContexte &r = c.RessourceAEvaluer;
    // When a room group is set, its occurrences replace those of the evaluated resource.
    const int32_t n =
        c.GroupeSalles
            ? FBaseViVur.RequetesRessource->NombreOccurrencesRessource(G::Salle, c.GroupeSalles)
            : FBaseViVur.RequetesRessource->NombreOccurrencesRessource(r.Genre, r.Numero);
    TValeursIntermediaires &vi = *PremieresValeursIntermediaires();
    if (!InterditParCousin()) {
        // In the deferred mode the counter holds the plain number of free occurrences, which
        // Finaliser compares with the need at each place.
        vi.InitialiserValeurs(n, ADomaine);
        return;
    }
    const int32_t besoin = c.NbOccurrencesRessourceNecessaires;
    if (n < besoin) {
        // Too few occurrences for the course anywhere: refused at once, not searched for.
        vi.InitialiserValeurs(0, ADomaine);
        // With no places, places - 1 would become a huge unsigned end.
        if (places > 0)
            AValeursPlaces.Interdire(ADomaine, 0, uint32_t(places - 1), 0, nullptr, nullptr,
                                     DiagOccupe, DiagnoPourRessource, false);
    } else {
        // The offset makes 0 mean that too few are left. With 3 occurrences and a need of 2 the
        // counter starts at 2; one cousin lowers it to 1 and 2 occurrences remain, a second lowers
        // it to 0 and the 1 left no longer suffices.
        vi.InitialiserValeurs(n - besoin + 1, ADomaine);
    }
}

void TContrainteNonSimultaneiteRessourceMultiOccurrences::AppliquerCousin(
    uint32_t ARelation, TValeursPlaces &AValeursPlaces, TypeDomaine ADomaine, const TypeDomaine *) {
    const TContexteContraintesCours &c = *ContexteCours();
    const TypeRelationCoursRessource &relation = RelationDuCousin(ARelation);
    const TypeCours &cousin = CoursDuCousin(ARelation, relation);
    const bool verrouille = cousin.Etat == Impose;
    const TypeDomaine w =
        DomaineCousinNonSimultaneite(c, FBaseViVur, ARelation, relation, cousin, ADomaine);
    const uint32_t p = PlaceDuCousin(cousin);
    if (!c.JourDeLaPlaceEstAEvaluer(p) || w.EstVide()) return;

    const bool interdire = InterditParCousin();
    // The courses in the way are collected only if diagnostics or a failure solution will use
    // them.
    const bool avecGenants = AValeursPlaces.AvecDiagnostics() || c.AvecOption(oeAvecSolutionEchec);
    const uint32_t pere = PereDuCousin(cousin);
    const uint32_t duree = c.CoursAEvaluer.Duree;
    const TMasqueCours *masque = c.CoursAEvaluerPlus.Masque;
    TValeursIntermediaires &vi = *PremieresValeursIntermediaires();
    const uint32_t places = uint32_t(FOuRessourceOccupee.size());
    // The bound on places keeps a cousin that runs past the end of the cycle inside the tables. At
    // each place the weeks and the course are recorded first, because the cause and the list read
    // further down must include this cousin.
    for (uint32_t q = p; q < p + cousin.Duree && q < places; ++q) {
        (verrouille ? FOuRessourceOccupeeVerrouillee : FOuRessourceOccupee)[q].AjouterDomaine(w);
        if (avecGenants) FGenants->AjouterGenant(pere, int32_t(q), w, false);
        PlagerViolation(q, q, pvTransitoire, UINT32_MAX, UINT32_MAX);
        // Visits the set bits from the lowest up, as b &= b - 1 clears the one just handled: bits
        // 1 and 3 give weeks 1 and 3. The mask drops bits 0 and 63, so cycle stays between 1 and
        // 62.
        for (uint64_t b = w.Valeur & 0x7FFFFFFFFFFFFFFEull; b; b &= b - 1) {
            const uint32_t cycle = uint32_t(std::countr_zero(b));
            // A locked cousin takes precedence: if one was recorded here for the week, an unlocked
            // one applied later still reports the locked cause.
            const TypeDiagnostic cause = FOuRessourceOccupeeVerrouillee[q].Contient(cycle)
                                             ? DiagOccupeVerrouilleDure
                                         : FOuRessourceOccupee[q].Contient(cycle) ? DiagOccupe
                                                                                  : DiagAucun;
            // Each cousin takes one occurrence. The last argument carries the mode: when false,
            // the counter is kept for Finaliser, which then decides on the refusals.
            vi.DecrementerValSurPlaceLimitee(
                cycle, int32_t(q), duree, masque, 1, cause, DiagnoPourRessource,
                FGenants->GetTGenants(int32_t(q), int32_t(cycle)), interdire);
        }
    }
}

void TContrainteNonSimultaneiteRessourceMultiOccurrences::Finaliser(TValeursPlaces &AValeursPlaces,
                                                                    TypeDomaine ADomaine) {
    // When cousins forbid as they come, the refusals are already made and only the cleanup at the
    // end remains.
    if (!InterditParCousin() && PremieresValeursIntermediaires()) {
        const TContexteContraintesCours &c = *ContexteCours();
        const TValeursIntermediaires &vi = *PremieresValeursIntermediaires();
        const TMasqueCours *masque = c.CoursAEvaluerPlus.Masque;
        const uint32_t duree = c.CoursAEvaluer.Duree;
        const uint32_t ppj = c.InfoBase.PlacesParJour;
        const uint32_t places = uint32_t(FOuRessourceOccupee.size());
        // Per place, the weeks on which the occurrences left suffice.
        std::vector<TypeDomaine> suffisantes(places);
        for (uint64_t b = ADomaine.Valeur & 0x7FFFFFFFFFFFFFFEull; b; b &= b - 1) {
            const uint32_t cycle = uint32_t(std::countr_zero(b));
            for (uint32_t d = 0; d < c.InfoBase.JoursOuvresParCycle; ++d) {
                // A duration of 0 has no place to test, and one longer than the day would make ppj
                // - duree wrap in the loop bound below.
                if (!c.JourEstAEvaluer(d) || duree == 0 || duree > ppj) continue;
                const uint32_t premiere = d * ppj;
                // Keeps the whole course within its day: with 8 places and a duration of 3, the
                // offsets run from 0 to 5.
                for (uint32_t s = premiere; s <= premiere + ppj - duree && s + duree <= places;
                     ++s) {
                    TypeDiagnostic cause = DiagAucun;
                    for (uint32_t q = s; q < s + duree; ++q) {
                        const uint32_t decalage = q - s;
                        // The mask gives the need for each week and each place of the course; past
                        // its length, or without a mask, the overall need applies.
                        const int32_t besoin =
                            masque && decalage < masque->Duree()
                                ? masque->GetNombreNecessairesParCycle(cycle, decalage)
                                : c.NbOccurrencesRessourceNecessaires;
                        // Enough means that the need plus the increment does not exceed what is
                        // left. For a need of 2 and no increment, 2 left give 0 and pass, 1 left
                        // gives 1 and fails.
                        if (besoin + c.IncrementNbSallesNecessaire -
                                vi.GetValeur(cycle, int32_t(q)) <
                            1) {
                            suffisantes[q].AjouterCycle(cycle);
                        } else if (cause != DiagOccupeVerrouilleDure) {
                            // Once a place short of occurrences is locked, the cause stays locked
                            // for the whole start: unlocked, locked, unlocked gives the locked
                            // cause.
                            cause = FOuRessourceOccupeeVerrouillee[q].Contient(cycle)
                                        ? DiagOccupeVerrouilleDure
                                        : DiagOccupe;
                        }
                    }
                    // No place of the span lacks occurrences, so this start stays allowed for the
                    // week.
                    if (cause == DiagAucun) continue;
                    PlagerViolation(s, s + duree - 1, pvTransitoire, UINT32_MAX, UINT32_MAX);
                    AValeursPlaces.InterdirePlace(
                        cycle, int32_t(s), cause, DiagnoPourRessource, false,
                        FGenants->GetTGenants(int32_t(s), int32_t(cycle)));
                    // The same start is refused a second time under the peak diagnostic, in
                    // addition to the occupation cause.
                    AValeursPlaces.InterdirePlace(cycle, int32_t(s), DiagPicOccupation,
                                                  DiagnoPourRessource);
                    AValeursPlaces.NotifierPlageBleue(ADomaine - suffisantes[s], s, s, 1,
                                                      DiagOccupe, DiagnoPourRessource);
                }
            }
        }
    }
    // The lists serve only between Initialiser and this point. AppliquerCousin reads FGenants
    // without a test, so a new Initialiser must come before the next cousin.
    FGenants.reset();
    TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}
