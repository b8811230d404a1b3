/*
 * Spreads courses over weeks and groups through three independent constraints. Two of them apply
 * directly and only add bonuses: one to whole weeks where the classes concerned are lighter, the
 * other to places where unrelated parts of the same class are already taught. The third gathers
 * durations cousin by cousin between Initialiser and Finaliser, then forbids the heavier
 * fortnight. The first two work only when the best place is sought, and their bonuses carry no
 * diagnostic because they rank places without ruling any out.
 */
#include "calc/contraintes/ContraintesRepartition.h"

#include "calc/contraintes/JeuDeContraintesCours.h"
#include "calc/noyau/ContexteContraintesCours.h"
#include "calc/noyau/ValeursPlaces.h"
#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/occupation/RequetesCacheRessourceOccupation.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresCalculateur.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesRessource.h"

#include <algorithm>
#include <limits>

namespace {

// Imposed, placed or any state but failed and still to place.
bool CoursRepartitionPlace(const TypeCours &ACours) {
    return ACours.Etat != EnEchec && ACours.Etat != APoser;
}

} // namespace

// --- TContrainteRepartitionCycle

bool TContrainteRepartitionCycle::Applicable(TypeDomaine ADomaine) const {
    return TContrainteCours::Applicable(ADomaine) &&
           ContexteCours()->AvecOption(oeAvecMeilleurePlace);
}

// Adds, for each class or class part of the course, the distance between each week's load and that
// resource's heaviest week. Loads of 10, 14 and 12 places add 4, 0 and 2. The sums build up over
// resources and over successive calls, so the caller must have cleared them and set FDomaine,
// which must not be empty.
void TContrainteRepartitionCycle::AjouterEcartsDuCours(uint32_t ACours) {
    const TypeCours &cours = FBaseViVur.XiCours->GetExistant(ACours);
    // The course's own places are not part of the load it is weighed against.
    const bool place = cours.Etat == Impose || cours.Etat == Pose;
    for (uint32_t n :
         FBaseViVur.XiRelationCoursRessource->RelationsDuCoursSurDomaine(ACours, FDomaine)) {
        const TypeRelationCoursRessource &r = FBaseViVur.XiRelationCoursRessource->GetExistant(n);
        if (r.GenreRessource != TypeGenreRessource::Classe &&
            r.GenreRessource != TypeGenreRessource::PartieDivision)
            continue;
        std::array<int32_t, 62> occupation{};
        int32_t max = std::numeric_limits<int32_t>::min();
        for (uint32_t s = 1; s <= 62; ++s) {
            if (!FDomaine.Contient(s)) continue;
            int32_t o = int32_t(FBaseViVur.RequetesCacheRessourceOccupation->DureePlaceeSemaine(
                r.GenreRessource, r.NumeroRessource, s));
            // Only the weeks the course runs in are corrected, and the load is held at 0 at the
            // least. Without this a placed course would make its own weeks look heavier and be
            // pushed away from them.
            if (place && cours.DomaineCours.Contient(s)) o = std::max(0, o - int32_t(cours.Duree));
            occupation[s - 1] = o;
            max = std::max(max, o);
        }
        // A second pass is needed because the maximum is known only once all the weeks have been
        // read.
        for (uint32_t s = 1; s <= 62; ++s)
            if (FDomaine.Contient(s)) FSommeDeltaDureesPlacees[s - 1] += max - occupation[s - 1];
    }
}

// Turns the summed gaps into a bonus per week. The lightest weeks have the largest sums and gain
// the most, while the week with the smallest sum gains nothing.
void TContrainteRepartitionCycle::AppliquerDirecte(TValeursPlaces &AValeursPlaces,
                                                   TypeDomaine ADomaine) {
    TContrainteCours::AppliquerDirecte(AValeursPlaces, ADomaine);
    ADomaine = ADomaine * DomainePlein;
    // With no week left, the minimum and maximum searched for below would keep their starting
    // values.
    if (ADomaine.EstVide()) return;
    // The sums are members and outlive the call, so a second evaluation would otherwise add to the
    // first.
    FSommeDeltaDureesPlacees.fill(0);
    FDomaine = ADomaine;
    const TContexteContraintesCours &c = *ContexteCours();
    const uint32_t evalue = c.CoursAEvaluer.Numero;
    // A parent course is weighed through its sons, whose resources all feed the same sums; its own
    // relations are not read.
    if (FBaseViVur.XiCours->GetExistant(evalue).Parente == CoursPere)
        for (uint32_t f : FBaseViVur.XiCours->CoursFilsDe(evalue)) AjouterEcartsDuCours(f);
    else
        AjouterEcartsDuCours(evalue);

    // Subtracting the smallest sum keeps only the differences between weeks, so a gap shared by
    // all of them earns nothing.
    int32_t m = std::numeric_limits<int32_t>::max();
    for (uint32_t s = 1; s <= 62; ++s)
        if (ADomaine.Contient(s)) m = std::min(m, FSommeDeltaDureesPlacees[s - 1]);
    const uint32_t parSequence = c.InfoBase.PlacesParSequence;
    if (parSequence == 0) return;
    const int32_t ppj = int32_t(c.InfoBase.PlacesParJour);
    for (uint32_t s = 1; s <= 62; ++s) {
        if (!ADomaine.Contient(s)) continue;
        // The difference is capped at one day's places, then counted in half sequences. With 10
        // places per day and 4 per sequence, sums of 4, 0 and 2 give 4*2/4 = 2, 0 and 1. The
        // division rounds down, so a difference of 1 gives 0 and the week is skipped.
        const int32_t bonus =
            std::min(ppj, FSommeDeltaDureesPlacees[s - 1] - m) * 2 / int32_t(parSequence);
        if (bonus == 0) continue;
        // The whole week gets the same bonus, which weighs one week against another without
        // changing the ranking of places inside it.
        for (uint32_t p = 0; p < c.InfoBase.PlacesParCycle; ++p)
            AValeursPlaces.IncrementerPlace(s, int32_t(p), bonus, DiagAucun, DiagnoPourRessource);
    }
}

