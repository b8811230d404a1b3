/*
 * Turns the rules for placing one meeting into prohibitions and value changes on a table of start
 * places. Direct constraints work from the session or from unavailability rows; the others go
 * through AppliquerSurCousins, which runs Initialiser, one AppliquerCousine per cousin, then
 * Finaliser. The quality constraint depends on that order, since it gathers distances cousin by
 * cousin and writes values only at the end. Ranges are given to the table in two ways: with the
 * meeting's duration they name places not to be covered, with 0 they name the starts themselves.
 */
#include "calc/rencontres/ContraintesRencontre.h"

#include "calc/noyau/ContexteContraintes.h"
#include "calc/noyau/ValeursPlaces.h"
#include "calc/rencontres/JeuDeContraintesRencontres.h"

#include "school/agenda/DisponibiliteRencontre.h"
#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/types/GenreRencontre.h"
#include "school/types/OptionsCalcul.h"

#include <QString>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Every prohibition and value in this file is written to this single cycle.
constexpr uint32_t CycleRencontres = 1;

// The cast is unchecked: the constraint must already be attached to a set, and that set must be a
// TJeuDeContraintesRencontres.
TJeuDeContraintesRencontres &JeuDe(const TContrainte &AContrainte) {
    return *static_cast<TJeuDeContraintesRencontres *>(AContrainte.Jeu());
}

// Every start covering a place of the session marked in the row of (session, genre,
// element); the marked places go by runs, each run one prohibition.
void InterdireIndisponibilites(const TContrainte &AContrainte, TValeursPlaces &AValeurs,
                               TypeGenreRencontre AGenre, uint32_t AElement,
                               TypeDiagnostic ADiagnostic, TypeGenreDiagnostic AGenreDiagnostic) {
    TJeuDeContraintesRencontres &jeu = JeuDe(AContrainte);
    const TypeSessionRencontre &s = jeu.Session();
    TypeIndisponibiliteRencontre indispos{};
    if (!jeu.Base().XiDisponibiliteRencontre->GetIndisponibilites(s.Ident, AGenre, AElement,
                                                                  indispos))
        return;
    // Marks outside the session are not read, and the limit at the grid size keeps the walk within
    // a day's places.
    const uint32_t fin = std::min(s.DebutSession + s.Duree, PlacesGrilleRencontres);
    uint32_t p = s.DebutSession;
    while (p < fin) {
        if (!EstPlaceIndisponible(indispos, p)) {
            ++p;
            continue;
        }
        const uint32_t debut = p;
        while (p < fin && EstPlaceIndisponible(indispos, p)) ++p;
        // p already stands one past the run, hence p - 1. With places 485 to 487 marked and a
        // duration of 10, one call covers 485 to 487 and rules out starts 476 to 487.
        AValeurs.Interdire(CycleRencontres, debut, p - 1, jeu.Duree(), nullptr, nullptr,
                           ADiagnostic, AGenreDiagnostic);
    }
}

TypeRessourceContexte RessourceContexte(const TContrainte &AContrainte) {
    return AContrainte.Contexte()->RessourceAEvaluer;
}

} // namespace

// --- cousins

TJeuDeContraintesRencontres &TContrainteIndirecteRencontre::JeuRencontres() const {
    return JeuDe(*this);
}

// Initialiser and Finaliser run even when there is no cousin, so a subclass that gathers state
// must cope with an empty pass. The caller's list is left untouched, as a copy is sorted.
void TContrainteIndirecteRencontre::AppliquerSurCousins(const TCardinalDynArray &ACousins,
                                                        TValeursPlaces &AValeursPlaces,
                                                        TypeDomaine ADomaine) {
    Initialiser(AValeursPlaces, ADomaine);
    TCardinalDynArray cousins = ACousins;
    std::sort(cousins.begin(), cousins.end());
    const TXiRencontre &rencontres = *JeuRencontres().Base().XiRencontre;
    for (uint32_t c : cousins) {
        FStrCousinATracer = u"(cousin "_s + QString::number(c) + u')';
        AppliquerCousine(c, rencontres.GetExistant(c), AValeursPlaces, ADomaine);
    }
    // Cleared so that the last cousin's label does not stay attached to what Finaliser or a later
    // pass does.
    FStrCousinATracer.clear();
    Finaliser(AValeursPlaces, ADomaine);
}

