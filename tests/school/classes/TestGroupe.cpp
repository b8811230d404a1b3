/*
 * Checks the group table and the equipment table through the base they belong to. The fixture
 * holds the table and the number of its reserved empty group, and its helper starts from the
 * default record so that a test states just the fields it depends on. Tests then compare the
 * numbers returned by creation with what lookups, lists and flags give back. Extraction flags stay
 * on the rows between calls, so the steps of an extraction test depend on their order. The number
 * 999 serves as one that no row carries.
 */
#include "school/classes/Groupe.h"
#include "school/classes/Materiel.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Niveau.h"
#include "school/classes/OrigineCreationGroupe.h"
#include "school/etablissement/Contrat.h"
#include "school/notation/Evolution.h"
#include "school/parametres/ParametresNotation.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Declaration order matters: G binds to a table of Base, and Vide is read through G. GoogleTest
// builds a new fixture for each test, so rows do not carry over.
struct TGroupesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiGroupe &G = *Base->XiGroupe;
    uint32_t Vide = G.NumeroGroupeVide();
    // A null ANomDorvane means "same as ANom". An empty string that is not null would be kept as
    // given.
    uint32_t Creer(const QString &ANom, bool AVisible = true, uint32_t AEffectif = 0,
                   const QString &ANomDorvane = QString()) {
        TypeGroupe r;
        G.ValeursParDefautDe(r);
        r.NomTav = ANom;
        r.NomDorvane = ANomDorvane.isNull() ? ANom : ANomDorvane;
        r.Visible = AVisible;
        r.Effectif = AEffectif;
        return G.Creer(r);
    }
};
} // namespace

TEST_F(TGroupesEssai, ParDefautEtArticleReserve) {
    TypeGroupe r;
    G.ValeursParDefautDe(r);
    // The expected defaults are read from the same base, so the test does not fix their values.
    EXPECT_EQ(r.NumeroContrat, Base->XiContrat->NumeroContratInitial());
    EXPECT_EQ(r.GenreNotation, Base->ParametresNotation->GetNotationParDefaut());
    EXPECT_TRUE(r.Visible);
    EXPECT_EQ(r.OrigineCreation, OCGr_Utilisateur);

    // The reserved group exists before any creation, yet it is absent from the count and the
    // lists: after creating A the count is 1.
    ASSERT_NE(Vide, 0u);
    EXPECT_EQ(G.GroupeDOrigine(OCGr_Vide), Vide);
    const uint32_t a = Creer(u"A"_s);
    // The user origin may be shared by many groups, so looking it up gives 0 even though A has it.
    // The other origin gives 0 until a group takes it further down.
    EXPECT_EQ(G.GroupeDOrigine(OCGr_Utilisateur), 0u);
    EXPECT_EQ(G.GroupeDOrigine(OCGr_Hist_ConservationNotesDv), 0u);
    EXPECT_EQ(G.NombreGroupes(), 1);
    EXPECT_EQ(G.TousLesGroupes(), TCardinalDynArray({a}));
    EXPECT_EQ(G.TousLesGroupesParNomDorvane(), TCardinalDynArray({a}));
    // A second empty group is refused by the origin key.
    TypeGroupe vide2;
    G.ValeursParDefautDe(vide2);
    vide2.NomTav = vide2.NomDorvane = u"V2"_s;
    vide2.OrigineCreation = OCGr_Vide;
    EXPECT_THROW(G.Creer(vide2), EExceptionCreationImpossible);
    // The same record passes once its origin changes, so its names were not the obstacle.
    vide2.OrigineCreation = OCGr_Hist_ConservationNotesDv;
    const uint32_t hist = G.Creer(vide2);
    EXPECT_EQ(G.GroupeDOrigine(OCGr_Hist_ConservationNotesDv), hist);
    // The reserved group cannot be extracted, and the call reports that nothing changed.
    EXPECT_FALSE(G.SetEstExtrait(Vide, true));
}

TEST_F(TGroupesEssai, LecturesEtReferences) {
    const uint32_t a = Creer(u"A"_s, true, 0);
    const uint32_t b = Creer(u"B"_s, true, 24);
    // A headcount of 0 reads as a dash, whereas an unknown group gives an empty string.
    EXPECT_EQ(G.ChaineEffectif(a), u"-"_s);
    EXPECT_EQ(G.ChaineEffectif(b), u"24"_s);
    EXPECT_EQ(G.ChaineEffectif(999), QString());
    EXPECT_EQ(G.GetCouleur(999), TXiGroupe::CouleurParDefaut);
    EXPECT_EQ(G.GetNom(b, true), u"B"_s);
    EXPECT_EQ(G.GetNom(999, false), QString());
    // The two names are unique separately: here the first is taken and A2 is free, and the next
    // line swaps them.
    EXPECT_THROW(Creer(u"A"_s, true, 0, u"A2"_s), EExceptionCreationImpossible);
    EXPECT_THROW(Creer(u"A2"_s, true, 0, u"A"_s), EExceptionCreationImpossible);

    // Starts at true so that the call has to write false for a single group.
    bool different = true;
    const uint32_t une[] = {a};
    EXPECT_EQ(G.CouleurCommuneDesGroupes(une, different), G.GetCouleur(a));
    EXPECT_FALSE(different);
    TypeGroupe rb = *G.Get(b);
    rb.Couleur = 0x123456;
    G.Modifier(b, rb);
    const uint32_t deux[] = {a, b};
    EXPECT_EQ(G.CouleurCommuneDesGroupes(deux, different), TXiGroupe::CouleurParDefaut);
    EXPECT_TRUE(different);
    // An empty list gives the same colour as a mixed one, so the flag is what tells them apart.
    EXPECT_EQ(G.CouleurCommuneDesGroupes({}, different), TXiGroupe::CouleurParDefaut);
    EXPECT_FALSE(different);

    // Changing a row checks its references too: no level 9999 exists.
    rb.NumeroNiveau = 9999;
    EXPECT_THROW(G.Modifier(b, rb), EExceptionReferencementInvalide);
    EXPECT_FALSE(G.NiveauUtilise(Base->XiNiveau->GetNumeroNiveauPredefini(1)));
}