// --- TContrainteRegroupementCoursDePartie

bool TContrainteRegroupementCoursDePartie::Applicable(TypeDomaine ADomaine) const {
    const TContexteContraintesCours &c = *ContexteCours();
    return TContrainteCours::Applicable(ADomaine) &&
           c.RessourceAEvaluer.Genre == TypeGenreRessource::PartieDivision &&
           c.AvecOption(oeAvecMeilleurePlace);
}

// Looks up the courses of the unrelated parts of the class and raises the places they cover, in
// the weeks they take place. The bonus is given once per part and course: with an option of 10 it
// is 5, and a course followed by two such parts gives its places 5 twice.
void TContrainteRegroupementCoursDePartie::AppliquerDirecte(TValeursPlaces &AValeursPlaces,
                                                            TypeDomaine ADomaine) {
    TContrainteCours::AppliquerDirecte(AValeursPlaces, ADomaine);
    const TContexteContraintesCours &c = *ContexteCours();
    const uint32_t partie = c.RessourceAEvaluer.Numero;
    const int32_t bonus =
        FBaseViVur.ParametresCalculateur->GetOptionsCalcul(TypeGenreOption::Regroupement) / 2;
    // Integer halving means that an option of 1 also ends here, before the searches are made.
    if (bonus == 0) return;
    TypeEnsembleCardinal autres;
    for (uint32_t q : FBaseViVur.XiPartieDeClasse->PartiesDeLaClasse(
             FBaseViVur.XiPartieDeClasse->GetNumeroClasse(partie)))
        if (q != partie && !FBaseViVur.RequetesRessource->SontRessourcesLiees(
                               c.DateEffet(), TypeGenreRessource::PartieDivision, partie, q))
            autres.Add(q);
    // There may be no set of constraints around this one; the heterogeneous parent test is then
    // left out.
    const TJeuDeContraintesCours *jeu = JeuCours();
    for (uint32_t q : autres.GetItems())
        for (uint32_t n : FBaseViVur.XiRelationCoursRessource->RelationsDeRessourceSurDomaine(
                 TypeGenreRessource::PartieDivision, q, ADomaine)) {
            const TypeRelationCoursRessource &r =
                FBaseViVur.XiRelationCoursRessource->GetExistant(n);
            // The evaluated course must not attract itself to the place it already holds.
            if (!r.RessourceObligatoire || r.NumeroCours == c.CoursAEvaluer.Numero) continue;
            const TypeCours &k = FBaseViVur.XiCours->GetExistant(r.NumeroCours);
            if (!CoursRepartitionPlace(k) || (jeu && jeu->EstCoursPereHeterogene(r.NumeroCours)))
                continue;
            // A week counts only if the course runs in it, the part attends it then and the call
            // covers it.
            const TypeDomaine w = k.DomaineCours * r.DomaineRelation * ADomaine;
            if (w.EstVide()) continue;
            const uint32_t debut = c.PlaceVraieCousin(k);
            // The course may run past the end of the cycle, so its places are cut off there.
            for (uint32_t p = debut; p < debut + k.Duree && p < c.InfoBase.PlacesParCycle; ++p)
                AValeursPlaces.IncrementerPlace(w, int32_t(p), bonus, DiagAucun,
                                                DiagnoPourRessource);
        }
}

// --- TContrainteRepartitionQuinzaineMemeMatiere

TContrainteRepartitionQuinzaineMemeMatiere::~TContrainteRepartitionQuinzaineMemeMatiere() = default;