// --- direct constraints

TContrainteHorsGrille::TContrainteHorsGrille(TBaseViVur &ABase)
    : TContrainteDirecte(ABase, TypeDiagnostics{DiagHorsGrille}) {}

// Computes the forbidden starts directly, hence the 0 passed as duration. For a session of 60
// places from 480 and a duration of 3, the end is 540 and starts 538 and 539 are forbidden; 537
// still fits, occupying 537 to 539. A duration of 0 or 1 cannot overrun from a start inside the
// session.
void TContrainteHorsGrille::AppliquerDirecte(TValeursPlaces &AValeursPlaces, TypeDomaine) {
    const TJeuDeContraintesRencontres &jeu = JeuDe(*this);
    const uint32_t d = jeu.Duree();
    if (d <= 1) return;
    const int64_t fin = int64_t(jeu.Session().DebutSession) + jeu.Session().Duree;
    // Signed 64-bit arithmetic lets a duration longer than the end place go below zero before it
    // is brought back to 0.
    const int64_t debut = std::max<int64_t>(fin - d + 1, 0);
    if (fin - 1 < debut) return;
    AValeursPlaces.Interdire(CycleRencontres, uint32_t(debut), uint32_t(fin - 1), 0, nullptr,
                             nullptr, DiagHorsGrille, DiagnoPourCours);
}

TContrainteChevauchementHeures::TContrainteChevauchementHeures(TBaseViVur &ABase)
    : TContrainteDirecte(ABase, TypeDiagnostics{DiagHorsGrille}) {}

// Visits each multiple of PlacesParSequence after the session start, up to and including its end,
// and forbids the starts that would cover both that place and the one before. With 60 places per
// sequence, a session from 480 and a duration of 15, the first boundary is 540: starts 526 to 539
// are forbidden, while 525 ends exactly at 539. The test for 0 also protects the division below.
void TContrainteChevauchementHeures::AppliquerDirecte(TValeursPlaces &AValeursPlaces, TypeDomaine) {
    const TJeuDeContraintesRencontres &jeu = JeuDe(*this);
    const uint32_t d = jeu.Duree();
    const uint32_t heure = Contexte()->InfoBase.PlacesParSequence;
    if (d <= 1 || heure == 0) return;
    const uint32_t s = jeu.Session().DebutSession;
    const uint64_t fin = uint64_t(s) + jeu.Session().Duree;
    // The + 1 skips a boundary on the session start itself, which no start within the session can
    // straddle.
    for (uint64_t h = (uint64_t(s) / heure + 1) * heure; h <= fin; h += heure) {
        // The comparison comes before the subtraction because h is unsigned: a duration larger
        // than h + 1 would wrap instead of stopping at 0.
        const uint32_t debut = h + 1 > d ? uint32_t(h + 1 - d) : 0;
        AValeursPlaces.Interdire(CycleRencontres, debut, uint32_t(h - 1), 0, nullptr, nullptr,
                                 DiagHorsGrille, DiagnoPourCours);
    }
}

TContrainteIndisponibilitesSessionRencontre::TContrainteIndisponibilitesSessionRencontre(
    TBaseViVur &ABase)
    : TContrainteDirecte(ABase, TypeDiagnostics{DiagIndisponibiliteCours}) {}

void TContrainteIndisponibilitesSessionRencontre::AppliquerDirecte(TValeursPlaces &AValeursPlaces,
                                                                   TypeDomaine) {
    const uint32_t session = JeuDe(*this).Session().Ident;
    InterdireIndisponibilites(*this, AValeursPlaces, GR_Session, session, DiagIndisponibiliteCours,
                              DiagnoPourCours);
}

TContrainteIndisponibilitesRessourceRencontre::TContrainteIndisponibilitesRessourceRencontre(
    TBaseViVur &ABase)
    : TContrainteDirecte(ABase, TypeDiagnostics{DiagIndisponibiliteDureRessource}) {}

