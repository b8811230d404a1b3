/*
 * Builds the course objects a resource is analysed with and groups the children of one father
 * course, so that their hours can be counted together. Each constructor copies the course and its
 * relation to the resource, settles which week it belongs to, and reports that week to the
 * resource. Subject courses also keep their teachers and subjects, and answer whether a given
 * teacher, subject or couple is theirs. RemplirMapDesCoursFils then files these courses under
 * their fathers, in groups that keep one list per frequency. A group needs InitialisationPourPZS
 * before its placed lists are filled and its charges are read against a new set of placed courses.
 */
#include "calc/coherence/CoursVerificateur.h"

#include "calc/coherence/ClasseMatiere.h"
#include "calc/coherence/RessourcesVerificateur.h"
#include "calc/coherence/Verificateur.h"

#include "calc/noyau/CachePoidsCours.h"
#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"
#include "school/cours/ParenteCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesCoursDeRessource.h"

#include <algorithm>

namespace {

// Shared step of the GetNext walks: the index is 1-based, the set 0-based. For a set holding 7
// then 9, an index of -1 or 0 becomes 1 and gives 7, the next call gives 9, and the third sets the
// index to 3 and returns false with ANumero unchanged. The caller must put the index back below 1
// to walk again.
bool GetNext(const TypeEnsembleCardinal &AEnsemble, int32_t &AInd, uint32_t &ANumero) {
    if (AInd < 1)
        AInd = 1;
    else
        ++AInd;
    if (AInd > AEnsemble.Count()) return false;
    ANumero = AEnsemble.GetVal(AInd - 1);
    return true;
}

} // namespace

// The clique number is the resource's own number when the relation is to a PartieDivision, and 0
// for any other kind of resource.
TVCours::TVCours(TVRessource *ARessource, const TypeCours &ACours,
                 const TypeRelationCoursRessource &ARelation)
    : TVElementDeRessourceXi(ARessource, eTypeEltCours, ARelation.NumeroCours),
      FDuree(ACours.Duree), FPeriode(ACours.Periode), FChoixSemaine(ACours.ChoixSemaine),
      FPoidsPedagogique(1), FDomaineRelation(ARelation.DomaineRelation),
      FNumeroXiClique(ARelation.GenreRessource == TypeGenreRessource::PartieDivision
                          ? ARelation.NumeroRessource
                          : 0) {
    TBaseViVur &base = ARessource->Verificateur()->Base();
    // A weight of 0 (not a class) counts as 1.
    FPoidsPedagogique = std::max(
        1, ARessource->Verificateur()->CachePoids().GetPoids(
               ARelation.GenreRessource, ARelation.NumeroRessource, ARelation.NumeroCours, true));
    // A weekly course may hold this resource in one week only. If the relation's domain meets the
    // QZ1 places but none of QZ2, the course counts as a week A course for this resource, and the
    // reverse gives week B. When it meets both or neither, it stays weekly.
    if (FPeriode == TypeGenrePeriode::SemaineAB && FChoixSemaine == TypeChoixSemaine{S1, S2}) {
        TParametresAnnee &annee = *base.ParametresAnnee;
        const bool a =
            !FDomaineRelation.EstDisjoint(annee.GetDomaineFrequence(TypeFrequencePlace::QZ1));
        const bool b =
            !FDomaineRelation.EstDisjoint(annee.GetDomaineFrequence(TypeFrequencePlace::QZ2));
        if (a && !b) {
            FPeriode = TypeGenrePeriode::SemaineA;
            FChoixSemaine = {S1};
        } else if (b && !a) {
            FPeriode = TypeGenrePeriode::SemaineB;
            FChoixSemaine = {S2};
        }
    }
    // Must come after the narrowing above, which may have changed the period and the choice of
    // weeks; the resource is then told of the final frequency.
    FFrequence = CalculerFrequence();
    ARessource->SetPresenceCoursFrequence(Frequence(), true);
}

// The flag is ignored here: a plain course has no father recorded, hence no group.
TVListeCoursMatiereMemePere *TVCours::Fratrie(bool) { return nullptr; }

