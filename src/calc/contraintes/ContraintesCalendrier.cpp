/*
 * Turns calendar facts into forbidden places: closed periods, class councils, absences, the weeks
 * a course belongs to and public holidays. Each AppliquerDirecte calls the base first, then
 * reduces its source to sets of weeks and ranges of places in the cycle, which it hands to
 * TValeursPlaces. Spans known by yearly places are split into a first week, a last week and the
 * full weeks between. An empty cycle returns early or loops zero times, because the last place is
 * computed as PlacesParCycle - 1.
 */
#include "calc/contraintes/ContraintesCalendrier.h"

#include "calc/noyau/ContexteContraintesCours.h"
#include "calc/noyau/ValeursPlaces.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "school/base/BaseViVur.h"
#include "school/calendrier/JourFerie.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/Cours.h"
#include "school/cours/PlaceEtDuree.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/requetes/RequetesAbsenceRessource.h"
#include "school/requetes/RequetesConseils.h"
#include "school/requetes/RequetesCours.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesPlaces.h"

#include <algorithm>

// --- TContraintePeriodesClotureesCours

void TContraintePeriodesClotureesCours::AppliquerDirecte(TValeursPlaces &AValeursPlaces,
                                                         TypeDomaine ADomaine) {
    TContrainteCours::AppliquerDirecte(AValeursPlaces, ADomaine);
    const TContexteContraintesCours &c = *ContexteCours();
    if (c.InfoBase.PlacesParCycle == 0) return;
    const uint32_t derniere = c.InfoBase.PlacesParCycle - 1;
    const TypeCours &cours = FBaseViVur.XiCours->GetExistant(c.CoursAEvaluer.Numero);
    // Closures come from the course's own calendar and are limited to the weeks asked for.
    const TypeDomaine closes =
        FBaseViVur.RequetesDomaines->DomaineClotureCalendrier(cours.NumeroCalendrier) * ADomaine;
    if (!closes.EstVide())
        AValeursPlaces.Interdire(closes, 0, derniere, 0, nullptr, nullptr, DiagPeriodeCloturee,
                                 DiagnoPourCours, true);
    if (cours.Parente != CoursPere) return;
    // Only when no week of the call is left to the children.
    const TypeDomaine impossibles =
        FBaseViVur.RequetesCours->DomaineChoixSemaineImpossible(c.CoursAEvaluer.Numero, ADomaine);
    // One possible week is enough to forbid nothing: asked for weeks 3 and 4 with only 3
    // impossible, the course stays free of this diagnostic; with both impossible, both are closed
    // on all places.
    if (!impossibles.EstVide() && ADomaine <= impossibles)
        AValeursPlaces.Interdire(impossibles, 0, derniere, 0, nullptr, nullptr,
                                 DiagChoixSemaineCours, DiagnoPourCours, true);
}

// --- TContrainteConseilDeClasse

bool TContrainteConseilDeClasse::Applicable(TypeDomaine ADomaine) const {
    if (!TContrainteCours::Applicable(ADomaine)) return false;
    const TypeGenreRessource g = ContexteCours()->RessourceAEvaluer.Genre;
    // For any other kind of resource the constraint does not apply, so councils are not looked up.
    return g == TypeGenreRessource::Professeur || g == TypeGenreRessource::Salle ||
           g == TypeGenreRessource::Personnel;
}

void TContrainteConseilDeClasse::AppliquerDirecte(TValeursPlaces &AValeursPlaces,
                                                  TypeDomaine ADomaine) {
    TContrainteCours::AppliquerDirecte(AValeursPlaces, ADomaine);
    const TContexteContraintesCours &c = *ContexteCours();
    const uint32_t duree = c.CoursAEvaluer.Duree;
    const TMasqueCours *masque = c.CoursAEvaluerPlus.Masque;
    TRequetesConseils &conseils = *FBaseViVur.RequetesConseils;
    const auto enConseil = [&](uint32_t APlace, TypeDomaine ASemaines) {
        // A participant who may be excused does not block the place.
        return conseils.RessourceEnConflitAvecConseil(
            c.RessourceAEvaluer.Genre, c.RessourceAEvaluer.Numero,
            TypePlaceEtDuree::Create(APlace, 1, TypeGenrePeriode::SemaineAB, ASemaines), true);
    };
    for (uint32_t p = 0; p < c.InfoBase.PlacesParCycle; ++p) {
        // All weeks are queried together first, so the week-by-week queries run only on places
        // that have a council. With weeks 5 to 7 asked for and a council in week 6 alone, this
        // test passes and the loop keeps just 6.
        if (!enConseil(p, ADomaine)) continue;
        // Only the weeks a council is held: a session of one week leaves the others open.
        TypeDomaine semaines;
        // Weeks run from 1 to 62, and week s is bit s of the domain.
        for (uint32_t s = 1; s <= 62; ++s)
            if (ADomaine.Contient(s) && enConseil(p, TypeDomaine(uint64_t(1) << s)))
                semaines.AjouterCycle(s);
        AValeursPlaces.InterdireSurPlace(semaines, p, duree, masque, DiagPresenceConseil,
                                         DiagnoPourRessource);
    }
}

