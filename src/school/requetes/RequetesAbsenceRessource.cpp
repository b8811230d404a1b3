/*
 * Answers questions on the absences of resources: which there are, whether one meets a course, who
 * accompanies a group and whether two can merge. Absences are spans of year places, both ends
 * included, while courses stand at places of the cycle. The queries turn a course's place and week
 * into year places through FPlaces, where a negative result means no such place, then ask
 * FAbsences for the rows meeting the span. Teacher and group absences are paired by
 * EstAbsenceAccompagnatrice, on which the other accompanying queries rest. A merge is only
 * computed, into records handed to the caller.
 */
#include "school/requetes/RequetesAbsenceRessource.h"

#include "data/base/BaseXi.h"
#include "data/tables/references/AssocParGenreValeurEtTable.h"
#include "school/calendrier/JourFerie.h"
#include "school/classes/PartieDeClasse.h"
#include "school/cours/Cours.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/enseignements/RelationAbsenceRessourceProf.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/options/OptionsProgramme.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesDatesCycles.h"
#include "school/requetes/RequetesPlaces.h"
#include "school/requetes/RequetesRessource.h"
#include "school/types/DateEffet.h"

#include <algorithm>
#include <cmath>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {
using G = TypeGenreRessource;

// At least 1, because some callers divide by it.
uint32_t PlacesParJour(TParametresGrille &AGrille) {
    return std::max(AGrille.GetPlacesParJour(), 1u);
}

// The order of the absence table's keys (resource, motive, first place) and (resource, first
// place, motive), the number last so that equal keys keep one order.
void TrierAbsences(TCardinalDynArray &AListe, const TXiAbsenceRessource &AAbsences,
                   bool AParDebut) {
    const auto cle = [&](uint32_t ANumero) {
        const TypeAbsenceRessource &a = AAbsences.GetExistant(ANumero);
        return AParDebut ? std::tuple(uint8_t(a.GenreRessource), a.NumeroRessource, a.PlaceDebut,
                                      a.NumeroMotif, ANumero)
                         : std::tuple(uint8_t(a.GenreRessource), a.NumeroRessource, a.NumeroMotif,
                                      a.PlaceDebut, ANumero);
    };
    std::sort(AListe.begin(), AListe.end(),
              [&](uint32_t A, uint32_t B) { return cle(A) < cle(B); });
}
} // namespace

TXiClientServeur_ *TableDeGenreRessource(const TBaseXi &ABase, TypeGenreRessource AGenre) {
    return ABase.Association().TableDe(AGenre);
}

// --- Absences of a resource ---

void TRequetesAbsenceRessource::AbsencesDeRessource(
    TCardinalDynArray &AListe, TypeGenreRessource AGenre, uint32_t ANumero, int32_t AOrdre,
    TypeOptionsParcoursAbsenceRessource AOptions) const {
    AListe.clear();
    // Several resources can be concerned, so their lists are joined and sorted afterwards. The
    // resource leads both keys: even with AOrdre 1 the order of first places holds within one
    // resource, not over the whole list.
    for (const TypeGenreRessourceEtNumero &r : RessourcesDesAbsences(AGenre, ANumero, AOptions))
        AListe += FAbsences.AbsencesDeRessourceParDebut(r.Numero, r.Genre);
    TrierAbsences(AListe, FAbsences, AOrdre == 1);
}

TypeListeGenreRessourceEtNumero TRequetesAbsenceRessource::RessourcesDesAbsences(
    TypeGenreRessource AGenre, uint32_t ANumero,
    TypeOptionsParcoursAbsenceRessource AOptions) const {
    TypeListeGenreRessourceEtNumero ressources;
    const bool sansComposantes =
        !AOptions.Contient(opaAvecComposantes) || AGenre == G::PartieDivision;
    FRessources.RessourcesConcernees(ressources, TypeDateEffet::MakeAnnuel, AGenre, ANumero,
                                     sansComposantes, !AOptions.Contient(opaAvecClasseMere), false,
                                     true);
    return ressources;
}

// Tests one absence at a time: with ACouvrante, absences at 10 to 12 and 13 to 15 do not add up to
// cover 10 to 15. PlacesCouvertes is the method that adds them up.
bool TRequetesAbsenceRessource::AbsenceSurIntervalle(TypeGenreRessource AGenre, uint32_t ANumero,
                                                     uint32_t APlaceDebut, uint32_t APlaceFin,
                                                     bool AParClasseMere, bool ACouvrante) const {
    TypeOptionsParcoursAbsenceRessource options;
    if (AParClasseMere && AGenre == G::PartieDivision) options.Inclure(opaAvecClasseMere);
    // Only the absences sharing a place with the span (in either order) can pass the test.
    const uint32_t debut = std::min(APlaceDebut, APlaceFin), fin = std::max(APlaceDebut, APlaceFin);
    for (const TypeGenreRessourceEtNumero &r : RessourcesDesAbsences(AGenre, ANumero, options)) {
        const TCardinalDynArray absences =
            FAbsences.AbsencesDeRessourceSurPlages(r.Genre, r.Numero, debut, fin);
        if (std::any_of(absences.cbegin(), absences.cend(), [&](uint32_t n) {
                return ACouvrante ? FAbsences.CouvrePlages(n, APlaceDebut, APlaceFin)
                                  : FAbsences.ChevauchePlages(n, APlaceDebut, APlaceFin);
            }))
            return true;
    }
    return false;
}