// The period is tested first because a weekly course can also carry a choice of weeks. For a
// fortnightly one, a choice of S1 alone gives A and S2 alone gives B; anything else, such as both
// weeks still open, gives SemaineQ.
TypeGenrePeriode TVCours::CalculerFrequence() const {
    if (FPeriode == TypeGenrePeriode::SemaineAB) return TypeGenrePeriode::SemaineAB;
    if (FChoixSemaine == TypeChoixSemaine{S1}) return TypeGenrePeriode::SemaineA;
    if (FChoixSemaine == TypeChoixSemaine{S2}) return TypeGenrePeriode::SemaineB;
    return TypeGenrePeriode::SemaineQ;
}

// Gives the sort its own order, independent of the enumeration's values. SemaineQ leaves the
// switch and takes the lowest rank.
uint32_t TVCours::RangFrequence(TypeGenrePeriode AFrequence) {
    switch (AFrequence) {
    case TypeGenrePeriode::SemaineAB: return 4;
    case TypeGenrePeriode::SemaineA: return 3;
    case TypeGenrePeriode::SemaineB: return 2;
    case TypeGenrePeriode::SemaineQ: break;
    }
    return 1;
}

bool TVCours::EstCoursDeQuinzaineSemaineA() const {
    return EstCoursDeQuinzaine() && FChoixSemaine == TypeChoixSemaine{S1};
}

// The period test matters: a weekly course may hold the same choice {S1, S2}, as the constructor
// shows.
bool TVCours::EstCoursDeQuinzaineSemaineAOuB() const {
    return EstCoursDeQuinzaine() && FChoixSemaine == TypeChoixSemaine{S1, S2};
}

// AElementDe must be a TVCours, since the cast is unchecked. The second charge only breaks ties. A
// course of duration 4 and weight 1 against one of duration 2 and weight 3 compares 4 with 6 under
// eTriCoursPoids, but 4 with 2 without it.
int32_t TVCours::Compare(TVListe *, TVElementDe *AElementDe, TypeVTris ATypeTris, void *) {
    const auto *autre = static_cast<const TVCours *>(AElementDe);
    int32_t r =
        TVListe::CompareCardinaux(RangFrequence(Frequence()), RangFrequence(autre->Frequence()));
    if (r != 0) return r;
    const bool poids = ATypeTris.Contient(eTriCoursPoids);
    r = TVListe::CompareCardinaux(Charge(poids), autre->Charge(poids));
    if (r != 0) return r;
    return TVListe::CompareCardinaux(Charge(!poids), autre->Charge(!poids));
}

TVCoursAvecProfsEquipe::TVCoursAvecProfsEquipe(TVRessource *ARessource, const TypeCours &ACours,
                                               const TypeRelationCoursRessource &ARelation)
    : TVCours(ARessource, ACours, ARelation) {
    // Done in the body because the number, domain and clique passed here are set by the base
    // constructor.
    ARessource->AjouterEquipePedagogiqueDuCoursNumero(FNumeroXi, FTabNumeroProfs, FDomaineRelation,
                                                      FNumeroXiClique);
}

bool TVCoursAvecProfsEquipe::GetNextProfesseur(int32_t &AIndProf, uint32_t &ANumeroXiProf) const {
    return GetNext(FTabNumeroProfs, AIndProf, ANumeroXiProf);
}

TVCoursAvecClassesService::TVCoursAvecClassesService(TVRessource *ARessource,
                                                     const TypeCours &ACours,
                                                     const TypeRelationCoursRessource &ARelation)
    : TVCours(ARessource, ACours, ARelation) {
    ARessource->AjouterServiceDuCoursNumero(FNumeroXi, FTabNumeroClasses, FDomaineRelation);
}

bool TVCoursAvecClassesService::GetNextClasse(int32_t &AIndClasse,
                                              uint32_t &ANumeroXiClasse) const {
    return GetNext(FTabNumeroClasses, AIndClasse, ANumeroXiClasse);
}

