/*
 * Sorts father courses into homogeneous ones and those that fail, with the first reason found,
 * then works out which class parts are ghosts. Both results are written into the course and part
 * records, and EstCoursTotalementHomogene reads the first one back. The outermost
 * FixerOptimisationsCoursPeres drives the work in a fixed order: pick the fathers, classify them,
 * then go through the parts, whose state depends on that classification. Each Fixer needs its own
 * Liberer, since a counter holds the period open and a father counts as homogeneous only while it
 * is above zero.
 */
#include "calc/analyse/OptimisationsCoursPeres.h"

#include "calc/analyse/VerificateurNombreDOccurenceRessourceDeCoursPere.h"
#include "calc/noyau/DomainesPourCalcul.h"
#include "calc/traces/TracesCalculateur.h"

#include "school/base/BaseViVur.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Partition.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/options/OptionsDizudo.h"
#include "school/requetes/RequetesCours.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesPartiesLiees.h"

#include <array>
#include <set>
#include <utility>
#include <vector>

using G = TypeGenreRessource;
using P = TypeGenrePeriode;

namespace {

// The trace of the outermost Fixer.
struct TypeTraceFixer {
    int32_t Homogenes = 0;
    int32_t Heterogenes = 0;
    // Grows by a separator and a number for each homogeneous father, so fathers 12 and 15 give ",
    // 12, 15".
    QString Liste;
};
// Reset by the outermost Fixer, filled by AnalyserCoursPere while the trace is active, and written
// out by Fixer once the fathers are done.
TypeTraceFixer GTrace;

bool TraceActive() { return EstTracable(tcEvaluationAppel); }

// The slots are indexed by the enumerator itself, so every period value a course can hold must
// stay below this size.
constexpr size_t NbPeriodes = 4;
using TypePeriodes = std::array<bool, NbPeriodes>;
using TypeRessourcesParGenre = std::array<TypeEnsembleCardinal, NombreGenresRessource>;

// The resources of the course by kind; false when a relation holds other weeks than ADomaine.
bool RessourcesEtSemaines(const TBaseViVur &ABase, uint32_t ACours, TypeDomaine ADomaine,
                          TypeRessourcesParGenre &ARessources) {
    bool memes = true;
    // The callers reuse one array from course to course, so what the previous course left must go
    // first.
    for (TypeEnsembleCardinal &e : ARessources) e.Clear();
    for (const uint32_t n : ABase.XiRelationCoursRessource->RelationsDuCours(ACours)) {
        const TypeRelationCoursRessource &r = ABase.XiRelationCoursRessource->GetExistant(n);
        ARessources[size_t(r.GenreRessource)].Add(r.NumeroRessource);
        // The weeks must be equal, not merely overlap: a relation on part of ADomaine already
        // gives false.
        if (r.DomaineRelation != ADomaine) memes = false;
    }
    return memes;
}

// A course on both weeks fills the A and B slots and never one of its own, so a father on both
// weeks can be covered by one child in A and another in B. That test comes first: an unplaced
// child counts as Q only when it is not on both weeks.
TypePeriodes PeriodesDuCours(const TypeCours &ACours) {
    TypePeriodes r{};
    if (ACours.Periode == P::SemaineAB) {
        r[size_t(P::SemaineA)] = r[size_t(P::SemaineB)] = true;
    } else if (ACours.Parente == CoursFils && (ACours.Etat == EnEchec || ACours.Etat == APoser))
        r[size_t(P::SemaineQ)] = true;
    else
        r[size_t(ACours.Periode)] = true;
    return r;
}

uint32_t SiteDuCours(const TBaseViVur &ABase, uint32_t ACours) {
    bool plusieurs = false;
    return ABase.RequetesCours->SiteDuCours(ACours, DomainePlein, plusieurs);
}

// A class not covered, with the parts S present: is a partition of it wholly there, each of
// its parts linked to enough others?
TypeHeterogeneiteCours TesterPartitions(TBaseViVur &ABase, uint32_t AClasse,
                                        const TypeEnsembleCardinal &AParties,
                                        const TypeDateEffet &ADateEffet) {
    // Counts the parts of the whole class, across its partitions. With 4 parts and a complete
    // partition of 2, the other 2 must be made up by links: each part of the partition needs at
    // least 2 linked parts.
    const int32_t n = ABase.XiPartieDeClasse->NombrePartiesDeLaClasse(AClasse);
    bool trouvee = false;
    for (const uint32_t partition : ABase.XiPartition->PartitionsDeLaClasse(AClasse)) {
        const TCardinalDynArray t = ABase.XiPartieDeClasse->PartiesDeLaPartition(partition);
        // all_of is true on an empty list, so a partition without parts would otherwise pass as
        // wholly present.
        if (t.isEmpty() ||
            !std::all_of(t.begin(), t.end(), [&](uint32_t p) { return AParties.Contains(p); }))
            continue;
        trouvee = true;
        const int32_t autres = n - int32_t(t.size());
        if (autres <= 0) return cHomogene;
        if (std::all_of(t.begin(), t.end(), [&](uint32_t p) {
                return ABase.RequetesPartiesLiees->PartiesLieesDePartie(ADateEffet, p).Count() >=
                       autres;
            }))
            return cHomogene;
    }
    // Tells a complete partition with too few links from the case where no partition is complete.
    return trouvee ? cHeterogeneLiens : cHeterogenePartition;
}

} // namespace