TEST_F(TGroupesEssai, Extraction) {
    const uint32_t a = Creer(u"A"_s);
    const uint32_t b = Creer(u"B"_s);
    const uint32_t cache = Creer(u"C"_s, false);
    // Extracting everything passes over C, which is not visible.
    EXPECT_TRUE(G.ExtraireTousLesGroupes(true));
    EXPECT_FALSE(G.EstExtrait(cache));
    EXPECT_EQ(G.GroupesExtraits(), TCardinalDynArray({a, b}));
    // With true, every visible group leaves first, then the listed ones enter.
    const uint32_t liste[] = {cache, b};
    // From {a, b}, a leaves, b leaves and comes back, and C enters although it is not visible.
    EXPECT_TRUE(G.ExtraireGroupes(liste, true));
    EXPECT_FALSE(G.EstExtrait(a));
    EXPECT_TRUE(G.EstExtrait(b));
    EXPECT_TRUE(G.EstExtrait(cache));
    // C carries the flag but is not visible, so the list and the count leave it out.
    EXPECT_EQ(G.GroupesExtraits(), TCardinalDynArray({b}));
    EXPECT_EQ(G.NombreGroupesExtraits(), 1);
    const uint32_t sortants[] = {b};
    EXPECT_TRUE(G.ExtraireGroupes(sortants, false));
    // The result says whether anything changed: b is already out, so the second call gives false.
    EXPECT_FALSE(G.ExtraireGroupes(sortants, false));
    EXPECT_TRUE(G.GroupesExtraits().isEmpty());
}

TEST_F(TGroupesEssai, NomsLibres) {
    const uint32_t a = Creer(u"A"_s, true, 0, u"Dv"_s);
    Creer(u"_A"_s, true, 0, u"Dv2"_s);
    // Underscores are added in front until the name is free: A and _A are taken, which leads to
    // __A.
    EXPECT_EQ(G.NomTavLibre(u"A"_s), u"__A"_s);
    // Passing a group's own number leaves it out of the search, so it may keep its name.
    EXPECT_EQ(G.NomTavLibre(u"A"_s, a), u"A"_s);
    EXPECT_EQ(G.NomTavLibre(u"Libre"_s), u"Libre"_s);

    const QString long25 = u"ABCDEFGHIJKLMNOPQRSTUVWXY"_s;
    EXPECT_EQ(G.NomDorvaneLibre(long25), long25.left(20));
    const uint32_t pris = Creer(u"P"_s, true, 0, long25.left(20));
    // The prefix counts towards the limit of 20: one underscore plus the first 19 letters, A to S.
    EXPECT_EQ(G.NomDorvaneLibre(long25), u"_"_s + long25.left(19));
    EXPECT_EQ(G.NomDorvaneLibre(long25, pris), long25.left(20));
    EXPECT_EQ(G.NomDorvaneLibre(u"Dv"_s), u"_Dv"_s);
}

TEST(Materiel, ExtractionEtOccurrences) {
    TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiMateriel &m = *base->XiMateriel;
    const uint32_t a = m.Creer(TypeMateriel{0, u"Projecteur"_s, 2, QString(), false});
    const uint32_t b = m.Creer(TypeMateriel{0, u"Tableau"_s, 1, QString(), false});
    EXPECT_THROW(m.Creer(TypeMateriel{0, u"Tableau"_s, 1, QString(), false}),
                 EExceptionCreationImpossible);
    EXPECT_EQ(m.MaterielDeNom(u"Tableau"_s), b);
    // Multiple means a quantity above one: a has 2, b has 1.
    EXPECT_TRUE(m.EstMaterielMultiple(a));
    EXPECT_FALSE(m.EstMaterielMultiple(b));
    EXPECT_EQ(m.GetNombreDOccurrences(999), 0);
    EXPECT_FALSE(m.SetEstExtrait(999, true));

    // Without exclusif, an item not extracted stays so.
    const uint32_t liste[] = {b};
    m.ExtraireMateriels(liste, false);
    EXPECT_EQ(m.NombreMaterielsExtraits(), 0);
    m.ExtraireTousLesMateriels();
    EXPECT_EQ(m.NombreMaterielsExtraits(), 2);
    // With both items extracted, passing false takes the listed b out and leaves a in.
    m.ExtraireMateriels(liste, false);
    EXPECT_FALSE(m.Get(b)->EstExtrait);
    EXPECT_TRUE(m.Get(a)->EstExtrait);
    // Passing true makes the list the whole selection: b enters and a leaves.
    m.ExtraireMateriels(liste, true);
    EXPECT_TRUE(m.Get(b)->EstExtrait);
    EXPECT_FALSE(m.Get(a)->EstExtrait);
}
