/*
 * Works out which cycles and which places, counted from the start of a course, the course takes up
 * for one resource, and how many of its resources each place needs. The constructor narrows the
 * domain, then RemplirCours follows the relations of the course, or of each child when it is a
 * parent. RemplirPourRessource turns a relation into a range of offsets, and Ajouter records it in
 * FTable and in the totals per cycle. The Avant resource filters what enters the mask, while the
 * Apres resource filters the counts of needs; number 0 lifts either filter.
 */
#include "calc/noyau/MasqueCours.h"

#include "calc/noyau/CachePoidsCours.h"
#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/RelationSalles.h"
#include "school/cours/Cours.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/requetes/RequetesPartiesLiees.h"
#include "school/requetes/RequetesRessource.h"

#include <algorithm>
#include <bit>

namespace {

// Visits the set bits from lowest to highest, since v &= v - 1 clears the lowest one. Bit n gives
// index n - 1: bits 1 and 3 give indices 0 and 2. Bit 0 must be outside MasqueCycles, as its index
// would wrap around.
template <class F> void PourChaqueIndice(TypeDomaine ADomaine, F AFaire) {
    for (uint64_t v = ADomaine.Valeur & TypeDomaine::MasqueCycles; v; v &= v - 1)
        AFaire(size_t(std::countr_zero(v)) - 1);
}

// Groups, classes and parts share a family because they can stand for the same pupils. On false,
// AFamille is left unset and must not be read.
bool Famille(TypeGenreRessource AGenre, int &AFamille) {
    switch (AGenre) {
    case TypeGenreRessource::Professeur: AFamille = 0; return true;
    case TypeGenreRessource::Groupe:
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::PartieDivision: AFamille = 1; return true;
    case TypeGenreRessource::Salle: AFamille = 2; return true;
    case TypeGenreRessource::Personnel: AFamille = 3; return true;
    case TypeGenreRessource::Materiel: AFamille = 4; return true;
    default: return false;
    }
}

TCachePoidsCours &CacheDeBase(TBaseViVur &ABase) {
    if (auto *c = ABase.Get<TCachePoidsCours>(true)) return *c;
    return *TCachePoidsCours::Creer(ABase);
}

} // namespace

TMasqueCours::TMasqueCours(TBaseViVur &ABase, const TypeDateEffet &ADateEffet,
                           uint32_t ANumeroCours, uint32_t ANoRessourceAvant,
                           uint32_t ANoRessourceApres, TypeGenreRessource AGenreAvant,
                           TypeGenreRessource AGenreApres, bool AUnePlace, TypeDomaine ADomaine)
    : FBase(ABase), FDateEffet(ADateEffet), FNumeroCours(ANumeroCours),
      FNoRessourceAvant(ANoRessourceAvant), FNoRessourceApres(ANoRessourceApres),
      FGenreRessourceAvant(AGenreAvant), FGenreRessourceApres(AGenreApres),
      FCachePoids(&CacheDeBase(ABase)) {
    const TypeCours &cours = FBase.XiCours->GetExistant(ANumeroCours);
    // With AUnePlace the table has a single row, so a child that starts at offset 1 or later is
    // dropped by RemplirPourRessource.
    FDuree = AUnePlace ? 1 : std::max<uint32_t>(cours.Duree, 1);
    FTable.resize(FDuree);
    // The start is set one past the last offset so that the first minimum taken in Ajouter wins:
    // with 4 places, min(4, 1) gives 1. A cycle that is never filled keeps FDuree as its start.
    PourChaqueIndice(ADomaine, [&](size_t i) { FPlacesDebut[i] = FDuree; });
    TypeDomainesFrequences frequences;
    FBase.ParametresAnnee->GetDomainesFrequences(frequences);
    std::copy(frequences.begin(), frequences.end(), FFrequences);

    const TypeDomaine potentiel = cours.DomainePotentiel * ADomaine;
    if (FNoRessourceAvant) {
        FDomaine = FBase.XiRelationCoursRessource->DomaineDeRessourceDansCours(
            FGenreRessourceAvant, FNoRessourceAvant, ANumeroCours, potentiel);
        // A parent course may carry the whole class where its children carry the parts. When the
        // part is not found on it, the class of that part is looked up instead.
        if (FDomaine.EstVide() && cours.Parente == CoursPere &&
            FGenreRessourceAvant == TypeGenreRessource::PartieDivision)
            FDomaine = FBase.XiRelationCoursRessource->DomaineDeRessourceDansCours(
                TypeGenreRessource::Classe,
                FBase.XiPartieDeClasse->GetNumeroClasse(FNoRessourceAvant), ANumeroCours,
                potentiel);
    } else {
        FDomaine = potentiel;
    }
    if (FDomaine.EstVide()) return;
    if (cours.Parente == CoursPere) {
        FCoursPere = true;
        FCoursPereEnHebdo = cours.Periode == TypeGenrePeriode::SemaineAB;
        for (uint32_t fils : FBase.XiCours->CoursFilsDe(ANumeroCours))
            RemplirCours(fils, FBase.XiCours->GetExistant(fils));
    } else {
        FCoursPere = false;
        // A child evaluated by itself notes its parent's period, but RemplirCours does not cut it
        // by week, because that cut also requires FCoursPere.
        if (cours.Parente == CoursFils)
            if (const TypeCours *pere = FBase.XiCours->Get(cours.NumeroCoursPere))
                FCoursPereEnHebdo = pere->Periode == TypeGenrePeriode::SemaineAB;
        RemplirCours(ANumeroCours, cours);
    }
}

