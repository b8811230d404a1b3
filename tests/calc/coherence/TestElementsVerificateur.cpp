/*
 * Checks the pools that own the verifier's elements, the lists that sort them, and the sort
 * parameters that cache an order of zones. CreerElement puts an element in the pool its container
 * returns for the type, and the element keeps its creation index; lists then refer to pooled
 * elements and sort them through their virtual Compare. The test zones count the calls to Compare
 * in a shared counter, which is how a cached order is told from a fresh sort. That counter must
 * outlive the zones that point to it.
 */
#include "calc/coherence/ElementsVerificateur.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A zone that counts the comparisons made on it: a cached order sorts nothing.
struct TZoneEssai : TVElementDeZones {
    TZoneEssai(TVConteneur *AZones, uint32_t AIndice, uint32_t AValeur, int32_t *AComparaisons)
        : TVElementDeZones(AZones, eTypeEltZone), Indice(AIndice), Valeur(AValeur),
          Comparaisons(AComparaisons) {}
    uint32_t GetIndiceTabZones() const override { return Indice; }
    // Assumes that the other element is a TZoneEssai too: the cast is unchecked, so a list sorted
    // through this method must not mix in other kinds of zones.
    int32_t Compare(TVListe *, TVElementDe *AElementDe, TypeVTris ATypeTris, void *) override {
        ++*Comparaisons;
        const uint32_t autre = static_cast<TZoneEssai *>(AElementDe)->Valeur;
        // CompareCardinaux gives -1 when its first argument is the larger, so the larger value
        // sorts first. Values 2, 9, 5 on zones 0, 1, 2 give the order 1, 2, 0, and the negated
        // result gives 0, 2, 1.
        const int32_t r = TVListe::CompareCardinaux(Valeur, autre);
        // Ascending when the criteria ask for the resource unavailabilities, so that a
        // different index gives a different order.
        return ATypeTris.Contient(eTriAvecIndispo) ? -r : r;
    }
    uint32_t Indice, Valeur;
    int32_t *Comparaisons;
};

struct TZonesEssai : TVConteneur {
    // A type without a pool yields null; the tests use eTypeEltCours for that case.
    TVPool *GetPool(TypeTypeElement ATypeElement) override {
        switch (ATypeElement) {
        case eTypeEltZone: return &Zones;
        case eTypeEltParamTri: return &Params;
        default: return nullptr;
        }
    }
    TVPool Zones, Params;
};

} // namespace