// --- TOptimisationsCoursPeres ---

TOptimisationsCoursPeres::TOptimisationsCoursPeres(TBaseViVur &ABase)
    : TObjetInterfacable(false), FBase(ABase) {}

TOptimisationsCoursPeres &TOptimisationsCoursPeres::DeBase(TBaseViVur &ABase) {
    if (auto *o = ABase.Get<TOptimisationsCoursPeres>(true)) return *o;
    auto *o = new TOptimisationsCoursPeres(ABase);
    o->AfterConstruction();
    ABase.EnregistrerObjet(ClassType(), o, true);
    return *o;
}

bool TOptimisationsCoursPeres::AvecOptimisationCoursPeres() const {
    return OptionsDizudo.evaluateur.optimiser_cousins_peres_homogenes &&
           FCompteurOptimisationsCoursPeres > 0;
}

// The stored classification outlives the period, so it is trusted for a father only while the
// optimisation is on.
bool TOptimisationsCoursPeres::EstCoursTotalementHomogene(uint32_t ANumeroCours) const {
    const TypeCours &c = FBase.XiCours->GetExistant(ANumeroCours);
    if (c.Parente != CoursPere) return true;
    return AvecOptimisationCoursPeres() && ANumeroCours != FPereDontFilsModifie &&
           c.Heterogeneite == cHomogene;
}

// A release too many is ignored, so the counter never goes below zero. The records are not reset
// here.
void TOptimisationsCoursPeres::LibererOptimisationsCoursPeres() {
    if (FCompteurOptimisationsCoursPeres > 0) --FCompteurOptimisationsCoursPeres;
}

void TOptimisationsCoursPeres::FixerOptimisationsCoursPeres(uint32_t ANumeroCours,
                                                            TypeDomaine ADomaine,
                                                            const TypeDateEffet &ADateEffet) {
    // Counted before the option is tested, so that Fixer and Liberer stay paired even when the
    // option is off. A nested call only raises the counter: after Fixer for course 0, a Fixer for
    // course 12 brings it to 2 and its course, weeks and date are not looked at.
    ++FCompteurOptimisationsCoursPeres;
    if (FCompteurOptimisationsCoursPeres != 1 ||
        !OptionsDizudo.evaluateur.optimiser_cousins_peres_homogenes)
        return;
    GTrace = {};
    FPereDontFilsModifie = 0;

    TCardinalDynArray peres;
    if (ANumeroCours != 0) {
        // Several relations can lead to the same father. The set keeps each one once, a child
        // standing for its father and simple courses being dropped.
        std::set<uint32_t> trouves;
        for (const TypeRelationEtDomaine &rd :
             RelationsDesRessourcesDuCours(FBase, TypeDateEffet::MakeAnnuel, ANumeroCours, ADomaine,
                                           TypeEnsembleStatut{EnseignementNormal}, false)) {
            const TypeRelationCoursRessource *r = FBase.XiRelationCoursRessource->Get(rd.Relation);
            const TypeCours *c = r ? FBase.XiCours->Get(r->NumeroCours) : nullptr;
            if (!c || c->Parente == CoursSimple) continue;
            trouves.insert(c->Parente == CoursFils ? c->NumeroCoursPere : r->NumeroCours);
        }
        peres = TCardinalDynArray(trouves.begin(), trouves.end());
        const TypeCours *cours = FBase.XiCours->Get(ANumeroCours);
        // This father is still classified below, but EstCoursTotalementHomogene will refuse it for
        // the whole period, since one of its children is changing.
        if (cours && cours->Parente == CoursFils) FPereDontFilsModifie = cours->NumeroCoursPere;
    } else
        peres = FBase.XiCours->CoursPeres();

    // Must come before the loop over the parts, which reads the classification stored here.
    for (const uint32_t p : peres) AnalyserCoursPere(FBase, p, ADomaine, ADateEffet);

    // The heading for the ghost parts is written now because CalculerFantomitudePartie adds one
    // line per ghost part in the loop that follows.
    if (TraceActive()) {
        TracerLigneFormatee(QStringLiteral("%d pères homogènes sur %d : "), GTrace.Homogenes,
                            GTrace.Homogenes + GTrace.Heterogenes);
        EcrireLigneTrace(GTrace.Liste);
        TracerLigneFormatee(QStringLiteral("Parties fantômes sur %s : "), ADomaine.ToString());
    }
    for (const uint32_t partie : FBase.XiPartieDeClasse->TousLesNumeros())
        CalculerFantomitudePartie(FBase, *this, partie, ADomaine);
}

