/*
 * Checks four linked tables of the school forecast on a test base: structures with their level,
 * subject, sub-subject and discipline, the discipline of each of their divisions, structures of
 * forecast classes, and the links from these to forecast services. The fixture creates the shared
 * level, subjects and disciplines, then each test creates rows and compares the numbers returned
 * by Creer with what the lookups give. Expected lists are compared in order, so the order of
 * creation and of the index keys is part of what is checked.
 */
#include "school/cours/RelationDisciplineStructurePRV.h"
#include "school/cours/RelationStructureServiceClassePrev.h"
#include "school/cours/StructureClassePrev.h"
#include "school/cours/StructurePRV.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/classes/Niveau.h"
#include "school/cours/Matiere.h"
#include "school/cours/ServicePrevisionnel.h"
#include "school/personnels/Discipline.h"
#include "school/previsionnel/ClassePrev.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Durations are counted in days, so 3 * UneHeure gives 0.125 for three hours.
constexpr double UneHeure = 1.0 / 24;

// Members are initialised in declaration order, so Base must stay first: the references and the
// created rows all go through it. GoogleTest builds a new fixture for each test, so rows do not
// pass from one test to another.
struct TStructurePRVEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiStructurePRV &S = *Base->XiStructurePRV;
    TXiRelationDisciplineStructurePRV &D = *Base->XiRelationDisciplineStructurePRV;
    TXiStructureClassePrev &SC = *Base->XiStructureClassePrev;
    TXiRelationStructureServiceClassePrev &L = *Base->XiRelationStructureServiceClassePrev;
    uint32_t Maths = Matiere(u"MATHS"_s), Algebre = Matiere(u"ALG"_s);
    uint32_t Math = Discipline(u"Mathématiques"_s), Info = Discipline(u"Informatique"_s);
    uint32_t Sixieme = [this] {
        TypeNiveau r;
        Base->XiNiveau->ValeursParDefautDe(r);
        r.Libelle = u"6e"_s;
        return Base->XiNiveau->Creer(r);
    }();

    uint32_t Matiere(const QString &ACode) {
        TypeMatiere r;
        Base->XiMatiere->ValeursParDefautDe(r);
        r.Code = r.Libelle = ACode;
        return Base->XiMatiere->Creer(r);
    }
    uint32_t Discipline(const QString &ANom) {
        TypeDiscipline r;
        Base->XiDiscipline->ValeursParDefautDe(r);
        r.Nom = ANom;
        return Base->XiDiscipline->Creer(r);
    }
    // Two calls with the same modality give the same key, and two modalities give keys that differ
    // in that field alone. The tests rely on both to provoke or avoid a duplicate.
    TypeStructurePRV Structure(TypeModaliteDElection AModalite = Obligatoire) const {
        TypeStructurePRV r{};
        r.NumeroNiveau = Sixieme;
        r.NumeroMatiere = Maths;
        r.NumeroSousMatiere = Algebre;
        r.NumeroDiscipline = Math;
        r.NumeroPonderation = Base->PonderationParDefaut;
        r.DureeMEF.Valeur = 3 * UneHeure;
        r.GenreDuree = gdpDedoublee;
        r.Modalite = AModalite;
        return r;
    }
    // The kind comes before the index here but last in the row, so the arguments cannot simply be
    // passed on in order.
    uint32_t Division(uint32_t AStructure, TypeGenreStructure AGenre, uint32_t AIndice,
                      uint32_t ADiscipline) {
        return D.Creer(
            TypeRelationDisciplineStructurePRV{0, AStructure, AIndice, ADiscipline, AGenre});
    }
};

} // namespace