// Fortnightly is understood as any Periode other than SemaineAB, and the same test is applied to
// the cousins. The base class is asked first, before the context is read.
bool TContrainteRepartitionQuinzaineMemeMatiere::Applicable(TypeDomaine ADomaine) const {
    if (!TContrainteIndirecteCours::Applicable(ADomaine)) return false;
    const TContexteContraintesCours &c = *ContexteCours();
    const TypeGenreRessource g = c.RessourceAEvaluer.Genre;
    return FBaseViVur.ParametresCalculateur->GetOptionsCalculQuinzaines().Contient(
               oqRepartirQuinzaineMemeMatiere) &&
           !c.AvecOption(oeAvecPermutations) &&
           FBaseViVur.XiCours->GetExistant(c.CoursAEvaluer.Numero).Periode !=
               TypeGenrePeriode::SemaineAB &&
           (g == TypeGenreRessource::Classe || g == TypeGenreRessource::PartieDivision);
}

// A new counter is made for each evaluation, so no durations remain from the previous course.
void TContrainteRepartitionQuinzaineMemeMatiere::Initialiser(TValeursPlaces &AValeursPlaces,
                                                             TypeDomaine ADomaine) {
    TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
    FNbCoursQMemeCycle = std::make_unique<TArrayCycleOfTypeValeur>();
}

// Adds the cousin's duration to each week it shares with the call, if it is fortnightly, placed
// and teaches the resource one of the subjects being evaluated. The duration is added once per
// matching subject: a cousin of 2 places with two of them counts for 4.
void TContrainteRepartitionQuinzaineMemeMatiere::AppliquerCousin(uint32_t ARelation,
                                                                 TValeursPlaces &,
                                                                 TypeDomaine ADomaine,
                                                                 const TypeDomaine *) {
    const TContexteContraintesCours &c = *ContexteCours();
    const TypeRelationCoursRessource &relation = RelationDuCousin(ARelation);
    const TypeCours &k = CoursDuCousin(ARelation, relation);
    if (k.Periode == TypeGenrePeriode::SemaineAB || !CoursRepartitionPlace(k)) return;
    TypeListeCardinal liste;
    FBaseViVur.RequetesCoursDeRessource->MatieresDeRessourceDansCours(
        c.DateEffet(), relation.NumeroCours, c.RessourceAEvaluer.Genre, c.RessourceAEvaluer.Numero,
        false, ADomaine, liste);
    // Each subject once, as a set holds it.
    TypeEnsembleCardinal matieres;
    for (uint32_t m : liste) matieres.Add(m);
    for (uint32_t m : matieres.GetItems())
        if (c.NumerosMatieresAEvaluer.Contains(m))
            FNbCoursQMemeCycle->Ajouter(int32_t(k.Duree), k.DomaineCours * ADomaine);
}

// Compares the totals of the two fortnights and closes the heavier one. With 2 places in the first
// and 4 in the second, lourdes is wb; with equal totals nothing is forbidden.
void TContrainteRepartitionQuinzaineMemeMatiere::Finaliser(TValeursPlaces &AValeursPlaces,
                                                           TypeDomaine ADomaine) {
    const TContexteContraintesCours &c = *ContexteCours();
    // A cycle of 0 places is ruled out here because PlacesParCycle - 1 below is unsigned and would
    // wrap.
    if (FNbCoursQMemeCycle && c.InfoBase.PlacesParCycle) {
        const TypeDomaine wa =
            FBaseViVur.ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ1) * ADomaine;
        const TypeDomaine wb =
            FBaseViVur.ParametresAnnee->GetDomaineFrequence(TypeFrequencePlace::QZ2) * ADomaine;
        // A negative total counts as 0, so that it cannot make the other fortnight look heavier
        // than an empty one.
        const int32_t a = std::max(0, FNbCoursQMemeCycle->GetValeurEntiere(wa, 1));
        const int32_t b = std::max(0, FNbCoursQMemeCycle->GetValeurEntiere(wb, 1));
        const TypeGenrePeriode periode =
            FBaseViVur.XiCours->GetExistant(c.CoursAEvaluer.Numero).Periode;
        TypeDomaine lourdes;
        // A course set to SemaineB is not barred from the B weeks even when they are heavier,
        // since that would close its own fortnight to it. The next line does the same for
        // SemaineA.
        if (a < b && periode != TypeGenrePeriode::SemaineB) lourdes = wb;
        if (a > b && periode != TypeGenrePeriode::SemaineA) lourdes = wa;
        if (!lourdes.EstVide()) {
            // When a single place is evaluated only that one is forbidden; otherwise the range
            // covers the whole cycle, last place included.
            if (c.AvecOption(oeAvecPlaceUnique))
                AValeursPlaces.InterdireSurPlace(lourdes, c.CoursAEvaluer.PlaceUnique,
                                                 c.CoursAEvaluer.Duree, nullptr,
                                                 DiagRepartitionQuinzaine, DiagnoPourCours);
            else
                AValeursPlaces.Interdire(lourdes, 0, c.InfoBase.PlacesParCycle - 1, 0, nullptr,
                                         nullptr, DiagRepartitionQuinzaine, DiagnoPourCours, true);
        }
    }
    // Done even when nothing was compared, so the counter does not survive the evaluation.
    FNbCoursQMemeCycle.reset();
    TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}