// --- analysis ---

TypeHeterogeneiteCours AnalyserHeterogeneiteCoursPere(TBaseViVur &ABase, uint32_t ANumeroCours,
                                                      const TypeDateEffet &ADateEffet,
                                                      bool &AHomogeneOccupation) {
    // Cleared first so that each early return below leaves it false; it turns true only once the
    // coverage test has passed.
    AHomogeneOccupation = false;
    const TypeCours pere = ABase.XiCours->GetExistant(ANumeroCours);
    if (ABase.RequetesCoursDeRessource->CoursPereAvecRessourceNonRepartie(ANumeroCours, true,
                                                                          DomainePlein) ||
        CousPereManqueOccurrencesRessource(ABase, ANumeroCours))
        return cHeterogeneMalPrecise;

    const uint32_t l = pere.Duree;
    const TypeDomaine dom = pere.DomainePotentiel;
    const uint32_t site = SiteDuCours(ABase, ANumeroCours);
    // Per kind, week kind and place offset: the resources the children bring there.
    std::array<std::array<std::vector<TypeEnsembleCardinal>, NbPeriodes>, NombreGenresRessource>
        couv;
    for (auto &parGenre : couv)
        for (auto &parPeriode : parGenre) parPeriode.resize(l);
    // Ordered pairs of resource and subject: the pairs of one resource end up side by side, which
    // the subject test at the end relies on.
    std::array<std::set<std::pair<uint32_t, uint32_t>>, NombreGenresRessource> matieres;

    bool sitesDifferents = false;
    TypeRessourcesParGenre ressources;
    for (const uint32_t f : ABase.XiCours->CoursFilsDe(ANumeroCours)) {
        const TypeCours &fils = ABase.XiCours->GetExistant(f);
        // Only noted here, because a difference of site is answered after the coverage test, with
        // the occupation already known to be homogeneous.
        if (SiteDuCours(ABase, f) != site) sitesDifferents = true;
        if (fils.DomainePotentiel != dom) return cHeterogeneDomaine;
        if (!RessourcesEtSemaines(ABase, f, dom, ressources)) return cHeterogeneDomaine;
        const TypePeriodes periodes = PeriodesDuCours(fils);
        for (size_t g = 0; g < ressources.size(); ++g) {
            if (G(g) == G::Groupe || ressources[g].IsEmpty()) continue;
            for (const uint32_t r : ressources[g]) matieres[g].emplace(r, fils.NumeroMatiere);
            // A child's place is used as an offset inside the father. With a father of length 4, a
            // child at place 2 of length 2 fills offsets 2 and 3; what goes past the father's end
            // is ignored.
            for (uint32_t x = fils.Place; x < fils.Place + fils.Duree && x < l; ++x)
                for (size_t k = 0; k < NbPeriodes; ++k)
                    if (periodes[k]) couv[g][k][x].Add(ressources[g]);
        }
    }
    if (!RessourcesEtSemaines(ABase, ANumeroCours, dom, ressources)) return cHeterogeneDomaine;

    const TypePeriodes periodesPere = PeriodesDuCours(pere);
    for (size_t g = 0; g < ressources.size(); ++g) {
        if (G(g) == G::Groupe) continue;
        for (size_t k = 0; k < NbPeriodes; ++k) {
            // Only the father's own periods need covering: a father in week A asks nothing of its
            // children in week B.
            if (!periodesPere[k]) continue;
            for (uint32_t x = 0; x < l; ++x)
                for (const uint32_t r : ressources[g]) {
                    if (couv[g][k][x].Contains(r)) continue;
                    // A class no child brings directly can still be covered through its parts
                    // present at the same offset. Other kinds have no such second chance.
                    const TypeEnsembleCardinal &parties = couv[size_t(G::PartieDivision)][k][x];
                    if (G(g) != G::Classe || parties.IsEmpty()) return cHeterogeneOccup;
                    const TypeHeterogeneiteCours h =
                        TesterPartitions(ABase, r, parties, ADateEffet);
                    if (h != cHomogene) return h;
                }
        }
    }
    AHomogeneOccupation = true;
    if (sitesDifferents) return cHeterogeneSite;
    for (size_t g = 0; g < matieres.size(); ++g) {
        if (G(g) == G::Groupe) continue;
        // Identical pairs have already merged in the set, so the same resource twice in a row
        // means two subjects: (7,3) then (7,5) fails, while (7,3) then (8,5) passes.
        uint32_t precedente = 0;
        for (const auto &[r, m] : matieres[g]) {
            if (r != 0 && r == precedente) return cHeterogeneMatiere;
            precedente = r;
        }
    }
    return cHomogene;
}