TVCoursMatiere::TVCoursMatiere(TVRessource *ARessource, const TypeCours &ACours,
                               const TypeRelationCoursRessource &ARelation,
                               const TypeEnsembleCardinal &ATabNumeroMatieres,
                               const TypeEnsembleCardinal &ATabNumeroProfs)
    : TVCours(ARessource, ACours, ARelation), FTabNumeroProfs(ATabNumeroProfs),
      FTabNumeroMatieres(ATabNumeroMatieres) {
    TBaseViVur &base = ARessource->Verificateur()->Base();
    // Without a father the number stays 0, which keeps the course out of every group, and the
    // father's duration stays SansLimite.
    if (ACours.Parente == CoursFils) {
        FNumeroXiPere = ACours.NumeroCoursPere;
        if (FNumeroXiPere != 0) FDureePere = base.XiCours->GetDuree(FNumeroXiPere);
    }
    // A two-days rule of the session on one of the course's subjects.
    TVerificateur &v = *ARessource->Verificateur();
    // The walk stops at the first match; either of the rule's two subjects is enough.
    int32_t i = -1;
    TVElementDe *e = nullptr;
    while (!FbAvecContrainteDeuxJours && v.GetNextElement(eTypeEltContrainte, i, e)) {
        const auto *c = static_cast<const TVContrainteMatiere *>(e);
        FbAvecContrainteDeuxJours =
            c->EstContrainteDeuxJours() && (FTabNumeroMatieres.Contains(c->FNumeroXiMatiere[0]) ||
                                            FTabNumeroMatieres.Contains(c->FNumeroXiMatiere[1]));
    }
    // With several teachers and several subjects, the two flat lists no longer tell who teaches
    // what. If teacher 5 teaches subject 8 and teacher 6 subject 9, the lists alone would accept
    // the couple 5 and 9; the maps refuse it. A subject number of 0 is stored like the others, so
    // readers have to discard it.
    if (FTabNumeroProfs.Count() >= 2 && FTabNumeroMatieres.Count() >= 2) {
        FAvecCartes = true;
        const TRequetesCoursDeRessource &requetes = *base.RequetesCoursDeRessource;
        for (int32_t p = 0; p < FTabNumeroProfs.Count(); ++p) {
            const uint32_t prof = FTabNumeroProfs.GetVal(p);
            const uint32_t matiere = requetes.MatiereDuProfesseurDansCours(prof, FNumeroXi);
            FAssocProfMatieres[prof].Add(matiere);
            FAssocMatiereProfs[matiere].Add(prof);
        }
    }
}

// Looks up with find so that an unknown key adds no entry, and returns a copy the caller may alter
// without touching the map.
TypeEnsembleCardinal
TVCoursMatiere::Associes(const std::map<uint32_t, TypeEnsembleCardinal> &AAssoc, uint32_t ACle) {
    const auto it = AAssoc.find(ACle);
    return it == AAssoc.end() ? TypeEnsembleCardinal() : it->second;
}

// The flat lists reject first, being cheaper; the maps then check that one of the given teachers
// really takes this subject. With the maps 5 to 8 and 6 to 9, subject 9 with teacher 5 passes the
// lists and fails here. An empty teacher set that gets past the first test adds no condition.
bool TVCoursMatiere::EstCoursDeMatieres(uint32_t ANumeroXi,
                                        const TypeEnsembleCardinal &ATabNumeroProfsCur) const {
    if (!EstCoursDeProfesseurs(ATabNumeroProfsCur) || !EstCoursDeMatieres(ANumeroXi)) return false;
    if (!FAvecCartes || ATabNumeroProfsCur.Count() == 0) return true;
    TypeEnsembleCardinal profs = Associes(FAssocMatiereProfs, ANumeroXi);
    // Zero means no teacher, so it must not count as one in common.
    profs.Remove(0u);
    return profs.Intersects(ATabNumeroProfsCur);
}

// When the maps exist, only the first teacher and the first subject are looked up, so each set
// should carry a single value.
bool TVCoursMatiere::EstCoursDunCoupleProfesseurMatiere(
    const TypeEnsembleCardinal &ATabNumeroProfsCur,
    const TypeEnsembleCardinal &ATabNumeroMatieresCur) const {
    if (!EstCoursDeProfesseurs(ATabNumeroProfsCur) || !EstCoursDeMatieres(ATabNumeroMatieresCur))
        return false;
    if (!FAvecCartes || ATabNumeroProfsCur.Count() == 0 || ATabNumeroMatieresCur.Count() == 0)
        return true;
    return Associes(FAssocProfMatieres, ATabNumeroProfsCur.GetVal(0))
        .Contains(ATabNumeroMatieresCur.GetVal(0));
}