void TContrainteIndisponibilitesRessourceRencontre::AppliquerDirecte(TValeursPlaces &AValeursPlaces,
                                                                     TypeDomaine) {
    const TypeRessourceContexte r = RessourceContexte(*this);
    // Any kind other than Responsable is looked up as a teacher, so the context must hold one of
    // these two kinds.
    const TypeGenreRencontre genre =
        r.Genre == TypeGenreRessource::Responsable ? GR_Responsable : GR_Professeur;
    InterdireIndisponibilites(*this, AValeursPlaces, genre, r.Numero,
                              DiagIndisponibiliteDureRessource, DiagnoPourRessource);
}

// --- per cousin

TContrainteNonSimultaneiteRessourceRencontre::TContrainteNonSimultaneiteRessourceRencontre(
    TBaseViVur &ABase)
    : TContrainteIndirecteRencontre(ABase, TypeDiagnostics{DiagOccupe, DiagOccupeVerrouilleDure}) {}

// Only cousins in state Impose or Pose count, and the state picks the diagnostic. A zero duration
// must leave early, because the last occupied place, Place + Duree - 1, would fall before the
// first.
void TContrainteNonSimultaneiteRessourceRencontre::AppliquerCousine(uint32_t ACousin,
                                                                    const TypeRencontre &ACousine,
                                                                    TValeursPlaces &AValeursPlaces,
                                                                    TypeDomaine) {
    const TypeDiagnostic diag = ACousine.Etat == Impose ? DiagOccupeVerrouilleDure
                                : ACousine.Etat == Pose ? DiagOccupe
                                                        : DiagAucun;
    if (diag == DiagAucun || ACousine.Duree == 0) return;
    const TJeuDeContraintesRencontres &jeu = JeuRencontres();
    const uint32_t fin = ACousine.Place + ACousine.Duree - 1;
    int32_t valeur = 0;
    // Three conditions in order: a callback pointer, a callable behind it, and its acceptance of
    // this cousin. Only then does valeur, filled by the callback, replace the prohibition; a
    // refusal or a missing callback forbids the overlap.
    if (jeu.Rappel() && *jeu.Rappel() && (*jeu.Rappel())(ACousin, jeu.NumeroRencontre(), valeur))
        AValeursPlaces.Incrementer(CycleRencontres, ACousine.Place, fin, jeu.Duree(), nullptr,
                                   valeur, nullptr, diag, DiagnoPourRessource);
    else
        AValeursPlaces.Interdire(CycleRencontres, ACousine.Place, fin, jeu.Duree(), nullptr,
                                 nullptr, diag, DiagnoPourRessource);
}

TContrainteSuccessionRencontre::TContrainteSuccessionRencontre(TBaseViVur &ABase)
    : TContrainteIndirecteRencontre(ABase, TypeDiagnostics{DiagIndisponibiliteSoupleCours}),
      FPlacesExceptees(int32_t(PlacesGrilleRencontres)) {}

// Answers 0 while no context or set is attached, which lets Applicable call it at that stage
// without dereferencing either.
uint32_t TContrainteSuccessionRencontre::Ecart() const {
    const TContexteContraintes *c = Contexte();
    if (!c || !Jeu()) return 0;
    const TypeSessionRencontre &s = JeuDe(*this).Session();
    switch (c->RessourceAEvaluer.Genre) {
    case TypeGenreRessource::Professeur: return s.DureeInterRencontresProfesseurs;
    case TypeGenreRessource::Responsable: return s.DureeInterRencontresResponsables;
    default: return 0;
    }
}

// A zero gap must be excluded here: AppliquerCousine would otherwise build ranges whose last place
// comes before the first.
bool TContrainteSuccessionRencontre::Applicable(TypeDomaine ADomaine) const {
    return TContrainteIndirecteRencontre::Applicable(ADomaine) && Ecart() != 0;
}