void AnalyserCoursPere(TBaseViVur &ABase, uint32_t ANumeroCours, TypeDomaine ADomaine,
                       const TypeDateEffet &ADateEffet) {
    // Works on a copy, which Modifier then writes back to the table.
    TypeCours c = ABase.XiCours->GetExistant(ANumeroCours);
    if (c.StatutCours != EnseignementNormal || c.Parente != CoursPere ||
        (c.DomainePotentiel * ADomaine).EstVide())
        return;
    bool occupation = false;
    c.Heterogeneite = AnalyserHeterogeneiteCoursPere(ABase, ANumeroCours, ADateEffet, occupation);
    c.HomogeneOccupation = occupation;
    ABase.XiCours->Modifier(ANumeroCours, c);
    if (!TraceActive()) return;
    if (c.Heterogeneite == cHomogene) {
        ++GTrace.Homogenes;
        GTrace.Liste = Format(QStringLiteral("%s, %u"), GTrace.Liste, ANumeroCours);
    } else
        ++GTrace.Heterogenes;
}

void CalculerFantomitudePartie(TBaseViVur &ABase, const TOptimisationsCoursPeres &AOptimisations,
                               uint32_t ANumeroPartie, TypeDomaine ADomaine) {
    TXiPartieDeClasse &parties = *ABase.XiPartieDeClasse;
    // The default part is never classified and keeps the state it has.
    if (ANumeroPartie == parties.NumeroPartieParDefaut()) return;
    TypePartieDeClasse partie;
    if (!parties.Lire(ANumeroPartie, partie)) return;
    const auto ecrire = [&](TypeFantomitudePartie AFantomitude) {
        partie.Fantomitude = AFantomitude;
        parties.Modifier(ANumeroPartie, partie);
    };

    // A child is replaced by its father, so a father reached through several children is tested
    // once.
    std::set<uint32_t> cours;
    for (const uint32_t c : ABase.XiRelationCoursRessource->CoursDeRessource(
             G::PartieDivision, ANumeroPartie, TypeEnsembleStatut::Plein(), ADomaine,
             TypeParentesCours{}, false)) {
        const uint32_t pere = ABase.XiCours->GetNumeroCoursPere(c);
        cours.insert(pere ? pere : c);
    }
    const TypeEnsembleCardinal liees =
        ABase.RequetesPartiesLiees->PartiesLieesDePartie(TypeDateEffet::MakeAnnuel, ANumeroPartie);
    // Parts linked to this one are left out: the test below does not require them in the course.
    TCardinalDynArray soeurs;
    for (const uint32_t s : parties.PartiesDeLaClasse(partie.NumeroClasse))
        if (!liees.Contains(s)) soeurs.append(s);

    bool echec = false;
    for (const uint32_t c : cours) {
        const bool pere = ABase.XiCours->EstCoursPere(c);
        // One father that is not homogeneous is enough to settle the answer, and the one whose
        // child is being changed counts as such.
        if (pere && !AOptimisations.EstCoursTotalementHomogene(c)) {
            echec = true;
            break;
        }
        if (pere && !ABase.XiRelationCoursRessource
                         ->DomaineDeRessourceDansCours(G::Classe, partie.NumeroClasse, c, ADomaine)
                         .EstVide())
            ecrire(fPartieFantomeSubstituableClasse);
        // Simple courses go through this test too: each unlinked sister must be found in the
        // course.
        for (const uint32_t s : soeurs)
            if (!ABase.RequetesCoursDeRessource->EstRessourceDuCoursEtendu(
                    TypeDateEffet::MakeAnnuel, G::PartieDivision, s, c, ADomaine, false, false,
                    true)) {
                echec = true;
                break;
            }
        if (echec) break;
    }
    // A part found in no course on these weeks never fails a test and so ends up a ghost.
    ecrire(echec ? fPartieNonFantome : fPartieFantomeCarToutesSoeursEnsembles);
    if (!echec && TraceActive()) EcrireLigneTrace(QStringLiteral("   * ") + partie.Nom);
}