// --- TContrainteAbsenceRessource

void TContrainteAbsenceRessource::AppliquerDirecte(TValeursPlaces &AValeursPlaces,
                                                   TypeDomaine ADomaine) {
    TContrainteCours::AppliquerDirecte(AValeursPlaces, ADomaine);
    const TContexteContraintesCours &c = *ContexteCours();
    TCardinalDynArray liste;
    FBaseViVur.RequetesAbsenceRessource->AbsencesDeRessource(liste, c.RessourceAEvaluer.Genre,
                                                             c.RessourceAEvaluer.Numero, 0, {});
    const uint32_t duree = c.CoursAEvaluer.Duree;
    const TMasqueCours *masque = c.CoursAEvaluerPlus.Masque;
    const uint32_t derniere = c.InfoBase.PlacesParCycle ? c.InfoBase.PlacesParCycle - 1 : 0;
    if (c.InfoBase.PlacesParCycle == 0) return;
    auto interdire = [&](TypeDomaine ASemaines, uint32_t ADebut, uint32_t AFin) {
        if (ASemaines.EstVide()) return;
        for (uint32_t p = ADebut; p <= AFin && p <= derniere; ++p)
            AValeursPlaces.InterdireSurPlace(ASemaines, p, duree, masque, DiagAbsenceRessource,
                                             DiagnoPourRessource);
    };
    // Going through a set means that an absence listed twice is handled once.
    for (uint32_t n : TypeEnsembleCardinal(std::span<const uint32_t>(liste)).GetItems()) {
        const TypeAbsenceRessource *absence = FBaseViVur.XiAbsenceRessource->Get(n);
        if (!absence) continue;
        int32_t s1 = 0, s2 = 0;
        bool t1 = false, t2 = false;
        const int32_t p1 = FBaseViVur.RequetesPlaces->PlaceCycleDePlaceAnnuelle(
            int32_t(absence->PlaceDebut), s1, t1);
        const int32_t p2 = FBaseViVur.RequetesPlaces->PlaceCycleDePlaceAnnuelle(
            int32_t(absence->PlaceFin), s2, t2);
        // An absence is skipped whole when either end could not be placed, when it starts before
        // week 1 or when it ends in an earlier week than it starts.
        if (!t1 || !t2 || p1 < 0 || p2 < 0 || s1 < 1 || s2 < s1) continue;
        TypeDomaine debut, fin;
        debut.AjouterCycle(uint32_t(s1));
        fin.AjouterCycle(uint32_t(s2));
        if (s1 == s2) {
            interdire(debut, uint32_t(p1), uint32_t(p2));
            continue;
        }
        // With 50 places in the cycle, an absence from place 30 of week 10 to place 5 of week 12
        // closes 30 to 49 in week 10, 0 to 5 in week 12 and the whole of week 11.
        interdire(debut, uint32_t(p1), derniere);
        interdire(fin, 0, uint32_t(p2));
        TypeDomaine entre;
        entre.AjouterIntervalle(uint32_t(s1 + 1), uint32_t(s2 - 1));
        interdire(entre, 0, derniere);
    }
}

// --- TContrainteChangementCycleGAEV