void TVCoursMatiere::AjouteAuxProfesseurs(TypeEnsembleCardinal &ATabNumeroProfsCur,
                                          const TypeEnsembleCardinal &ATabNumeroMatieresCur) const {
    // Without maps, or with no subject to filter on, the whole teacher list is added. The caller's
    // set is extended, not cleared, so results can be gathered over several courses.
    if (!FAvecCartes || ATabNumeroMatieresCur.Count() == 0) {
        ATabNumeroProfsCur.Add(FTabNumeroProfs);
        return;
    }
    for (int32_t i = 0; i < ATabNumeroMatieresCur.Count(); ++i)
        for (const uint32_t p :
             Associes(FAssocMatiereProfs, ATabNumeroMatieresCur.GetVal(i)).Items())
            if (p != 0) ATabNumeroProfsCur.Add(p);
}

// Mirror of AjouteAuxProfesseurs: the subjects are added whole when there are no maps or no
// teacher to filter on.
void TVCoursMatiere::AjouteAuxMatieres(TypeEnsembleCardinal &ATabNumeroMatieresCur,
                                       const TypeEnsembleCardinal &ATabNumeroProfsCur) const {
    if (!FAvecCartes || ATabNumeroProfsCur.Count() == 0) {
        ATabNumeroMatieresCur.Add(FTabNumeroMatieres);
        return;
    }
    for (int32_t i = 0; i < ATabNumeroProfsCur.Count(); ++i)
        for (const uint32_t m : Associes(FAssocProfMatieres, ATabNumeroProfsCur.GetVal(i)).Items())
            if (m != 0) ATabNumeroMatieresCur.Add(m);
}

// The cast is checked because a subject course's resource need not be a TVClasseMatiere. The group
// itself is held by the class; a course without a father gets null.
TVListeCoursMatiereMemePere *TVCoursMatiere::Fratrie(bool AbAvecListePoids) {
    auto *classe = dynamic_cast<TVClasseMatiere *>(Ressource());
    return classe && FNumeroXiPere != 0 ? classe->Fratrie(FNumeroXiPere, AbAvecListePoids)
                                        : nullptr;
}

bool TVCoursMatiere::GetNextMatiere(int32_t &AInd, uint32_t &ANumeroXi) const {
    return GetNext(FTabNumeroMatieres, AInd, ANumeroXi);
}

bool TVCoursMatiere::GetNextProfesseur(int32_t &AInd, uint32_t &ANumeroXi) const {
    return GetNext(FTabNumeroProfs, AInd, ANumeroXi);
}

// The hour limit is taken from the constraint for the two maximum-hours kinds alone; for the
// others its MaxHeures is ignored in favour of SansLimite.
TVContrainteMatiere::TVContrainteMatiere(TVerificateur *AVerificateur, uint32_t ANumeroXi,
                                         const TypeContrainteMatiereClasse &AContrainte)
    : TVElementDeVerificateurXi(AVerificateur, eTypeEltContrainte, ANumeroXi),
      FNumeroXiMatiere{AContrainte.NumeroMatiere1, AContrainte.NumeroMatiere2},
      FIncompatibilite(AContrainte.Incompatibilite),
      FMaxHeures(AContrainte.Incompatibilite == MaxHDemiJournee ||
                         AContrainte.Incompatibilite == MaxHJournee
                     ? AContrainte.MaxHeures
                     : SansLimite) {}

// The new group hands itself to the map, which owns it from then on. It must therefore be created
// with new and not deleted by its creator, and a group already filed under the same father would
// be destroyed.
TVListeCoursMatiereMemePere::TVListeCoursMatiereMemePere(
    TypeAssocNumeroPereListeCoursFils &AAssocNumeroPereListeCoursFils, uint32_t ANumeroXiPere,
    uint32_t ADureePere)
    : FDureePere(ADureePere) {
    AAssocNumeroPereListeCoursFils[ANumeroXiPere].reset(this);
}