bool TRequetesAbsenceRessource::EstRessourceAbsenteSurIntervalle(TypeGenreRessource AGenre,
                                                                 uint32_t ANumero,
                                                                 uint32_t APlaceDebut,
                                                                 uint32_t APlaceFin,
                                                                 bool AParClasseMere) const {
    return AbsenceSurIntervalle(AGenre, ANumero, APlaceDebut, APlaceFin, AParClasseMere, true);
}

bool TRequetesAbsenceRessource::EstRessourceAbsentePartiellement(TypeGenreRessource AGenre,
                                                                 uint32_t ANumero,
                                                                 uint32_t APlaceDebut,
                                                                 uint32_t APlaceFin,
                                                                 bool AParClasseMere) const {
    return AbsenceSurIntervalle(AGenre, ANumero, APlaceDebut, APlaceFin, AParClasseMere, false);
}

uint32_t TRequetesAbsenceRessource::PlacesCouvertes(TypeGenreRessource AGenre, uint32_t ANumero,
                                                    uint32_t APlaceDebut,
                                                    uint32_t APlaceFin) const {
    // By first place: each absence adds only the places past those already counted, so
    // overlapping absences count a place once.
    uint32_t couvertes = 0;
    // For places 10 to 19 and absences 8 to 12, 11 to 14 and 18 to 25, the loop adds 3, then 2 (13
    // and 14), then 2, so 7. The next place to count is kept in 64 bits because fin + 1 would wrap
    // to 0 for a span ending at the greatest uint32_t.
    uint64_t suivante = APlaceDebut;
    for (const uint32_t n :
         FAbsences.AbsencesDeRessourceSurPlages(AGenre, ANumero, APlaceDebut, APlaceFin)) {
        const TypeAbsenceRessource &a = *FAbsences.Get(n);
        const uint64_t debut = std::max<uint64_t>(a.PlaceDebut, suivante);
        const uint64_t fin = std::min(a.PlaceFin, APlaceFin);
        // An absence lying inside those already counted adds nothing; without this test the
        // difference below would wrap.
        if (fin < debut) continue;
        couvertes += uint32_t(fin - debut + 1);
        suivante = fin + 1;
    }
    return couvertes;
}

// APlaceDansJour chooses the question: from 0 to the places per day less 1 it asks about that
// place, from the places per day upwards about the whole day, which several absences may fill
// between them. A negative value answers false, as does a date without a year place.
bool TRequetesAbsenceRessource::EstRessourceAbsenteADate(uint32_t ANumero,
                                                         TypeGenreRessource AGenre, TDateTime ADate,
                                                         int32_t APlaceDansJour) {
    const int32_t p0 = FPlaces.PremierePlaceAnnuelleDeDate(ADate);
    if (p0 < 0) return false;
    const uint32_t ppj = PlacesParJour(FGrille);
    const uint32_t e = uint32_t(p0) + ppj - 1;
    if (APlaceDansJour >= 0 && uint32_t(APlaceDansJour) < ppj) {
        uint32_t absence = 0;
        return FAbsences.AbsenceALaPlace(AGenre, ANumero, uint32_t(p0 + APlaceDansJour), absence);
    }
    if (APlaceDansJour < 0) return false;
    return PlacesCouvertes(AGenre, ANumero, uint32_t(p0), e) == ppj;
}

bool TRequetesAbsenceRessource::EstAbsentToutLaJournee(TypeGenreRessource AGenre, uint32_t ANumero,
                                                       TDateTime ADate) {
    // The number of places per day is one past the last place of a day, which is the value that
    // asks for the whole day.
    return EstRessourceAbsenteADate(ANumero, AGenre, ADate, int32_t(PlacesParJour(FGrille)));
}

void TRequetesAbsenceRessource::AbsencesDeMotif(TCardinalDynArray &AListe,
                                                TypeGenreRessource AGenre, const QString &ALibelle,
                                                TypeStatutMotif AStatut, uint32_t ANumero) const {
    // ANumero 0 takes the absences of the whole kind. Motives are matched by label and by their
    // status for AGenre rather than by number, so two motives that share both are listed together.
    AListe.clear();
    const TCardinalDynArray absences = ANumero == 0
                                           ? FAbsences.AbsencesDeGenre(AGenre)
                                           : FAbsences.AbsencesDeRessourceParDebut(ANumero, AGenre);
    for (const uint32_t n : absences) {
        const uint32_t motif = FAbsences.Get(n)->NumeroMotif;
        if (FMotifs.LibelleDeMotif(motif) == ALibelle &&
            FMotifs.StatutMotifPourGenre(motif, AGenre) == AStatut)
            AListe.append(n);
    }
    TrierAbsences(AListe, FAbsences, false);
}