// The frequency table is indexed 0 for both weeks, 1 for week A and 2 for week B. Any other period
// gives an empty domain, so such a child of a weekly parent adds nothing to the mask.
TypeDomaine TMasqueCours::DomaineDuGenrePeriode(const TypeCours &ACours) const {
    switch (ACours.Periode) {
    case TypeGenrePeriode::SemaineA: return FFrequences[1];
    case TypeGenrePeriode::SemaineB: return FFrequences[2];
    case TypeGenrePeriode::SemaineAB: return FFrequences[0];
    default: return TypeDomaine();
    }
}

// Adds to what the mask already holds, without a reset. FCoursPere keeps its value from the
// constructor, so a child added to its parent's mask lands at its own Place, and any other course
// at offset 0.
void TMasqueCours::RemplirMasqueCours(uint32_t ACours) {
    RemplirCours(ACours, FBase.XiCours->GetExistant(ACours));
}

void TMasqueCours::RemplirCours(uint32_t ACours, const TypeCours &k) {
    const TypeDomaine potentiel = k.DomainePotentiel * FDomaine;
    TypeDomaine e;
    if (FNoRessourceAvant) {
        const TXiRelationCoursRessource &relations = *FBase.XiRelationCoursRessource;
        e = relations.DomaineDeRessourceDansCours(FGenreRessourceAvant, FNoRessourceAvant, ACours,
                                                  potentiel);
        // The reverse of the constructor's fallback: a child may be tied to parts only, so a class
        // takes the union of the domains of its parts.
        if (e.EstVide() && k.Parente == CoursFils &&
            FGenreRessourceAvant == TypeGenreRessource::Classe)
            for (uint32_t partie : FBase.XiPartieDeClasse->PartiesDeLaClasse(FNoRessourceAvant))
                e.AjouterDomaine(relations.DomaineDeRessourceDansCours(
                    TypeGenreRessource::PartieDivision, partie, ACours, potentiel));
    } else {
        e = potentiel;
    }
    // Under a parent that runs in both weeks, a child counts only in the cycles of its own period;
    // otherwise a week A child would also fill week B.
    if (k.Parente == CoursFils && FCoursPereEnHebdo && FCoursPere)
        e.Intersecter(DomaineDuGenrePeriode(k));
    if (e.EstVide()) return;
    for (uint32_t rel : FBase.XiRelationCoursRessource->RelationsDuCours(ACours)) {
        const TypeRelationCoursRessource *r = FBase.XiRelationCoursRessource->Get(rel);
        if (!r) continue;
        const TypeDomaine e2 = e * r->DomaineRelation;
        if (!e2.EstVide())
            RemplirPourRessource(r->GenreRessource, r->NumeroRessource, ACours, k, e2);
    }
}

void TMasqueCours::RemplirMasquePourRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                              uint32_t ACours, TypeDomaine ADomaine) {
    RemplirPourRessource(AGenre, ANumero, ACours, FBase.XiCours->GetExistant(ACours), ADomaine);
}

void TMasqueCours::RemplirPourRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                        uint32_t ACours, const TypeCours &k, TypeDomaine ADomaine) {
    const uint32_t o = FCoursPere && k.Parente == CoursFils ? k.Place : 0;
    if (o >= FDuree) return;
    // Last offset covered, cut to the table. With 4 rows, a child at place 2 lasting 3 gives
    // min(5, 4) - 1 = 3, hence offsets 2 and 3. The 64-bit sum cannot wrap.
    const uint32_t l = uint32_t(std::min<uint64_t>(uint64_t(o) + k.Duree, FDuree)) - 1;
    if (l < o) return;
    // Counted before the Avant filter, so a relation that never enters the mask can still raise
    // the needs. Each relation adds one: two teachers on the same place count 2.
    if (!FNoRessourceApres || RelieeARessourceApres(AGenre, ANumero))
        for (uint32_t d = o; d <= l; ++d)
            PourChaqueIndice(ADomaine, [&](size_t i) { ++FTable[d].NombreNecessairesALaPlace[i]; });
    if (FNoRessourceAvant && !LieeARessourceAvant(AGenre, ANumero)) return;
    int32_t w = 0;
    if (AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::PartieDivision)
        w = FCachePoids->GetPoids(AGenre, ANumero, ACours, FNoRessourceApres == 0);
    // The weight is added once per offset, so a range of 2 places with weight w adds 2w to each of
    // its cycles. Resources other than classes and parts add 0.
    for (uint32_t d = o; d <= l; ++d) Ajouter(ADomaine, d, ACours, w);
}

