/*
 * Covers the three tables around the links between a subject and a training code: the forecast
 * structures that cover a relation, the forecast services that serve it, and its mother and
 * daughter relations. The fixture prepares two training codes, one subject and one forecast class,
 * and its helpers create relations, services and structures with durations given in hours. Each
 * test then adds link rows by hand and checks the lists, the duplicates and the rules that depend
 * on hours, activity or place in the tree.
 */
#include "school/familles/RelationRelationsMatiereMEF.h"
#include "school/familles/RelationServicePrevisionnelMatiereMEF.h"
#include "school/familles/RelationStructureMatiereMEF.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/classes/MEF.h"
#include "school/cours/Matiere.h"
#include "school/cours/ServicePrevisionnel.h"
#include "school/cours/StructurePRV.h"
#include "school/familles/RelationMatiereMEF.h"
#include "school/previsionnel/ClassePrev.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// One hour as a fraction of a day, the unit in which the helpers store durations: 2 hours become
// 2/24, about 0.083.
constexpr double HeureMEF = 1.0 / 24;

// Two training codes, one subject, relations with their establishment hours.
struct TPrevisionMatiereMEFEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationMatiereMEF &Relations = *Base->XiRelationMatiereMEF;
    TXiServicePrevisionnel &Services = *Base->XiServicePrevisionnel;
    // This and the next initialisers call the helpers below, which use Base, so they must stay
    // declared after it. Relation, Service and Structure all use Maths.
    uint32_t Maths = Matiere(u"MATHS"_s);
    uint32_t M1 = MEF(u"6EME"_s), M2 = MEF(u"6BIL"_s);
    uint32_t Classe = Base->XiClassePrev->Creer(TypeClassePrev{0, u"6A"_s, 0, true});

    uint32_t Matiere(const QString &ACode) {
        TypeMatiere r;
        Base->XiMatiere->ValeursParDefautDe(r);
        r.Code = r.Libelle = ACode;
        return Base->XiMatiere->Creer(r);
    }
    uint32_t MEF(const QString &AFormation) {
        TypeMEF r;
        Base->XiMEF->ValeursParDefautDe(r);
        r.Formation = r.Libelle = AFormation;
        return Base->XiMEF->Creer(r);
    }
    // A top relation (its own mother) unless AMere is given.
    uint32_t Relation(uint32_t AMEF, double AClasse, double AReduite = 0, uint32_t AMere = 0,
                      bool ADesactivee = false) {
        TypeRelationMatiereMEF r;
        Relations.ValeursParDefautDe(r);
        r.NumeroMatiere = Maths;
        r.NumeroMEF = AMEF;
        r.DureeClasseEtablissement.Valeur = AClasse * HeureMEF;
        r.DureeReduiteEtablissement.Valeur = AReduite * HeureMEF;
        r.NumeroRelationMere = AMere;
        r.Desactivee = ADesactivee;
        const uint32_t n = Relations.Creer(r);
        // A relation cannot name itself before it has a number, hence the second write for a top
        // one.
        if (AMere == 0) {
            r = *Relations.Get(n);
            r.NumeroRelationMere = n;
            Relations.Modifier(n, r);
        }
        return n;
    }
    // A top father of the class, of the weighting and discipline of Relation's relations.
    uint32_t Service(double AClasse, double AReduite = 0) {
        TypeServicePrevisionnel r;
        Services.ValeursParDefautDe(r);
        r.NumeroClassePrev = Classe;
        r.NumeroMatiere = Maths;
        r.DureeClasse.Valeur = AClasse * HeureMEF;
        r.DureeReduite.Valeur = AReduite * HeureMEF;
        // Same two steps as for a relation: create, then write the number back as its own father.
        // A service whose father is another one is a child, which matters for
        // ServiceCorrespondARelation.
        const uint32_t n = Services.Creer(r);
        r = *Services.Get(n);
        r.NumeroServicePere = n;
        Services.Modifier(n, r);
        return n;
    }
    uint32_t Structure(TypeGenreDureePrev AGenre, TypeModaliteDElection AModalite = SansModalite) {
        TypeStructurePRV r{};
        r.NumeroMatiere = Maths;
        r.NumeroSousMatiere = Maths;
        r.NumeroPonderation = Base->PonderationParDefaut;
        r.GenreDuree = AGenre;
        r.Modalite = AModalite;
        return Base->XiStructurePRV->Creer(r);
    }
};

} // namespace