// Appends to ATableau without clearing it, so a caller can gather several resources in one array.
void TRequetesAbsenceRessource::AbsencesEntreDates(
    TCardinalDynArray &ATableau, const TypeGenreRessourceEtNumero &ARessource, TDateTime APremiere,
    TDateTime ADerniere, TypeOriginesMotifAbsenceRessource AOriginesExclues) {
    // A first date with no year place counts from place 0; a last date with none gives a negative
    // end, and nothing is added.
    const int32_t debut = std::max(FPlaces.PremierePlaceAnnuelleDeDate(APremiere), 0);
    const int32_t fin = FPlaces.DernierePlaceAnnuelleDeDate(ADerniere);
    if (fin < debut) return;
    for (const uint32_t n : FAbsences.AbsencesDeRessourceSurPlages(
             ARessource.Genre, ARessource.Numero, uint32_t(debut), uint32_t(fin))) {
        const TypeAbsenceRessource &a = *FAbsences.Get(n);
        // The look-up gives those meeting the span, but an absence must lie wholly within it: for
        // 20 to 59, one at 15 to 25 is left out.
        if (a.PlaceDebut < uint32_t(debut) || a.PlaceFin > uint32_t(fin)) continue;
        const TypeMotifAbsenceRessource *motif = FMotifs.Get(a.NumeroMotif);
        if (motif && !AOriginesExclues.Contient(motif->OrigineCreation)) ATableau.append(n);
    }
}

bool TRequetesAbsenceRessource::EstAbsenceDeRessource(uint32_t AAbsence, TypeGenreRessource AGenre,
                                                      uint32_t ANumero, bool AStrict) const {
    const TypeAbsenceRessource *a = FAbsences.Get(AAbsence);
    if (!a) return false;
    if (a->GenreRessource == AGenre && a->NumeroRessource == ANumero) return true;
    // Unless AStrict, an absence of the class counts for its parts; an absence of a part does not
    // count for the class.
    return !AStrict && AGenre == G::PartieDivision && a->GenreRessource == G::Classe &&
           a->NumeroRessource == FParties.GetNumeroClasse(ANumero);
}

// --- Absences and courses ---

bool TRequetesAbsenceRessource::RessourceAbsentePendantPlace(TypeGenreRessource AGenre,
                                                             uint32_t ANumero,
                                                             const TypePlaceEtDuree &APlace,
                                                             TDomaineParCardinal *ASemaines) {
    // Most resources have no absence: the week-by-week walk below is the cost of a placement.
    if (APlace.Duree == 0 || !FAbsences.ADesAbsences(AGenre, ANumero)) return false;
    // In a fortnightly period the weeks of the other frequency are skipped even when the domain
    // holds them; with another period each week of the domain is walked.
    const bool quinzaine = APlace.Periode == TypeGenrePeriode::SemaineA ||
                           APlace.Periode == TypeGenrePeriode::SemaineB;
    const TypeFrequencePlace frequence = FrequenceDeTypeSemaine(APlace.Periode);
    bool r = false;
    for (const int32_t w : APlace.Domaine.ToDynArray()) {
        if (quinzaine && FAnnee.FrequenceDeCycle(uint32_t(w)) != frequence) continue;
        // The last slot's own year place: the place after it may lie on a day the week does
        // not hold.
        const int32_t q1 = FPlaces.PlaceAnnuelleDePlace(int32_t(APlace.Place), w);
        const int32_t q2 = FPlaces.PlaceAnnuelleDePlace(int32_t(APlace.PlaceFin()), w);
        if (q1 < 0 || q2 < q1) continue;
        for (const uint32_t n :
             FAbsences.AbsencesDeRessourceSurPlages(AGenre, ANumero, uint32_t(q1), uint32_t(q2))) {
            r = true;
            // Without a collector the first absence settles the answer. With one, the walk goes on
            // so that each absence found receives the weeks it touches.
            if (!ASemaines) return true;
            TypeDomaine semaine;
            semaine.AjouterCycle(uint32_t(w));
            ASemaines->AddDomaine(n, semaine);
        }
    }
    return r;
}

// A father course is answered through its children, by recursion, each with its own place and
// weeks; another course through its relations. ASemaines may be null, and it is added to without
// being cleared, which the recursion relies on.
bool TRequetesAbsenceRessource::EstCoursAvecRessourceAbsente(uint32_t ACours,
                                                             const TypePlaceEtDuree &APlace,
                                                             TDomaineParCardinal *ASemaines) {
    const TypeCours &cours = FCours.GetExistant(ACours);
    bool r = false;
    if (cours.Parente == CoursPere) {
        for (const uint32_t f : FCours.CoursFilsDe(ACours)) {
            const TypeCours &fils = FCours.GetExistant(f);
            TypePlaceEtDuree place = APlace;
            place.Place = APlace.Place + fils.Place;
            // Signed 64 bits let the remainder go below zero: 4 places asked from 20 and a child
            // at offset 5 give 24 - 25 = -1, hence a length of 0, to which
            // RessourceAbsentePendantPlace answers false.
            const int64_t reste = int64_t(APlace.Place) + APlace.Duree - place.Place;
            place.Duree = reste > 0 ? uint32_t(reste) : 0;
            // Three cases. Where the child's period already fits, the place asked is kept as it
            // is. Where both weeks are asked of a child that has one, period and weeks shrink to
            // the child's. A child of the opposite week is skipped, as it does not take place
            // then.
            if (fils.Periode == TypeGenrePeriode::SemaineAB ||
                cours.Periode == TypeGenrePeriode::SemaineQ || fils.Periode == APlace.Periode) {
            } else if (APlace.Periode == TypeGenrePeriode::SemaineAB) {
                place.Periode = fils.Periode;
                place.Domaine =
                    APlace.Domaine * FAnnee.GetDomaineFrequenceDeGenrePeriode(fils.Periode);
            } else
                continue;
            // Every child is asked, so that the collector gets all their weeks.
            if (EstCoursAvecRessourceAbsente(f, place, ASemaines)) r = true;
        }
        return r;
    }
    for (const uint32_t n : FRelationsCours.RelationsDuCoursSurDomaine(ACours, APlace.Domaine)) {
        const TypeRelationCoursRessource &relation = *FRelationsCours.Get(n);
        TypePlaceEtDuree place = APlace;
        // The relation's own weeks narrow the test: an absence in a week when the resource is not
        // on the course does not count.
        place.Domaine = APlace.Domaine * relation.DomaineRelation;
        bool touche = RessourceAbsentePendantPlace(relation.GenreRessource,
                                                   relation.NumeroRessource, place, ASemaines);
        // An absence recorded on the class holds for its parts. The class is asked when the part
        // has no absence of its own there.
        if (!touche && relation.GenreRessource == G::PartieDivision)
            touche = RessourceAbsentePendantPlace(
                G::Classe, FParties.GetNumeroClasse(relation.NumeroRessource), place, ASemaines);
        if (touche) {
            r = true;
            if (!ASemaines) return true;
        }
    }
    return r;
}