// The eight-field key, the required references and the empty subject.
TEST_F(TStructurePRVEssai, Cle) {
    const uint32_t a = S.Creer(Structure(Obligatoire)), b = S.Creer(Structure(Facultative));
    EXPECT_NE(a, b);
    EXPECT_THROW(S.Creer(Structure(Obligatoire)), EExceptionCreationImpossible);
    const TypeStructurePRV r = Structure(Facultative);
    EXPECT_EQ(S.NumeroStructure(Sixieme, Maths, Facultative, Algebre, Math, gdpDedoublee,
                                r.DureeMEF, r.NumeroPonderation),
              b);
    // Only the duration differs from the row found above, two hours against three, and that is
    // enough to find nothing and return 0.
    EXPECT_EQ(S.NumeroStructure(Sixieme, Maths, Facultative, Algebre, Math, gdpDedoublee,
                                TypeDuree{2 * UneHeure}, r.NumeroPonderation),
              0u);
    EXPECT_EQ(S.StructuresDeNiveau(Sixieme), (TCardinalDynArray{a, b}));
    EXPECT_EQ(S.StructuresDeMatiere(Maths), (TCardinalDynArray{a, b}));
    EXPECT_EQ(S.StructuresDeSousMatiere(Algebre), (TCardinalDynArray{a, b}));
    EXPECT_EQ(S.StructuresDeDiscipline(Math), (TCardinalDynArray{a, b}));
    EXPECT_EQ(S.StructuresDePonderation(r.NumeroPonderation), (TCardinalDynArray{a, b}));
    // Algebre is used only as a sub-subject, so the search by main subject must not find it.
    EXPECT_TRUE(S.StructuresDeMatiere(Algebre).isEmpty());

    // The empty subject is a real row with its own number, yet a structure refuses it just as it
    // refuses 0.
    const uint32_t vide = Base->XiMatiere->NumeroMatiereVide();
    ASSERT_NE(vide, 0u);
    // Each pass spoils one field of a fresh structure. The other subject stays valid and Normale
    // is a modality not yet used, so the exception can only come from the field under test.
    for (uint32_t TypeStructurePRV::*champ :
         {&TypeStructurePRV::NumeroMatiere, &TypeStructurePRV::NumeroSousMatiere}) {
        TypeStructurePRV v = Structure(Normale);
        v.*champ = vide;
        EXPECT_THROW(S.Creer(v), EExceptionReferencementInvalide);
        v.*champ = 0;
        EXPECT_THROW(S.Creer(v), EExceptionReferencementInvalide);
    }
    TypeStructurePRV sansNiveau = Structure(Normale);
    // Unlike the two subjects, the level and the discipline are optional and may be 0.
    sansNiveau.NumeroNiveau = sansNiveau.NumeroDiscipline = 0;
    EXPECT_NE(S.Creer(sansNiveau), 0u);
    EXPECT_THROW(Base->XiNiveau->Supprimer({Sixieme}),
                 EExceptionReferencementArticleSurSuppression);

    // The row is copied, changed and written back through Modifier. NombreDivisions then picks the
    // count that matches the kind, and gives 0 for an unknown structure.
    TypeStructurePRV divisions = *S.Get(a);
    divisions.NombreClasses = 2;
    divisions.NombreGroupes = 5;
    S.Modifier(a, divisions);
    EXPECT_EQ(S.NombreDivisions(a, TypeGenreStructure::GS_Classe), 2u);
    EXPECT_EQ(S.NombreDivisions(a, TypeGenreStructure::GS_Groupe), 5u);
    EXPECT_EQ(S.NombreDivisions(999, TypeGenreStructure::GS_Groupe), 0u);
}

// One line per division; lines without a discipline go with every discipline.
TEST_F(TStructurePRVEssai, DisciplinesDesDivisions) {
    using enum TypeGenreStructure;
    const uint32_t s = S.Creer(Structure()), t = S.Creer(Structure(Facultative));
    const uint32_t c1 = Division(s, GS_Classe, 1, Math);
    const uint32_t g1 = Division(s, GS_Groupe, 1, Info), g2 = Division(s, GS_Groupe, 2, 0),
                   g3 = Division(s, GS_Groupe, 3, Math);
    const uint32_t t1 = Division(t, GS_Classe, 1, Math);
    // The key is structure, kind and index. Group 2 already exists without a discipline, so giving
    // it Math is still a duplicate.
    EXPECT_THROW(Division(s, GS_Groupe, 2, Math), EExceptionCreationImpossible);
    EXPECT_THROW(Division(0, GS_Groupe, 9, Math), EExceptionReferencementInvalide);
    EXPECT_EQ(D.NumeroRelationDivision(s, GS_Groupe, 2), g2);
    EXPECT_EQ(D.NumeroRelationDivision(s, GS_Classe, 2), 0u);
    EXPECT_EQ(D.RelationsDeStructure(s), (TCardinalDynArray{c1, g1, g2, g3}));
    EXPECT_EQ(D.RelationsDeDisciplinePRV(Math), (TCardinalDynArray{c1, g3, t1}));
    // Here g2 joins the list because it has no discipline, while the search by discipline alone,
    // just above, leaves it out.
    EXPECT_EQ(D.RelationsDeStructurePourDiscipline(s, Math), (TCardinalDynArray{c1, g2, g3}));
    EXPECT_EQ(D.RelationsDeMatierePourDiscipline(Maths, Info), (TCardinalDynArray{g1, g2}));
    EXPECT_EQ(D.RelationsDeStructureDeGenre(s, GS_Groupe), (TCardinalDynArray{g1, g2, g3}));
    // One entry per division, in index order, with 0 kept for g2, so a position in the list
    // matches a division.
    EXPECT_EQ(D.DisciplinesDeStructureDeGenre(s, GS_Groupe), (TCardinalDynArray{Info, 0, Math}));
    // The structures are not made unique: s comes twice, once for c1 and once for g3.
    EXPECT_EQ(D.StructuresDeDisciplinePRV(Math), (TCardinalDynArray{s, s, t}));
}