TEST(ElementsVerificateur, CurseursDeReserve) {
    TZonesEssai z;
    int32_t n = 0;
    auto *a = CreerElement<TZoneEssai>(&z, 0u, 0u, &n);
    CreerElement<TZoneEssai>(&z, 1u, 0u, &n);
    auto *c = CreerElement<TZoneEssai>(&z, 2u, 0u, &n);
    EXPECT_EQ(a->IndexCreation(), 0);
    EXPECT_EQ(c->IndexCreation(), 2);
    // The later entries do not move up, so c stays at 2 and the walk below goes from 0 straight to
    // 2.
    z.Zones.Extraire(1); // leaves a nil entry

    // The cursor must start at -1, the position before the first entry; the walk puts it back
    // there when it ends.
    int32_t i = -1;
    TVElementDe *e = nullptr;
    std::vector<int32_t> vus;
    while (z.GetNextElement(eTypeEltZone, i, e)) vus.push_back(i);
    EXPECT_EQ(vus, (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(i, -1);
    EXPECT_EQ(e, nullptr);
    // An exhausted walk starts again from the first entry.
    EXPECT_TRUE(z.GetNextElement(eTypeEltZone, i, e));
    EXPECT_EQ(e, a);

    // Starts that find nothing: a position below -1, the last entry, and a type without a pool.
    // Each one also resets the cursor to -1.
    const struct {
        TypeTypeElement type;
        int32_t depart;
        bool trouve;
    } cas[] = {{eTypeEltZone, -2, false}, {eTypeEltZone, 2, false}, {eTypeEltCours, -1, false}};
    for (const auto &k : cas) {
        int32_t j = k.depart;
        EXPECT_EQ(z.GetNextElement(k.type, j, e), k.trouve) << k.depart;
        EXPECT_EQ(j, -1);
    }

    // Here -1 means the last entry, unlike in GetNextElement, where it means "before the first".
    EXPECT_EQ(z.GetElement(eTypeEltZone, -1), c);
    EXPECT_EQ(z.GetElement(eTypeEltZone, 0), a);
    EXPECT_EQ(z.GetElement(eTypeEltZone, 7), nullptr);
    EXPECT_EQ(z.GetElement(eTypeEltParamTri, -1), nullptr); // empty pool
    EXPECT_EQ(z.GetElement(eTypeEltCours, 0), nullptr);     // no pool
    z.ViderPool(eTypeEltZone);
    EXPECT_EQ(z.GetElement(eTypeEltZone, -1), nullptr);
}

TEST(ElementsVerificateur, ElementSansReserve) {
    int32_t n = 0;
    TZoneEssai libre(nullptr, 0, 0, &n);
    EXPECT_EQ(libre.IndexCreation(), -1);
    TZonesEssai z;
    std::unique_ptr<TVElementDe> e = std::make_unique<TZoneEssai>(&z, 0u, 0u, &n);
    // The pointer is passed by reference and is moved from only if a pool takes the element, so a
    // refused element is not lost.
    EXPECT_EQ(z.AjouterElement(eTypeEltCours, e), -1);
    EXPECT_NE(e, nullptr); // still the caller's
    // CreerElement has no index to return for a refusal, so a missing pool becomes an exception.
    EXPECT_THROW(CreerElement<TVElementDeZones>(&z, eTypeEltCours), std::logic_error);
    bool avec = true;
    uint32_t valeur = 7;
    // The qualified name calls the base version whatever the dynamic type: it reports no limit
    // through avec and leaves valeur as it was.
    EXPECT_TRUE(libre.TVElementDe::LireLimite(DiagOccupe, DiagAucun, avec, valeur));
    EXPECT_FALSE(avec);
    EXPECT_EQ(valeur, 7u);
}

TEST(ElementsVerificateur, TriDesListes) {
    TZonesEssai z;
    int32_t n = 0;
    std::vector<TVElementDe *> e;
    // Plain TVElementDeZones and not TZoneEssai, so that the default comparison decides the order.
    for (uint32_t k = 0; k < 3; ++k) e.push_back(CreerElement<TVElementDeZones>(&z, eTypeEltZone));
    TVListe l(&z.Zones);
    l.Add(nullptr);
    l.Add(nullptr);
    l.Trier({eTriDecroissant}, nullptr);
    // Latest created first, nil entries last.
    ASSERT_EQ(l.Count(), 5);
    EXPECT_EQ(l.Items(0), e[2]);
    EXPECT_EQ(l.Items(1), e[1]);
    EXPECT_EQ(l.Items(2), e[0]);
    EXPECT_EQ(l.Items(3), nullptr);
    EXPECT_EQ(l.Items(4), nullptr);
    (void)n;

    const struct {
        uint32_t a, b;
        int32_t cardinaux, parite;
    } cas[] = {{5, 3, -1, 0},           {3, 5, 1, 0},  {4, 4, 0, 0},
               {0xFFFFFFFFu, 1, -1, 0}, {2, 7, 1, -1}, {7, 2, -1, 1}};
    for (const auto &k : cas) {
        // The larger number comes first. Parity puts even before odd and ignores size: 2 against 7
        // gives 1 by value but -1 by parity, while 5 against 3 gives 0 because both are odd.
        EXPECT_EQ(TVListe::CompareCardinaux(k.a, k.b), k.cardinaux) << k.a << " " << k.b;
        EXPECT_EQ(TVListe::CompareParite(k.a, k.b), k.parite) << k.a << " " << k.b;
    }
    // Signed: -1 is below 1.
    EXPECT_EQ(TVListe::CompareIntegers(-1, 1), 1);
    // The same bits as -1 above, read as unsigned: now the value is the largest there is and comes
    // first.
    EXPECT_EQ(TVListe::CompareCardinaux(0xFFFFFFFFu, 1), -1);
}

TEST(ElementsVerificateur, IndicesDeZonesBornes) {
    TZonesEssai z;
    int32_t n = 0;
    TVListeZones courte;
    for (uint32_t k : {7u, 3u}) courte.Add(CreerElement<TZoneEssai>(&z, k, 0u, &n));
    TypeVTabZonesCardinaux t{};
    courte.GetIndicesTabZones(t);
    EXPECT_EQ(t[0], 7u);
    EXPECT_EQ(t[1], 3u);
    for (size_t k = 2; k < t.size(); ++k) EXPECT_EQ(t[k], AucuneZone) << k;
    // More zones than the array: only the first 44 are written.
    TVListeZones longue;
    for (uint32_t k = 0; k < 50; ++k) longue.Add(CreerElement<TZoneEssai>(&z, k, 0u, &n));
    longue.GetIndicesTabZones(t);
    // Zone k sits at position k, so the last slot holds 43 and zones 44 to 49 are left out.
    EXPECT_EQ(t[43], 43u);
}

TEST(ElementsVerificateur, CriteresDesParametresDeTri) {
    const struct {
        TypeVParamTri genre;
        // Each kind adds its own criteria to eTriDecroissant. A value outside the enumeration,
        // such as 40, falls back to that one criterion.
        TypeVTris criteres;
    } cas[] = {
        {eTriStandardDecroissant, {eTriDecroissant}},
        {eTriStandardMaxHoraire, {eTriDecroissant, eTriMaxHoraire}},
        {eTriStandardMaxHoraireJourneeMax, {eTriDecroissant, eTriMaxHoraire, eTriJourneeMax}},
        {eTriStandardJourneeMax, {eTriDecroissant, eTriJourneeMax}},
        {eTriStandardMaxHoraireTravailEnDemiJournee,
         {eTriDecroissant, eTriMaxHoraire, eTriTravailEnDemiJournee}},
        {eTriStandardTravailEnDemiJournee, {eTriDecroissant, eTriTravailEnDemiJournee}},
        {TypeVParamTri(40), {eTriDecroissant}},
    };
    for (const auto &k : cas)
        EXPECT_EQ(TVParamTri::CriteresDeParamTri(k.genre), k.criteres) << k.genre;
}

TEST(ElementsVerificateur, OrdreDeZonesEnCache) {
    TZonesEssai z;
    int32_t comparaisons = 0;
    TVListeZones zones;
    const uint32_t valeurs[] = {2, 9, 5};
    for (uint32_t k = 0; k < 3; ++k)
        zones.Add(CreerElement<TZoneEssai>(&z, k, valeurs[k], &comparaisons));
    TypeVTabZonesCardinaux standard;
    standard.fill(AucuneZone);
    auto *p = CreerElement<TVParamTri>(&z, eTriStandardMaxHoraire, &zones, standard,
                                       TypeGenrePeriode::SemaineAB);
    EXPECT_EQ(p->Cle(), uint32_t(eTriStandardMaxHoraire));
    // Creating the parameter sorts nothing; until the first request for an index, its limits read
    // as SansLimite.
    EXPECT_FALSE(p->GetEstTrie(0));
    EXPECT_EQ(p->GetLimiteMaxHoraire(0, false), SansLimite);

    const TypeVTabLimitesCardinaux limites{4, 5, 8};
    TypeVTabZonesCardinaux t{};
    const TypeDiagnostics journee{DiagMaximumHoraireRessourceJourneeAB, DiagOccupe};
    // The first request for this index sorts the zones and stores three things together: the
    // order, the maximum-hours members it was made for and the limits. The last argument of
    // GetLimiteMaxHoraire selects among the limits: true reads 5 and eVZoneJournee reads 8.
    p->GetTabIndicesZonesTriees(journee, eVISansIndispo, t, limites);
    EXPECT_EQ((std::vector<uint32_t>(t.begin(), t.begin() + 4)),
              (std::vector<uint32_t>{1, 2, 0, AucuneZone}));
    EXPECT_TRUE(p->GetEstTrie(eVISansIndispo));
    EXPECT_EQ(p->GetLimiteMaxHoraire(eVISansIndispo, true), 5u);
    EXPECT_EQ(p->GetLimiteMaxHoraire(eVISansIndispo, eVZoneJournee), 8u);

    // Same maximum-hours members (other members may differ): the cached order, no sort.
    comparaisons = 0;
    // The limits {1, 1, 1} are ignored because the cached entry is reused whole. A caller that
    // changes the limits but keeps the same maximum-hours members still reads the earlier 5.
    p->GetTabIndicesZonesTriees({DiagMaximumHoraireRessourceJourneeAB, DiagRecreation},
                                eVISansIndispo, t, {1, 1, 1});
    EXPECT_EQ(comparaisons, 0);
    EXPECT_EQ(p->GetLimiteMaxHoraire(eVISansIndispo, true), 5u);
    // Other members: sorted again, under the new limits.
    p->GetTabIndicesZonesTriees({DiagMaximumHoraireRessourceMatinAB}, eVISansIndispo, t, {1, 2, 3});
    EXPECT_GT(comparaisons, 0);
    EXPECT_EQ(p->GetLimiteMaxHoraire(eVISansIndispo, true), 2u);
    // Another index has its own order: with the resource's unavailabilities, ascending here.
    p->GetTabIndicesZonesTriees(journee, eVIIndispoRessource, t, limites);
    EXPECT_EQ((std::vector<uint32_t>(t.begin(), t.begin() + 3)), (std::vector<uint32_t>{0, 2, 1}));

    // A kind without maximum hours keeps its order whatever the set.
    auto *q = CreerElement<TVParamTri>(&z, eTriStandardDecroissant, &zones, standard,
                                       TypeGenrePeriode::SemaineA);
    // This kind has no eTriMaxHoraire criterion, so the limits passed in are not kept and
    // SansLimite is still read at the end.
    q->GetTabIndicesZonesTriees(journee, eVISansIndispo, t, limites);
    comparaisons = 0;
    q->GetTabIndicesZonesTriees({DiagMaximumHoraireRessourceSoirAB}, eVISansIndispo, t, limites);
    EXPECT_EQ(comparaisons, 0);
    EXPECT_EQ(q->GetLimiteMaxHoraire(eVISansIndispo, false), SansLimite);
}