// Keeps g free places on both sides of the cousin. Take a session from 480, a cousin at 540 for 10
// places, a duration of 10 and a gap of 5. Before it, places 535 to 539 may not be covered, so
// starts 526 to 530 are forbidden and 525 is the latest allowed. After it, starts 550 to 554 are
// forbidden and 555 is the first allowed.
void TContrainteSuccessionRencontre::AppliquerCousine(uint32_t, const TypeRencontre &ACousine,
                                                      TValeursPlaces &AValeursPlaces, TypeDomaine) {
    if (ACousine.Duree == 0) return;
    const TJeuDeContraintesRencontres &jeu = JeuRencontres();
    const int64_t g = Ecart();
    const int64_t d = jeu.Duree();
    const int64_t s = jeu.Session().DebutSession;
    const int64_t finSession = s + jeu.Session().Duree;
    const int64_t place = ACousine.Place;
    const int64_t finCousine = place + ACousine.Duree; // first place after the cousin

    // The table is reused from one cousin to the next, so the previous cousin's overlapping starts
    // must go first.
    FPlacesExceptees.Vider();
    for (int64_t p = std::max(s, place - d + 1);
         p < finCousine && p < int64_t(PlacesGrilleRencontres); ++p)
        FPlacesExceptees.Ajouter(CycleRencontres, int32_t(p));

    if (place > s) {
        // The range is cut at the session start when fewer than g places lie before the cousin.
        const int64_t debut = place - s < g ? s : place - g;
        AValeursPlaces.Interdire(CycleRencontres, uint32_t(debut), uint32_t(place - 1), uint32_t(d),
                                 nullptr, &FPlacesExceptees, DiagIndisponibiliteSoupleCours,
                                 DiagnoPourRessource);
    }
    if (finCousine < finSession) {
        // These are starts, not covered places: an earlier start reaching past finCousine would
        // already overlap the cousin or lie before it, and is handled above.
        const int64_t fin = std::min(finCousine + g - 1, finSession - 1);
        AValeursPlaces.Interdire(CycleRencontres, uint32_t(finCousine), uint32_t(fin), 0, nullptr,
                                 nullptr, DiagIndisponibiliteSoupleCours, DiagnoPourRessource);
    }
}

TContrainteQualiteRessourceRencontre::TContrainteQualiteRessourceRencontre(TBaseViVur &ABase)
    : TContrainteIndirecteRencontre(ABase, TypeDiagnostics()) {}

// The weights are negative, so distance from the person's other meetings lowers a start's value;
// the matching grouping option makes it weigh far more, -30 against -5 for a teacher.
int32_t TContrainteQualiteRessourceRencontre::Coefficient() const {
    const TypeRegroupementRencontre regroupement =
        FBaseViVur.ParametresCalculateur->GetRegroupementRencontres();
    switch (Contexte()->RessourceAEvaluer.Genre) {
    case TypeGenreRessource::Professeur: return regroupement.Contient(rrProfs) ? -30 : -5;
    case TypeGenreRessource::Responsable: return regroupement.Contient(rrResponsables) ? -35 : -5;
    default: return 0;
    }
}

void TContrainteQualiteRessourceRencontre::Initialiser(TValeursPlaces &AValeursPlaces,
                                                       TypeDomaine ADomaine) {
    TContrainteIndirecteRencontre::Initialiser(AValeursPlaces, ADomaine);
    // The first bound starts at its highest and the last at 0, so min and max take the first
    // cousin's values. A last bound still at 0 tells Finaliser that no cousin was recorded.
    FPremiere = PlacesGrilleRencontres;
    FDerniere = 0;
    FEcarts.fill({~uint32_t(0), ~uint32_t(0)});
}