// The base list takes each child once, so its Count is the number of children, while the frequency
// lists overlap. One weekly, one week A and one SemaineQ child give 1 in AB, 2 in A, 1 in B and 1
// in Q. A list is created at its first child, so a frequency without one stays null.
void TVListeCoursMatiereMemePere::Add(TVCoursMatiere *ATCoursMatiere) {
    TVListe::Add(ATCoursMatiere);
    auto ajouter = [&](TypeGenrePeriode f) {
        std::unique_ptr<TVListe> &l = FTabListeCoursAPlacerFrequence[size_t(f)];
        if (!l) l = std::make_unique<TVListe>();
        l->Add(ATCoursMatiere);
    };
    const TypeGenrePeriode f = ATCoursMatiere->Frequence();
    ajouter(f);
    if (f == TypeGenrePeriode::SemaineAB) {
        ajouter(TypeGenrePeriode::SemaineA);
        ajouter(TypeGenrePeriode::SemaineB);
    }
}

// Starts a new count: the placed lists are emptied or created, while the lists to place are kept.
// The map is held by pointer, not copied, so it must outlive the group's use of it, and later
// changes to it are seen by EstPlace.
void TVListeCoursMatiereMemePere::InitialisationPourPZS(
    const TypeAssocNumeroCoursPlaces *AAssocNumeroCoursPlaces) {
    FAssocNumeroCoursPlaces = AAssocNumeroCoursPlaces;
    for (std::unique_ptr<TVListe> &l : FTabListeCoursPlacesFrequence)
        if (l)
            l->Clear();
        else
            l = std::make_unique<TVListe>();
}

// Before InitialisationPourPZS, or with a null map, no course counts as placed.
bool TVListeCoursMatiereMemePere::EstPlace(const TVCours *ATCours) const {
    return FAssocNumeroCoursPlaces && FAssocNumeroCoursPlaces->contains(ATCours->NumeroXi());
}

// Files as placed either the one course given or, when ATCours is null, the whole to-place list of
// the frequency. Courses already in the zonal unit's map are skipped in both cases, so that they
// don't count twice.
void TVListeCoursMatiereMemePere::CoursAPlacerPlaces(TypeGenrePeriode AFrequence,
                                                     TVCours *ATCours) {
    auto places = [&](TypeGenrePeriode f) -> TVListe & {
        std::unique_ptr<TVListe> &l = FTabListeCoursPlacesFrequence[size_t(f)];
        if (!l) l = std::make_unique<TVListe>();
        return *l;
    };
    if (ATCours) {
        if (!EstPlace(ATCours)) places(AFrequence).Add(ATCours);
        return;
    }
    const TVListe *aPlacer = CoursAPlacer(AFrequence);
    if (!aPlacer) return;
    for (int32_t i = 0; i < aPlacer->Count(); ++i) {
        auto *c = static_cast<TVCours *>(aPlacer->Items(i));
        if (EstPlace(c)) continue;
        // A course free to go in either week joins the week with fewer filed courses, week A on a
        // tie: from two empty lists, three such courses go to A, B, A. Filing the A and B courses
        // first lets the balance take them into account. A single course given with SemaineQ above
        // is not spread and goes to the Q list.
        if (AFrequence == TypeGenrePeriode::SemaineQ) {
            const bool versB = places(TypeGenrePeriode::SemaineA).Count() >
                               places(TypeGenrePeriode::SemaineB).Count();
            places(versB ? TypeGenrePeriode::SemaineB : TypeGenrePeriode::SemaineA).Add(c);
        } else
            places(AFrequence).Add(c);
    }
}

int32_t TVListeCoursMatiereMemePere::NombreCoursAPlacer(TypeGenrePeriode AFrequence) const {
    const TVListe *l = CoursAPlacer(AFrequence);
    return l ? l->Count() : 0;
}