void TContrainteChangementCycleGAEV::AppliquerDirecte(TValeursPlaces &AValeursPlaces,
                                                      TypeDomaine ADomaine) {
    TContrainteCours::AppliquerDirecte(AValeursPlaces, ADomaine);
    const TContexteContraintesCours &c = *ContexteCours();
    // Other resources, and class parts whose partition fails EstDePartitionGaev, get no ban here.
    if (c.RessourceAEvaluer.Genre != TypeGenreRessource::PartieDivision ||
        !FBaseViVur.XiPartieDeClasse->EstDePartitionGaev(c.RessourceAEvaluer.Numero))
        return;
    const TypeCours &cours = FBaseViVur.XiCours->GetExistant(c.CoursAEvaluer.Numero);
    // The weeks allowed are the course's own plus those of DomaineCousinAIgnorer. When both are
    // empty its potential weeks take over; without that step every week asked for would be
    // refused.
    TypeDomaine siennes = cours.DomaineCours + c.DomaineCousinAIgnorer;
    if (siennes.EstVide()) siennes = cours.DomainePotentiel;
    if (c.InfoBase.PlacesParCycle == 0) return;
    // Asked for weeks 1 to 4 with 2 and 4 allowed, this closes weeks 1 and 3 on all places.
    AValeursPlaces.Interdire(ADomaine - siennes, 0, c.InfoBase.PlacesParCycle - 1,
                             c.CoursAEvaluer.Duree, nullptr, nullptr, DiagChangementCycleGAEV,
                             DiagnoPourRessource, true);
}

// --- TContrainteJoursFeries

void TContrainteJoursFeries::AppliquerDirecte(TValeursPlaces &AValeursPlaces,
                                              TypeDomaine ADomaine) {
    TContrainteCours::AppliquerDirecte(AValeursPlaces, ADomaine);
    const TContexteContraintesCours &c = *ContexteCours();
    const uint32_t ppj = c.InfoBase.PlacesParJour;
    if (c.InfoBase.PlacesParCycle == 0 || ppj == 0) return;
    const uint32_t derniere = c.InfoBase.PlacesParCycle - 1;
    auto interdire = [&](TypeDomaine ASemaines, uint32_t ADebut, uint32_t AFin) {
        if (!ASemaines.EstVide())
            AValeursPlaces.Interdire(ASemaines, ADebut, AFin, 0, nullptr, nullptr, DiagJourFerie,
                                     DiagnoPourCours, true);
    };
    interdire(FBaseViVur.RequetesDomaines->DomaineSemainesNonOuvreesAnnee() * ADomaine, 0,
              derniere);

    auto semaine = [](int32_t ASemaine) {
        TypeDomaine d;
        d.AjouterCycle(uint32_t(ASemaine));
        return d;
    };
    for (uint32_t n : FBaseViVur.XiJourFerie->TousLesNumeros()) {
        const TypeJourFerie *ferie = FBaseViVur.XiJourFerie->Get(n);
        if (!ferie) continue;
        const int32_t a1 = FBaseViVur.RequetesPlaces->PremierePlaceAnnuelleDeDate(ferie->DateDebut);
        const int32_t a2 = FBaseViVur.RequetesPlaces->PremierePlaceAnnuelleDeDate(ferie->DateFin);
        // A date that yields a negative yearly place can't be located, so the holiday is skipped.
        if (a1 < 0 || a2 < 0) continue;
        int32_t p1 = 0, p2 = 0, s1 = 0, s2 = 0;
        if (!FBaseViVur.RequetesPlaces->BornesPlacesDePlacesAnnuelles(a1, a2, p1, p2, s1, s2))
            continue;
        // The end runs to the end of its day, never past the cycle's last place nor the last
        // week.
        p1 = std::clamp(p1, 0, int32_t(derniere));
        p2 = std::clamp(p2, 0, int32_t(derniere));
        // The end date was converted to the first place of its day, so without this step only that
        // place of the last day would be closed. With 10 places a day, p2 = 20 becomes (20 / 10 +
        // 1) * 10 - 1 = 29.
        p2 = std::min(int32_t(derniere), (p2 / int32_t(ppj) + 1) * int32_t(ppj) - 1);
        // Weeks are held to 1 to 62; a holiday wholly outside them ends up with s1 > s2 and is
        // dropped, for example 63 to 64, which becomes 63 to 62.
        s1 = std::max(s1, 1);
        s2 = std::min(s2, 62);
        if (s1 > s2) continue;
        if (s1 == s2) {
            if (p1 <= p2) interdire(semaine(s1) * ADomaine, uint32_t(p1), uint32_t(p2));
            continue;
        }
        interdire(semaine(s1) * ADomaine, uint32_t(p1), derniere);
        interdire(semaine(s2) * ADomaine, 0, uint32_t(p2));
        TypeDomaine entre;
        // For two adjacent weeks these bounds are reversed, 8 and 7 for weeks 7 and 8, and the
        // code relies on the interval then adding nothing.
        entre.AjouterIntervalle(uint32_t(s1 + 1), uint32_t(s2 - 1));
        interdire(entre * ADomaine, 0, derniere);
    }
}