// The training codes a structure covers, and the structure of a relation by kind of hours.
TEST_F(TPrevisionMatiereMEFEssai, StructuresEtRelations) {
    TXiRelationStructureMatiereMEF &L = *Base->XiRelationStructureMatiereMEF;
    const uint32_t sc = Structure(gdpClasse), sr = Structure(gdpReduite),
                   sr2 = Structure(gdpReduite, Obligatoire);
    // r1 has 2 class hours and no reduced ones, r2 has one hour of each kind, and r3 is like r2
    // but under the other training code.
    const uint32_t r1 = Relation(M1, 2, 0), r2 = Relation(M1, 1, 1), r3 = Relation(M2, 1, 1);
    const uint32_t l1 = L.Creer({0, sc, r1}), l2 = L.Creer({0, sc, r2}), l3 = L.Creer({0, sr, r1}),
                   l4 = L.Creer({0, sr2, r2});
    L.Creer({0, sr, r3});
    EXPECT_THROW(L.Creer({0, sc, r1}), EExceptionCreationImpossible);
    EXPECT_THROW(L.Creer({0, 0, r1}), EExceptionReferencementInvalide);
    EXPECT_EQ(L.NumeroRelationStructure(sc, r2), l2);
    EXPECT_EQ(L.RelationsDeStructureMEF(sc), (TCardinalDynArray{l1, l2}));
    EXPECT_EQ(L.RelationsDeRelationMatiereMEF(r1), (TCardinalDynArray{l1, l3}));
    EXPECT_EQ(L.RelationsMatiereMEFDeStructure(sc), (TCardinalDynArray{r1, r2}));
    // One entry per covered relation, without merging: r1 and r2 both belong to M1, so M1 comes
    // twice. The disciplines on the next line behave the same way, with 0 for each.
    EXPECT_EQ(L.MEFsDeStructure(sc), (TCardinalDynArray{M1, M1}));
    EXPECT_EQ(L.DisciplinesMatiereMEFDeStructure(sc), (TCardinalDynArray{0, 0}));
    // Repeated codes count here: sc covers two relations of M1 and is still not held to have a
    // single code. sr2 covers one relation and passes, while an unknown structure fails.
    EXPECT_FALSE(L.StructureAUnSeulMEF(sc));
    EXPECT_TRUE(L.StructureAUnSeulMEF(sr2));
    EXPECT_FALSE(L.StructureAUnSeulMEF(999));

    // Filled with 9 to show that a failed search resets both outputs to 0.
    uint32_t structure = 9, lien = 9;
    // r1 has no reduced hours: its reduced structure is not its structure for them.
    EXPECT_FALSE(L.StructureDeRelationMatiereMEFSelonGenre(r1, gdpReduite, structure, lien));
    EXPECT_EQ(structure, 0u);
    EXPECT_EQ(lien, 0u);
    EXPECT_TRUE(L.StructureDeRelationMatiereMEFSelonGenre(r1, gdpClasse, structure, lien));
    EXPECT_EQ(structure, sc);
    EXPECT_EQ(lien, l1);
    // r2 is linked to sc and to sr2. It has a reduced hour, so the search goes on to the genre of
    // the structure, and only sr2 is gdpReduite.
    EXPECT_TRUE(L.StructureDeRelationMatiereMEFSelonGenre(r2, gdpReduite, structure, lien));
    EXPECT_EQ(structure, sr2);
    EXPECT_EQ(lien, l4);
    EXPECT_FALSE(L.StructureDeRelationMatiereMEFSelonGenre(999, gdpClasse, structure, lien));
}