// The cap covers children that run in parallel: three of duration 2 under a father of 4 add up to
// 6 but count as 4. Weighted charges are not capped, as they are no longer durations.
uint32_t TVListeCoursMatiereMemePere::Charge(TypeGenrePeriode AFrequence, bool AbAvecPoids) const {
    uint32_t r = 0;
    if (const TVListe *l = CoursAPlacer(AFrequence))
        for (int32_t i = 0; i < l->Count(); ++i) {
            const auto *c = static_cast<const TVCours *>(l->Items(i));
            if (!EstPlace(c)) r += c->Charge(AbAvecPoids);
        }
    return MinimizeParDureePere(r, AbAvecPoids);
}

// Counts what CoursAPlacerPlaces filed, not the zonal unit's map. The cap applies to this sum
// alone, so adding it to Charge can exceed the father's duration.
uint32_t TVListeCoursMatiereMemePere::ChargePlaces(TypeGenrePeriode AFrequence,
                                                   bool AbAvecPoids) const {
    uint32_t r = 0;
    if (const TVListe *l = CoursPlaces(AFrequence))
        for (int32_t i = 0; i < l->Count(); ++i)
            r += static_cast<const TVCours *>(l->Items(i))->Charge(AbAvecPoids);
    return MinimizeParDureePere(r, AbAvecPoids);
}

// Looks at the to-place lists as filled by Add, without deducting courses since placed. Weekly
// children already appear under A and B; SemaineQ ones have to be asked for, as they may fall in
// either week.
bool TVListeCoursMatiereMemePere::CoursAPlacerSemaine(TypeGenrePeriode AFrequence,
                                                      bool AbAvecQ) const {
    if (NombreCoursAPlacer(AFrequence) > 0) return true;
    return AbAvecQ && AFrequence != TypeGenrePeriode::SemaineQ &&
           NombreCoursAPlacer(TypeGenrePeriode::SemaineQ) > 0;
}

// Weeks A and B are swapped to look at the opposite week. AB and Q have no opposite, so they are
// tested as they are.
bool TVListeCoursMatiereMemePere::CoursAPlacerAussiAutreSemaine(TypeGenrePeriode AFrequence,
                                                                bool AbAvecQ) const {
    switch (AFrequence) {
    case TypeGenrePeriode::SemaineA:
        return CoursAPlacerSemaine(TypeGenrePeriode::SemaineB, AbAvecQ);
    case TypeGenrePeriode::SemaineB:
        return CoursAPlacerSemaine(TypeGenrePeriode::SemaineA, AbAvecQ);
    case TypeGenrePeriode::SemaineAB:
    case TypeGenrePeriode::SemaineQ: break;
    }
    return CoursAPlacerSemaine(AFrequence, AbAvecQ);
}

// Rebuilds both maps from scratch, list k into map k; a null list leaves its map empty. Courses
// that aren't subject courses or have no father are passed over. Children of fathers 10, 10 and 12
// leave one group, for father 10.
void TVListeCoursMatiereMemePere::RemplirMapDesCoursFils(
    std::array<TypeAssocNumeroPereListeCoursFils, 2> &ATabAssoc,
    const std::array<TVListe *, 2> &ATabListeCoursAPlacer) {
    for (size_t k = 0; k < 2; ++k) {
        TypeAssocNumeroPereListeCoursFils &assoc = ATabAssoc[k];
        assoc.clear();
        const TVListe *liste = ATabListeCoursAPlacer[k];
        if (!liste) continue;
        for (int32_t i = 0; i < liste->Count(); ++i) {
            auto *c = dynamic_cast<TVCoursMatiere *>(liste->Items(i));
            if (!c || c->FNumeroXiPere == 0) continue;
            // The search must come before the creation, because constructing a second group for
            // the same father would destroy the first. The group files itself in the map, so the
            // pointer from new needs no other owner.
            auto it = assoc.find(c->FNumeroXiPere);
            TVListeCoursMatiereMemePere *groupe =
                it != assoc.end()
                    ? it->second.get()
                    : new TVListeCoursMatiereMemePere(assoc, c->FNumeroXiPere, c->FDureePere);
            groupe->Add(c);
        }
        // Done once the list is fully read, as a group's size isn't known earlier. Erasing an
        // entry deletes the group but not its course.
        std::erase_if(assoc, [](const auto &AEntree) { return AEntree.second->Count() < 2; });
    }
}