// Answers 1 when a single absence covers the whole course that week, 2 when one covers part of it,
// and 0 otherwise, including for a missing course or a week where the place does not exist. A part
// also takes its class's absences into account.
int32_t TRequetesAbsenceRessource::EtatAbsenceRessourceDuCours(TypeGenreRessource AGenre,
                                                               uint32_t ANumero, uint32_t ACours,
                                                               int32_t ASemaine) {
    const TypeCours *cours = FCours.Get(ACours);
    if (!cours) return 0;
    const uint32_t place = FCours.GetPlace(ACours);
    // A course at 12 lasting 3 ends at 14; a length of 0 is read as the single place, as place - 1
    // would end before the start.
    const uint32_t fin = cours->Duree ? place + cours->Duree - 1 : place;
    const int32_t q1 = FPlaces.PlaceAnnuelleDePlace(int32_t(place), ASemaine);
    const int32_t q2 = FPlaces.PlaceAnnuelleDePlace(int32_t(fin), ASemaine);
    if (q1 < 0 || q2 < q1) return 0;
    if (EstRessourceAbsenteSurIntervalle(AGenre, ANumero, uint32_t(q1), uint32_t(q2), true))
        return 1;
    if (EstRessourceAbsentePartiellement(AGenre, ANumero, uint32_t(q1), uint32_t(q2), true))
        return 2;
    return 0;
}

// True when each class and part on the course that week is absent at the place, by its own absence
// or, for a part, by its class's.
bool TRequetesAbsenceRessource::EstCoursSansElevesAPlace(uint32_t ACours, uint32_t APlace,
                                                         int32_t ASemaine) {
    const int32_t q = FPlaces.PlaceAnnuelleDePlace(int32_t(APlace), ASemaine);
    if (q < 0 || ASemaine < 1 || ASemaine > 63) return false;
    TypeDomaine semaine;
    semaine.AjouterCycle(uint32_t(ASemaine));
    // Stays false for a course with no class or part that week: having nobody listed is not the
    // same as having them all absent.
    bool unAuMoins = false;
    for (const G genre : {G::Classe, G::PartieDivision})
        for (const uint32_t n :
             FRelationsCours.RelationsDuCoursDeGenreSurDomaine(ACours, genre, semaine)) {
            if (!EstRessourceAbsenteSurIntervalle(genre, FRelationsCours.Get(n)->NumeroRessource,
                                                  uint32_t(q), uint32_t(q), true))
                return false;
            unAuMoins = true;
        }
    return unAuMoins;
}

bool TRequetesAbsenceRessource::EstCoursSansElevesSurDomaine(uint32_t ACours, uint32_t APlace,
                                                             TypeDomaine ADomaine) {
    // An empty domain would pass the loop below unopposed, hence the explicit refusal.
    if (ADomaine.EstVide()) return false;
    for (const int32_t w : ADomaine.ToDynArray())
        if (!EstCoursSansElevesAPlace(ACours, APlace, w)) return false;
    return true;
}

void TRequetesAbsenceRessource::RessourcesConcerneesParAbsence(
    uint32_t AAbsence, TypeEnsemblesRessources &AEnsembles) const {
    InitialiserEnsemblesParGenreRessource(AEnsembles);
    if (const TypeAbsenceRessource *a = FAbsences.Get(AAbsence))
        FRessources.RessourcesLieesParGenre(a->GenreRessource, a->NumeroRessource, AEnsembles);
}

// --- Accompanying teachers ---