// A new structure of forecast classes has not been counted; its links to the services.
TEST_F(TStructurePRVEssai, StructuresDeClassesPrev) {
    TypeStructureClassePrev r;
    SC.ValeursParDefautDe(r);
    EXPECT_EQ(r.Effectif, -1);
    EXPECT_EQ(r.NombreStructures, 0xFFFFFF9Bu);
    EXPECT_EQ(r.NumeroDiscipline, 0u);
    r.NumeroDiscipline = Math;
    const uint32_t classe = SC.Creer(r);
    r.GenreDuree = gdpReduite;
    // Two identical rows are accepted: structures of forecast classes have no unique key on their
    // content.
    const uint32_t reduite = SC.Creer(r), reduite2 = SC.Creer(r);
    r.NumeroDiscipline = Info;
    const uint32_t info = SC.Creer(r);
    EXPECT_EQ(SC.StructuresClassePrevDeDiscipline(Math),
              (TCardinalDynArray{classe, reduite, reduite2}));
    EXPECT_FALSE(SC.EstDedoubleeOuReduite(classe));
    EXPECT_TRUE(SC.EstDedoubleeOuReduite(reduite));
    EXPECT_FALSE(SC.EstDedoubleeOuReduite(999));
    EXPECT_EQ(SC.DisciplineDeStructureClassePrev(info), Info);
    EXPECT_EQ(SC.DisciplineDeStructureClassePrev(999), 0u);

    TypeServicePrevisionnel s;
    Base->XiServicePrevisionnel->ValeursParDefautDe(s);
    s.NumeroClassePrev = Base->XiClassePrev->Creer(TypeClassePrev{0, u"6A"_s, 0, true});
    s.NumeroMatiere = Maths;
    const uint32_t s1 = Base->XiServicePrevisionnel->Creer(s),
                   s2 = Base->XiServicePrevisionnel->Creer(s);
    // The links are created in another order than their structures, so that the lists below show
    // they follow the structure number and not the link number.
    const uint32_t l1 = L.Creer({0, reduite2, s1}), l2 = L.Creer({0, classe, s1}),
                   l3 = L.Creer({0, reduite, s1}), l4 = L.Creer({0, info, s1});
    L.Creer({0, reduite, s2});
    EXPECT_THROW(L.Creer({0, reduite, s2}), EExceptionCreationImpossible);
    EXPECT_EQ(L.NumeroRelation(classe, s1), l2);
    EXPECT_EQ(L.NumeroRelation(classe, s2), 0u);
    EXPECT_EQ(L.RelationsDeService(s1), (TCardinalDynArray{l2, l3, l1, l4}));
    EXPECT_EQ(L.StructuresDeService(s1), (TCardinalDynArray{classe, reduite, reduite2, info}));
    EXPECT_EQ(L.ServicesDeStructure(reduite), (TCardinalDynArray{s1, s2}));
    EXPECT_EQ(L.PremierServiceDeStructure(reduite), s1);
    EXPECT_EQ(L.PremierServiceDeStructure(reduite2), s1);
    // Three structures of s1 are reduced: reduite, reduite2 and info. The last one in the list is
    // returned, not the first.
    EXPECT_EQ(L.StructureDeServiceDeGenre(s1, gdpReduite), info);
    EXPECT_EQ(L.StructureDeServiceDeGenre(s1, gdpClasse), classe);
    EXPECT_EQ(L.StructureDeServiceDeGenre(s1, gdpDedoublee), 0u);
    EXPECT_EQ(L.StructuresDeServiceDeDiscipline(s1, Math),
              (TCardinalDynArray{classe, reduite, reduite2}));
    // Links do not block the deletion of a structure, and the service stops listing it.
    SC.SupprimerNumeros(TCardinalDynArray{reduite});
    EXPECT_EQ(L.StructuresDeServiceDeDiscipline(s1, Math), (TCardinalDynArray{classe, reduite2}));
    L.Supprimer({l1, l2, l3, l4});
    EXPECT_EQ(L.PremierServiceDeStructure(classe), 0u);
}