// Services serving relations: conformity, correspondence, and the service a class gives a
// relation.
TEST_F(TPrevisionMatiereMEFEssai, ServicesEtRelations) {
    TXiRelationServicePrevisionnelMatiereMEF &L = *Base->XiRelationServicePrevisionnelMatiereMEF;
    const uint32_t r1 = Relation(M1, 2), r2 = Relation(M2, 2);
    // s has the same 2 hours as both relations and autre has 3; the conformity results below rest
    // on that difference.
    const uint32_t s = Service(2), autre = Service(3);
    const uint32_t l1 = L.Creer({0, s, r1}), l2 = L.Creer({0, s, r2});
    L.Creer({0, autre, r1});
    EXPECT_THROW(L.Creer({0, s, r1}), EExceptionCreationImpossible);
    EXPECT_EQ(L.NumeroRelationServiceMatiereMEF(s, r2), l2);
    EXPECT_EQ(L.RelationsDeServicePrev(s), (TCardinalDynArray{l1, l2}));
    EXPECT_EQ(L.RelationsMatiereMEFDuService(s), (TCardinalDynArray{r1, r2}));
    EXPECT_EQ(L.ServicesDeRelationMatiereMEF(r1), (TCardinalDynArray{s, autre}));
    EXPECT_EQ(L.MEFsDuService(s), (TypeEnsembleCardinal{M1, M2}));

    EXPECT_TRUE(L.ServiceConformeARelation(s, r1));
    // autre is linked to r1, but 3 hours against 2 do not conform: the link alone is not enough.
    // ServicesConformesDeRelation therefore keeps only s of the two services linked to r1.
    EXPECT_FALSE(L.ServiceConformeARelation(autre, r1));
    EXPECT_EQ(L.ServicesConformesDeRelation(r1), (TCardinalDynArray{s}));
    EXPECT_TRUE(L.DureesEgales(r1, s));
    EXPECT_TRUE(L.ServiceCorrespondARelation(s, r1));
    EXPECT_FALSE(L.ServiceCorrespondARelation(autre, r1));

    // A grouping conforms to nothing; a child corresponds to nothing.
    TypeServicePrevisionnel r = *Services.Get(s);
    r.EstRegroupement = true;
    Services.Modifier(s, r);
    EXPECT_FALSE(L.ServiceConformeARelation(s, r1));
    // The grouping flag is cleared before the father is changed, so that the next two checks see
    // the effect of being a child alone.
    r.EstRegroupement = false;
    r.NumeroServicePere = autre;
    Services.Modifier(s, r);
    EXPECT_TRUE(L.ServiceConformeARelation(s, r1));
    EXPECT_FALSE(L.ServiceCorrespondARelation(s, r1));

    // Exact durations: a NaN equals nothing, not even itself.
    r = *Services.Get(autre);
    r.DureeClasse.Valeur = std::numeric_limits<double>::quiet_NaN();
    Services.Modifier(autre, r);
    // The relation gets a NaN as well, so the comparison below has a NaN on both sides and must
    // still answer false.
    TypeRelationMatiereMEF nan = *Relations.Get(r2);
    nan.DureeClasseEtablissement.Valeur = std::numeric_limits<double>::quiet_NaN();
    Relations.Modifier(r2, nan);
    EXPECT_FALSE(L.DureesEgales(r2, autre));
    EXPECT_FALSE(L.DureesEgales(999, autre));
}