bool TRequetesAbsenceRessource::EstAbsenceAccompagnatrice(uint32_t AAbsenceProf,
                                                          uint32_t AAbsenceGroupe) const {
    // The teacher's absence must span the group's whole absence (10 to 20 fits 12 to 18, but not
    // 12 to 21) and share its motive, and that motive must have the accompanying status for
    // teachers. Both numbers must name existing rows, as GetExistant is used.
    const TypeAbsenceRessource &a = FAbsences.GetExistant(AAbsenceProf);
    const TypeAbsenceRessource &b = FAbsences.GetExistant(AAbsenceGroupe);
    if (a.GenreRessource != G::Professeur || !EstGenreAbsenceDeClasse(b.GenreRessource))
        return false;
    if (a.PlaceDebut > b.PlaceDebut || a.PlaceFin < b.PlaceFin || a.NumeroMotif != b.NumeroMotif)
        return false;
    if (FMotifs.StatutMotifPourGenre(a.NumeroMotif, G::Professeur) != smAccompagnateur)
        return false;
    // The link is between the group's absence and the teacher, not between two absences; that is
    // why one absence of his may go with several groups.
    return FAccompagnateurs.NumeroRelation(AAbsenceGroupe, a.NumeroRessource) != 0;
}

bool TRequetesAbsenceRessource::EstAccompagnateurExclusif(uint32_t AAbsenceProf,
                                                          uint32_t AAbsenceGroupe) const {
    if (!EstAbsenceAccompagnatrice(AAbsenceProf, AAbsenceGroupe)) return false;
    // Only an absence listing the teacher can be accompanied by his.
    const uint32_t prof = FAbsences.Get(AAbsenceProf)->NumeroRessource;
    for (const uint32_t relation : FAccompagnateurs.RelationsDeProf(prof)) {
        const uint32_t c = FAccompagnateurs.Get(relation)->NumeroAbsenceRessource;
        if (c != AAbsenceGroupe && EstAbsenceAccompagnatrice(AAbsenceProf, c)) return false;
    }
    return true;
}

bool TRequetesAbsenceRessource::EstProfesseurAccompagnateur(uint32_t AProfesseur,
                                                            uint32_t AAbsenceGroupe) const {
    const TypeAbsenceRessource &b = FAbsences.GetExistant(AAbsenceGroupe);
    if (!EstGenreAbsenceDeClasse(b.GenreRessource)) return false;
    // One place is enough to find the candidates: an absence that accompanies has to contain the
    // group's whole span, hence its first place.
    const TCardinalDynArray absences = FAbsences.AbsencesDeRessourceSurPlages(
        G::Professeur, AProfesseur, b.PlaceDebut, b.PlaceDebut);
    return std::any_of(absences.cbegin(), absences.cend(),
                       [&](uint32_t a) { return EstAbsenceAccompagnatrice(a, AAbsenceGroupe); });
}

void TRequetesAbsenceRessource::ProfesseursAccompagnateurs(TypeEnsembleCardinal &AProfesseurs,
                                                           uint32_t AAbsenceGroupe) const {
    AProfesseurs.Clear();
    // The methods called below use GetExistant on this number, so a missing absence is turned away
    // first.
    if (!FAbsences.Get(AAbsenceGroupe)) return;
    for (const uint32_t prof : FAccompagnateurs.ProfsDeAbsence(AAbsenceGroupe))
        if (EstProfesseurAccompagnateur(prof, AAbsenceGroupe)) AProfesseurs.Add(prof);
}

void TRequetesAbsenceRessource::AbsencesAccompagnatrices(
    TCardinalDynArray &AListe, uint32_t AAbsenceGroupe,
    std::span<const uint32_t> AProfesseursExclus) const {
    AListe.clear();
    if (!FAbsences.Get(AAbsenceGroupe)) return;
    const TCardinalDynArray profs = FAccompagnateurs.ProfsDeAbsence(AAbsenceGroupe);
    // The absences of teachers who are linked to the group and not excluded are kept; the
    // exclusive test then drops an absence that also serves another group.
    for (const uint32_t a : FAbsences.AbsencesDeGenre(G::Professeur)) {
        const uint32_t prof = FAbsences.Get(a)->NumeroRessource;
        if (!profs.contains(prof) || std::find(AProfesseursExclus.begin(), AProfesseursExclus.end(),
                                               prof) != AProfesseursExclus.end())
            continue;
        if (EstAccompagnateurExclusif(a, AAbsenceGroupe)) AListe.append(a);
    }
}

void TRequetesAbsenceRessource::AbsencesDeGroupeSansAccompagnement(TypeEnsembleCardinal &AAbsences,
                                                                   uint32_t APlaceDebut,
                                                                   uint32_t APlaceFin,
                                                                   uint32_t AProfesseur) const {
    AAbsences.Clear();
    for (const uint32_t relation : FAccompagnateurs.RelationsDeProf(AProfesseur)) {
        const uint32_t b = FAccompagnateurs.Get(relation)->NumeroAbsenceRessource;
        const TypeAbsenceRessource &absence = FAbsences.GetExistant(b);
        if (!EstGenreAbsenceDeClasse(absence.GenreRessource) || absence.PlaceDebut > APlaceFin ||
            absence.PlaceFin < APlaceDebut)
            continue;
        if (!EstProfesseurAccompagnateur(AProfesseur, b)) AAbsences.Add(b);
    }
}

// --- One absence ---

TDateTime TRequetesAbsenceRessource::DateDebutAbsence(uint32_t AAbsence) {
    const TypeAbsenceRessource *a = FAbsences.Get(AAbsence);
    // 0.0 stands for a missing absence, so the methods comparing two dates test the row first.
    return a ? FPlaces.DateHeureDePlaceAnnuelle(int32_t(a->PlaceDebut), false) : 0.0;
}