void TContrainteQualiteRessourceRencontre::AppliquerCousine(uint32_t, const TypeRencontre &ACousine,
                                                            TValeursPlaces &, TypeDomaine) {
    const TJeuDeContraintesRencontres &jeu = JeuRencontres();
    const int64_t d = jeu.Duree();
    const int64_t s = jeu.Session().DebutSession;
    const int64_t finSession =
        std::min<int64_t>(s + jeu.Session().Duree, int64_t(PlacesGrilleRencontres));
    const int64_t place = ACousine.Place;
    const int64_t finCousine = place + ACousine.Duree;
    const int64_t n = int64_t(PlacesGrilleRencontres);
    // A cousin placed at or beyond the grid size would index past FEcarts, and must not move the
    // bounds either.
    if (place >= n) return;

    // Zero marks every start that would overlap the cousin. With a duration of 10 and a cousin at
    // 500 for 10 places, these are 491 to 509.
    for (int64_t p = place >= d ? place - d + 1 : 0; p < finCousine && p < n; ++p)
        FEcarts[size_t(p)] = {0, 0};
    FPremiere = std::min(FPremiere, uint32_t(place));
    FDerniere = std::max(FDerniere, uint32_t(finCousine));

    // Renumbers the free run that ends just before the cousin. Continuing with a session from 480,
    // the walk goes from 490 down to 480 and gives Apres 1 to 11; the second loop then gives Avant
    // 11 at 490 and 1 at 480. The walk stops at the session start or at an occupied start, whose
    // zero must therefore be written first.
    if (place >= d) {
        int64_t longueur = 0;
        for (int64_t p = place - d; p >= s && p >= 0 && FEcarts[size_t(p)].Apres != 0; --p)
            FEcarts[size_t(p)].Apres = uint32_t(++longueur);
        for (int64_t i = 0; i < longueur; ++i)
            FEcarts[size_t(place - d - i)].Avant = uint32_t(longueur - i);
    }
    // The mirror of the step above, for the run after the cousin. If the session ends at 540,
    // starts 510 to 539 get Avant 1 to 30 and Apres 30 to 1. A later cousin at 530 zeroes 521 to
    // 539 and shortens the run to 510 to 520.
    if (place <= n - d) {
        int64_t longueur = 0;
        for (int64_t p = finCousine; p < finSession && FEcarts[size_t(p)].Avant != 0; ++p)
            FEcarts[size_t(p)].Avant = uint32_t(++longueur);
        for (int64_t i = 0; i < longueur; ++i)
            FEcarts[size_t(finCousine + i)].Apres = uint32_t(longueur - i);
    }
}

void TContrainteQualiteRessourceRencontre::Finaliser(TValeursPlaces &AValeursPlaces,
                                                     TypeDomaine ADomaine) {
    // Without a recorded cousin there is nothing to stay close to, and no value is written.
    if (FDerniere != 0) {
        const int64_t k = Coefficient();
        if (k != 0) {
            const TJeuDeContraintesRencontres &jeu = JeuRencontres();
            const int64_t d = jeu.Duree();
            const int64_t s = jeu.Session().DebutSession;
            const int64_t finSession = s + jeu.Session().Duree;
            const int64_t premiere = FPremiere;
            const int64_t derniere = FDerniere;
            const auto ajouter = [&](int64_t p, int64_t v) {
                if (p >= 0 && p < int64_t(PlacesGrilleRencontres))
                    AValeursPlaces.IncrementerPlace(CycleRencontres, int32_t(p), SatureRencontre(v),
                                                    DiagAucun, DiagnoPourRessource);
            };
            // Starts before the first meeting are weighted by the distance between the two starts.
            // With k = -30 and a first meeting at 500, start 490 receives -300 and 480 receives
            // -600.
            if (s < premiere)
                for (int64_t p = s; p <= premiere - d; ++p) ajouter(p, k * (premiere - p));
            // Adding d makes the two sides agree: a start right at the end of the last meeting
            // costs k * d, the same as one ending right before the first.
            if (derniere < finSession)
                for (int64_t p = derniere; p < finSession; ++p) ajouter(p, k * (p - derniere + d));
            // The last bound can lie beyond the grid when a cousin runs over its end, so the index
            // is limited to the array.
            const int64_t dernierTrou =
                std::min<int64_t>(derniere - 2, int64_t(PlacesGrilleRencontres) - 1);
            // Between the meetings k no longer scales the value, which depends on the position in
            // the hole. In the run 510 to 520, start 510 has ranks 1 and 11 and receives -10,
            // while the middle 515 has 6 and 6 and receives -15, so the edges win. A hole with a
            // single possible start has ranks 1 and 1 and costs 0.
            for (int64_t p = premiere + 1; p <= dernierTrou; ++p) {
                const TypeEcart &e = FEcarts[size_t(p)];
                if (e.Avant == 0) continue;
                const int64_t m = std::min(e.Avant, e.Apres);
                const int64_t grand = std::max(e.Avant, e.Apres);
                ajouter(p, -(2 * m + grand - 3));
            }
        }
    }
    TContrainteIndirecteRencontre::Finaliser(AValeursPlaces, ADomaine);
}