// The first pass prefers the service already serving the mother; the second the first not
// serving the relation's code.
TEST_F(TPrevisionMatiereMEFEssai, ServiceDeClassePrevPourRelation) {
    TXiRelationServicePrevisionnelMatiereMEF &L = *Base->XiRelationServicePrevisionnelMatiereMEF;
    const uint32_t mere = Relation(M1, 2);
    const uint32_t fille = Relation(M1, 2, 0, mere);
    // Two services with identical hours, so only their links and their order can decide between
    // them. With no link at all, the first one, bas, is chosen.
    const uint32_t bas = Service(2), haut = Service(2);
    EXPECT_EQ(L.ServiceDeClassePrevPourRelation(Classe, fille), bas);
    // haut now serves a relation of M1, which would rule it out in the second pass, but it serves
    // the mother of fille, and the first pass takes it for that.
    L.Creer({0, haut, mere});
    EXPECT_EQ(L.ServiceDeClassePrevPourRelation(Classe, fille), haut);
    // Without the mother's link: bas already serves M1, haut does not.
    L.Supprimer({L.NumeroRelationServiceMatiereMEF(haut, mere)});
    L.Creer({0, bas, Relation(M1, 2)});
    EXPECT_EQ(L.ServiceDeClassePrevPourRelation(Classe, fille), haut);
    // Both services now serve M1 and neither serves the mother, so both passes fail and the result
    // is 0.
    L.Creer({0, haut, Relation(M1, 2)});
    EXPECT_EQ(L.ServiceDeClassePrevPourRelation(Classe, fille), 0u);
    EXPECT_EQ(L.ServiceDeClassePrevPourRelation(Classe, 999), 0u);
    // A relation of 4 hours does not match the 2 hours of either service, and both already serve
    // its code too.
    EXPECT_EQ(L.ServiceDeClassePrevPourRelation(Classe, Relation(M1, 4)), 0u);
}

// Mothers and daughters of relations.
TEST_F(TPrevisionMatiereMEFEssai, MeresEtFilles) {
    TXiRelationRelationsMatiereMEF &L = *Base->XiRelationRelationsMatiereMEF;
    // Giving mere as mother only fills a field of the relation; the rows that this table reads are
    // the ones created next. f2 is disabled, seule has no daughters, and ailleurs belongs to the
    // other code.
    const uint32_t mere = Relation(M1, 2), f1 = Relation(M1, 1, 0, mere),
                   f2 = Relation(M1, 1, 0, mere, true), seule = Relation(M1, 1),
                   ailleurs = Relation(M2, 1);
    const uint32_t l1 = L.Creer({0, mere, f1}), l2 = L.Creer({0, mere, f2});
    // f1 already has a mother, and a daughter can have only one, even if the second mother
    // differs.
    EXPECT_THROW(L.Creer({0, seule, f1}), EExceptionCreationImpossible);
    EXPECT_EQ(L.RelationDeFille(f2), l2);
    // mere names itself as mother in its own row, but no link has it as daughter, so the answer is
    // 0.
    EXPECT_EQ(L.RelationDeFille(mere), 0u);
    EXPECT_EQ(L.RelationsDeMere(mere), (TCardinalDynArray{l1, l2}));
    EXPECT_EQ(L.NombreFilles(mere), 2);
    EXPECT_EQ(L.FillesDeRelation(mere), (TCardinalDynArray{f1, f2}));
    // Two conditions are at work: mere fails because it has daughters, f2 because it is disabled,
    // and f1 meets both.
    EXPECT_FALSE(L.EstRelationActiveSansFille(mere));
    EXPECT_TRUE(L.EstRelationActiveSansFille(f1));
    EXPECT_FALSE(L.EstRelationActiveSansFille(f2));
    EXPECT_FALSE(L.EstRelationMereSansFille(mere));
    // f1 has no daughters either, but it is not a top relation; seule is both top and without
    // daughters.
    EXPECT_FALSE(L.EstRelationMereSansFille(f1));
    EXPECT_TRUE(L.EstRelationMereSansFille(seule));
    EXPECT_FALSE(L.EstRelationMereSansFille(999));
    // By default, relations with daughters and disabled ones are left out. The last flag brings
    // back f2, and the first one brings back mere.
    EXPECT_EQ(L.RelationsDeMEF(M1, false, false), (TypeEnsembleCardinal{f1, seule}));
    EXPECT_EQ(L.RelationsDeMEF(M1, false, true), (TypeEnsembleCardinal{f1, f2, seule}));
    EXPECT_EQ(L.RelationsDeMEF(M1, true, true), (TypeEnsembleCardinal{mere, f1, f2, seule}));
    EXPECT_EQ(L.RelationsDeMEF(M2, false, false), (TypeEnsembleCardinal{ailleurs}));
}