TDateTime TRequetesAbsenceRessource::DateFinAbsence(uint32_t AAbsence) {
    const TypeAbsenceRessource *a = FAbsences.Get(AAbsence);
    return a ? FPlaces.DateHeureDePlaceAnnuelle(int32_t(a->PlaceFin), true) : 0.0;
}

bool TRequetesAbsenceRessource::EstAbsenceSurUnJour(uint32_t AAbsence) {
    if (!FAbsences.Get(AAbsence)) return false;
    // A TDateTime counts days with the hour as its fraction; 45000.33 and 45000.71 are both cut to
    // 45000, the same day.
    return std::trunc(DateDebutAbsence(AAbsence)) == std::trunc(DateFinAbsence(AAbsence));
}

TypeIntervalDateTime TRequetesAbsenceRessource::IntervalleDeLAbsence(uint32_t AAbsence) {
    if (!FAbsences.Get(AAbsence)) return {};
    return {DateDebutAbsence(AAbsence), DateFinAbsence(AAbsence)};
}

TypeDomaine TRequetesAbsenceRessource::DomaineDeLAbsence(uint32_t AAbsence) {
    const TypeAbsenceRessource *a = FAbsences.Get(AAbsence);
    if (!a) return {};
    return FDatesCycles.DomaineEntreDates(FPlaces.DateDePlaceAnnuelle(int32_t(a->PlaceDebut)),
                                          FPlaces.DateDePlaceAnnuelle(int32_t(a->PlaceFin)));
}

bool TRequetesAbsenceRessource::PlacesCycleDeLAbsence(uint32_t AAbsence, int32_t &APremiere,
                                                      int32_t &ADerniere, int32_t &ASemainePremiere,
                                                      int32_t &ASemaineDerniere) {
    APremiere = ADerniere = ASemainePremiere = ASemaineDerniere = 0;
    const TypeAbsenceRessource *a = FAbsences.Get(AAbsence);
    return a && FPlaces.BornesPlacesDePlacesAnnuelles(int32_t(a->PlaceDebut), int32_t(a->PlaceFin),
                                                      APremiere, ADerniere, ASemainePremiere,
                                                      ASemaineDerniere);
}

TypeStatutMotif TRequetesAbsenceRessource::StatutMotifDeLAbsence(uint32_t AAbsence) const {
    const TypeAbsenceRessource *a = FAbsences.Get(AAbsence);
    return a ? FMotifs.StatutMotifPourGenre(a->NumeroMotif, a->GenreRessource) : smAucun;
}

uint32_t TRequetesAbsenceRessource::EtiquetteDuMotif(uint32_t AMotif) const {
    return FMotifs.GetNumeroEtiquette(AMotif);
}

bool TRequetesAbsenceRessource::EstAbsenceSurDemiPension(uint32_t AAbsence, bool AEntierement) {
    const TypeAbsenceRessource *a = FAbsences.Get(AAbsence);
    // Absences of resources outside the class kinds answer false, whatever meal they cover.
    return a && EstGenreAbsenceDeClasse(a->GenreRessource) &&
           FPlaces.PlacesAnnuellesCouvrentRepas(int32_t(a->PlaceDebut), int32_t(a->PlaceFin),
                                                RepasMidi, AEntierement);
}

bool TRequetesAbsenceRessource::AucunRepasPrevuParAbsencesDeClasse(uint32_t AClasse,
                                                                   TypeGenreRepasEleve ARepas,
                                                                   TDateTime ADate) {
    const int32_t f = FPlaces.PremierePlaceAnnuelleDeDate(ADate);
    const int32_t l = FPlaces.DernierePlaceAnnuelleDeDate(ADate);
    if (l < 0) return true;
    // The midday meal goes with the morning and the first afternoon place, the evening meal
    // with the afternoon.
    const int32_t m =
        int32_t(std::min(FGrille.GetPlaceDemiJourneeAbsence(), PlacesParJour(FGrille) - 1));
    // With 10 places per day, a half-day place of 5 and a day from 40 to 49, midday reads 40 to 45
    // and evening 45 to 49: place 45 belongs to both. The cap on m keeps the middle within the
    // day.
    const int32_t debut = std::max(ARepas == RepasMidi ? f : f + m, 0);
    const int32_t fin = ARepas == RepasMidi ? f + m : l;
    for (const uint32_t n :
         FAbsences.AbsencesDeClasseSurPlages(AClasse, uint32_t(debut), uint32_t(fin)))
        if (FAbsences.Get(n)->RepasPrevus.Contient(ARepas)) return false;
    return true;
}