void TMasqueCours::Ajouter(TypeDomaine ADomaine, uint32_t ADecalage, uint32_t ACours,
                           int32_t APoids) {
    // Number 0 marks a free entry in NumeroCoursALaPlace, so it cannot be recorded as a course.
    if (ADomaine.EstVide() || ACours == 0 || ADecalage >= FDuree) return;
    TypeMasqueALaPlace &m = FTable[ADecalage];
    // Must come before the domain is extended, or no cycle would look new. FDureesCycles thus
    // counts distinct offsets: two relations over the same 2 places give 2, not 4, whereas their
    // weights add up.
    PourChaqueIndice(ADomaine - m.DomaineALaPlace, [&](size_t i) { ++FDureesCycles[i]; });
    m.DomaineALaPlace.AjouterDomaine(ADomaine);
    // An entry that holds another course becomes "several"; the same course or none, ACours.
    PourChaqueIndice(ADomaine, [&](size_t i) {
        FPoidsCycles[i] += APoids;
        uint32_t &n = m.NumeroCoursALaPlace[i];
        n = n == 0 || n == ACours ? ACours : CoursMultiples;
        // The bounds can enclose empty offsets: children at places 0 and 3, one place each, give
        // start 0 and end 3 for a duration of 2.
        FPlacesDebut[i] = std::min(FPlacesDebut[i], ADecalage);
        FPlacesFin[i] = std::max(FPlacesFin[i], ADecalage);
    });
}

// Looks at the mask only; the counts of needs may be above zero while this returns true.
bool TMasqueCours::EstVide() const {
    return std::all_of(FTable.begin(), FTable.end(),
                       [](const TypeMasqueALaPlace &m) { return m.DomaineALaPlace.EstVide(); });
}

void TMasqueCours::MasqueCycle(TypeEnsemble256 &AMasque, uint32_t ACycle,
                               uint32_t ADecalage) const {
    AMasque = TypeEnsemble256();
    // ADecalage is the place in the day where the course would start. A place beyond 255 is passed
    // as 256, and the 64-bit sum keeps a large shift from wrapping back to a low place.
    for (uint32_t k = 0; k < FDuree; ++k)
        if (FTable[k].DomaineALaPlace.Contient(ACycle))
            Inclure(AMasque, uint64_t(k) + ADecalage > 255 ? 256 : k + ADecalage);
}

bool TMasqueCours::LieeARessourceAvant(TypeGenreRessource AGenre, uint32_t ANumero) const {
    if (AGenre == FGenreRessourceAvant && ANumero == FNoRessourceAvant) return true;
    return FBase.RequetesRessource->RessourcesSeChevauchent(FDateEffet, FGenreRessourceAvant,
                                                            FNoRessourceAvant, AGenre, ANumero);
}

// Stricter than the Avant test, which accepts any overlap: the family must match, then the link
// depends on the genre of the Apres resource. Teachers, staff and equipment match only by
// identity.
bool TMasqueCours::RelieeARessourceApres(TypeGenreRessource AGenre, uint32_t ANumero) const {
    int fa, f;
    if (!Famille(FGenreRessourceApres, fa) || !Famille(AGenre, f) || fa != f) return false;
    if (AGenre == FGenreRessourceApres && ANumero == FNoRessourceApres) return true;
    const uint32_t na = FNoRessourceApres;
    switch (FGenreRessourceApres) {
    case TypeGenreRessource::Groupe:
        return FBase.XiRelationGroupeComposante->ListeComposantesDuGroupe(na).Contains(
            TypeGenreRessourceEtNumero(AGenre, ANumero));
    case TypeGenreRessource::Classe:
        // A class is reached through its own parts; a group containing it is not counted.
        return AGenre == TypeGenreRessource::PartieDivision &&
               FBase.XiPartieDeClasse->GetNumeroClasse(ANumero) == na;
    case TypeGenreRessource::PartieDivision:
        // A relation on the whole class also takes the part, so it counts for it.
        if (AGenre == TypeGenreRessource::Classe)
            return FBase.XiPartieDeClasse->GetNumeroClasse(na) == ANumero;
        if (AGenre == TypeGenreRessource::PartieDivision)
            return FBase.RequetesPartiesLiees->PartiesLieesDePartie(FDateEffet, ANumero)
                .Contains(na);
        return false;
    case TypeGenreRessource::Salle: {
        // Up the nested room groups; a loop of groups ends the walk.
        uint32_t g = FBase.XiRelationSalles->GetGroupeDeSalle(ANumero);
        for (int32_t pas = 0; g && pas < 64; ++pas) {
            if (g == na) return true;
            g = FBase.XiRelationSalles->GetGroupeDeSalle(g);
        }
        return false;
    }
    default: return false;
    }
}