// Fills the sets with day numbers, a year place divided by the places per day, not with dates.
// Holidays and days the grid does not open give nothing.
void TRequetesAbsenceRessource::DemiJourneesDAbsence(uint32_t AProfesseur,
                                                     TypeEnsembleCardinal &AMatins,
                                                     TypeEnsembleCardinal &AApresMidis) {
    AMatins.Clear();
    AApresMidis.Clear();
    const uint32_t ppj = PlacesParJour(FGrille);
    const uint32_t debutDP = FGrille.GetDebutDemiPension(), finDP = FGrille.GetFinDemiPension();
    // Rows come from the base file unchecked: a range is walked within the year's places.
    const int32_t derniereAnnee = FPlaces.DernierePlaceAnnuelleDeDate(FDatesCycles.DateFinAnnee());
    if (derniereAnnee < 0) return;
    // The order by first place matters: a morning found through an earlier absence is already in
    // AMatins when a later one on the same day reaches the midday places.
    for (const uint32_t n : FAbsences.AbsencesDeRessourceParDebut(AProfesseur, G::Professeur)) {
        const TypeAbsenceRessource &a = *FAbsences.Get(n);
        const uint32_t fin = std::min(a.PlaceFin, uint32_t(derniereAnnee));
        if (a.PlaceDebut > fin) continue;
        for (uint32_t jour = a.PlaceDebut / ppj; jour <= fin / ppj; ++jour) {
            const TDateTime date = FPlaces.DateDePlaceAnnuelle(int32_t(jour * ppj));
            if (FJoursFeries.EstFerie(date) || !FGrille.EstJourOuvre(date)) continue;
            // Places relative to the day: with 10 per day, an absence from 37 to 52 gives 7 to 9
            // on day 3, 0 to 9 on day 4 and 0 to 2 on day 5.
            const uint32_t premiere = std::max(a.PlaceDebut, jour * ppj) - jour * ppj;
            const uint32_t derniere = std::min(fin, jour * ppj + ppj - 1) - jour * ppj;
            for (uint32_t r = premiere; r <= derniere; ++r) {
                // Places of the midday break count as afternoon unless the day already has a
                // morning. With a break from 4 up to but not including 6, an absence at 3 to 5
                // gives a morning alone, 4 to 5 an afternoon alone, 3 to 6 both.
                if (r < debutDP)
                    AMatins.Add(jour);
                else if (r >= finDP || !AMatins.Contains(jour))
                    AApresMidis.Add(jour);
            }
        }
    }
}

TypeEnsembleCardinal
TRequetesAbsenceRessource::AccompagnateursPourFusion(const TypeAbsenceRessource &AAbsence,
                                                     uint32_t ANumero, bool AMemesMotifs) const {
    // Empty when the motives differ or the absence is not of a class kind, so that comparing the
    // two sets in FusionnerAbsences then finds them equal.
    TypeEnsembleCardinal r;
    if (AMemesMotifs && EstGenreAbsenceDeClasse(AAbsence.GenreRessource))
        ProfesseursAccompagnateurs(r, ANumero);
    return r;
}

bool TRequetesAbsenceRessource::FusionnerAbsences(uint32_t AAbsenceA, uint32_t AAbsenceB,
                                                  bool AMemeMotif, int32_t &AMode,
                                                  TypeAbsenceRessource &AR1,
                                                  TypeAbsenceRessource &AR2) {
    // AMode tells the caller how to read the results: 0 no merge, 1 one absence in AR1, 2 two in
    // AR1 and AR2. All three are reset first, so a refusal leaves no old value.
    AR1 = {};
    AR2 = {};
    AMode = 0;
    const TypeAbsenceRessource *pa = FAbsences.Get(AAbsenceA), *pb = FAbsences.Get(AAbsenceB);
    if (!pa || !pb || pa->GenreRessource != pb->GenreRessource ||
        pa->NumeroRessource != pb->NumeroRessource)
        return false;
    const TypeAbsenceRessource a = *pa, b = *pb;
    const bool memesMotifs = a.NumeroMotif == b.NumeroMotif;
    if (AMemeMotif && !memesMotifs) return false;
    // e is the earlier and l the later; on equal starts a is taken as the earlier.
    const bool aDabord = a.PlaceDebut <= b.PlaceDebut;
    const TypeAbsenceRessource &e = aDabord ? a : b, &l = aDabord ? b : a;
    // The search for an open place starts right after the earlier absence, so closed places do not
    // separate two absences: if e ends at 49 and 60 is the next open place, l starting at 60
    // touches it. g equal to s means touching, greater means overlapping, smaller a gap.
    const int64_t g = PlaceOuverteSuivante(int32_t(e.PlaceFin) + 1);
    const int64_t s = l.PlaceDebut;
    if (g < s) return false;
    const bool memesProfs = AccompagnateursPourFusion(a, AAbsenceA, memesMotifs) ==
                            AccompagnateursPourFusion(b, AAbsenceB, memesMotifs);
    // Touching absences merge only as one; overlapping ones of two motives only when the
    // motive may change.
    const bool fusionnables = g == s         ? memesMotifs && memesProfs
                              : !memesMotifs ? !AMemeMotif
                                             : memesProfs;
    if (!fusionnables) return false;
    AMode = 1;
    // Past the test above, an overlap gets in here with two motives, as differing teachers under
    // one motive have been refused.
    if (g > s && (!memesMotifs || !memesProfs)) {
        const bool aCouvreB = a.PlaceDebut <= b.PlaceDebut && a.PlaceFin >= b.PlaceFin;
        // If either absence contains the other, the mode stays 1 and a single absence results; two
        // are needed when they overlap at one end.
        if (!aCouvreB && (b.PlaceDebut > a.PlaceDebut || b.PlaceFin < a.PlaceFin)) AMode = 2;
    }
    if (AMode == 2) {
        AR1 = e;
        // Both motives survive by cutting the earlier absence: 10 to 20 and 15 to 30 become 10 to
        // 14 and 15 to 30. In this mode l starts after e, or one would contain the other, so AR1
        // keeps at least one place.
        AR1.PlaceFin = l.PlaceDebut - 1;
        AR2 = l;
        return true;
    }
    AR1.PlaceDebut = std::min(a.PlaceDebut, b.PlaceDebut);
    AR1.PlaceFin = std::max(a.PlaceFin, b.PlaceFin);
    AR1.GenreRessource = a.GenreRessource;
    AR1.NumeroRessource = a.NumeroRessource;
    AR1.MemoAbsence = e.MemoAbsence;
    if (!e.MemoAbsence.isEmpty() && !l.MemoAbsence.isEmpty()) AR1.MemoAbsence += u"\r\n"_s;
    AR1.MemoAbsence += l.MemoAbsence;
    // The longer absence gives its motive; at equal lengths it is a's.
    const bool bPlusLongue = b.PlaceFin - b.PlaceDebut > a.PlaceFin - a.PlaceDebut;
    AR1.NumeroMotif = bPlusLongue ? b.NumeroMotif : a.NumeroMotif;
    AR1.RepasPrevus = a.RepasPrevus * b.RepasPrevus;
    return true;
}

bool TRequetesAbsenceRessource::SontAbsencesFusionnables(uint32_t AAbsenceA, uint32_t AAbsenceB) {
    int32_t mode = 0;
    TypeAbsenceRessource r1, r2;
    // With the same motive demanded, mode 2 cannot come out; the two records are computed and
    // thrown away.
    return FusionnerAbsences(AAbsenceA, AAbsenceB, true, mode, r1, r2) && mode == 1;
}

// --- Places ---

bool TRequetesAbsenceRessource::EstPlaceOuverte(int32_t APlace) {
    return FPlaces.EstPlaceAnnuelleDeCycle(APlace) &&
           (!OptionsProgramme.PlacesOuvertesHorsJoursFeries ||
            FPlaces.EstPlaceAnnuelleOuvree(APlace));
}

int32_t TRequetesAbsenceRessource::PlaceOuverteSuivante(int32_t APlace) {
    // Follows the same option as EstPlaceOuverte; the two must change together, or they would
    // disagree on which places are open.
    return OptionsProgramme.PlacesOuvertesHorsJoursFeries
               ? FPlaces.PlaceAnnuelleOuvreeSuivante(APlace)
               : FPlaces.PlaceAnnuelleDeCycleSuivante(APlace);
}

int32_t TRequetesAbsenceRessource::PremierePlaceOuvreeApres(int32_t APlace, int32_t ASemaine) {
    const int32_t ppj = int32_t(PlacesParJour(FGrille));
    int32_t q = FPlaces.PlaceAnnuelleDePlace(APlace, ASemaine);
    if (EstPlaceOuverte(q)) return q;
    // When the place itself is not open, the search goes on from its day's first place, day by
    // day: with 10 places per day, 47 leads to 40, 50, 60.
    q -= q % ppj;
    // Number of days of the year, both ends counted, times the places per day; it stops the search
    // when no open day turns up. The place returned can then lie past this bound without being
    // open.
    const int32_t borne =
        int32_t(FAnnee.GetDerniereDate() - std::trunc(FDatesCycles.DateDebutAnnee()) + 1) * ppj;
    while (!EstPlaceOuverte(q) && q <= borne) q += ppj;
    return q;
}

int32_t TRequetesAbsenceRessource::DernierePlaceOuvreeAvant(int32_t APlace, int32_t ASemaine) {
    const int32_t ppj = int32_t(PlacesParJour(FGrille));
    int32_t q = FPlaces.PlaceAnnuelleDePlace(APlace, ASemaine);
    if (EstPlaceOuverte(q)) return q;
    // Mirror of the forward search: from 47 to the day's last place, 49, then 39, 29. It stops on
    // the year's first day, whose last place is returned without a test of its own.
    q += ppj - 1 - q % ppj;
    while (q >= ppj && !EstPlaceOuverte(q)) q -= ppj;
    return q;
}

TDateTime TRequetesAbsenceRessource::DateDebutDAbsence(uint32_t AAbsence) {
    const TypeAbsenceRessource *a = FAbsences.Get(AAbsence);
    // The day without its hour, unlike DateDebutAbsence; EstAbsenceSurUnSeulJour can therefore
    // compare the two dates without cutting them.
    return a ? FPlaces.DateDePlaceAnnuelle(int32_t(a->PlaceDebut)) : 0.0;
}

TDateTime TRequetesAbsenceRessource::DateFinDAbsence(uint32_t AAbsence) {
    const TypeAbsenceRessource *a = FAbsences.Get(AAbsence);
    return a ? FPlaces.DateDePlaceAnnuelle(int32_t(a->PlaceFin)) : 0.0;
}

bool TRequetesAbsenceRessource::EstAbsenceSurUnSeulJour(uint32_t AAbsence) {
    return FAbsences.Get(AAbsence) && DateDebutDAbsence(AAbsence) == DateFinDAbsence(AAbsence);
}
