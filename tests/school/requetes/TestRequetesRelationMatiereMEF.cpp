/*
 * Checks whether a subject relation counts as planned, and which PRV structure answers to it for a
 * given kind of hours. The fixture builds a base with two subjects, a level and two MEF rows, one
 * with the level and one without. Tests add relations through the Relation helper, giving hours as
 * plain counts, and then question Q; the structures and the mother-daughter row are created by the
 * test that needs them.
 */
#include "school/requetes/RequetesRelationMatiereMEF.h"

#include "school/BaseEcoleEssai.h"
#include "school/classes/MEF.h"
#include "school/classes/Niveau.h"
#include "school/cours/Matiere.h"
#include "school/cours/StructurePRV.h"
#include "school/familles/RelationMatiereMEF.h"
#include "school/familles/RelationRelationsMatiereMEF.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One hour as a fraction of a day, so a count of 2 is stored as 2/24.
constexpr double HeurePrevue = 1.0 / 24;

struct TRequetesRelationMatiereMEFEssai : ::testing::Test {
    // Members are initialised in declaration order, and the ones below call helpers that go
    // through Base. Base must therefore stay first, and Niveau must stay ahead of AvecNiveau,
    // which is built from its number.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TRequetesRelationMatiereMEF &Q = *Base->RequetesRelationMatiereMEF;
    TXiRelationMatiereMEF &Relations = *Base->XiRelationMatiereMEF;
    uint32_t Maths = Matiere(u"MATHS"_s), Algebre = Matiere(u"ALG"_s);
    uint32_t Niveau = [this] {
        TypeNiveau r;
        Base->XiNiveau->ValeursParDefautDe(r);
        r.Libelle = u"6e"_s;
        return Base->XiNiveau->Creer(r);
    }();
    uint32_t AvecNiveau = MEF(Niveau), SansNiveau = MEF(0);

    uint32_t Matiere(const QString &ACode) {
        TypeMatiere r;
        Base->XiMatiere->ValeursParDefautDe(r);
        r.Code = r.Libelle = ACode;
        return Base->XiMatiere->Creer(r);
    }
    uint32_t MEF(uint32_t ANiveau) {
        TypeMEF r;
        Base->XiMEF->ValeursParDefautDe(r);
        r.Formation = r.Libelle = ANiveau ? u"6EME"_s : u"HORS"_s;
        r.NumeroNiveau = ANiveau;
        return Base->XiMEF->Creer(r);
    }
    uint32_t Relation(uint32_t AMEF, uint32_t AMatiere, double AClasse, double ADedoublee,
                      double AReduite, uint32_t AMere = 0, bool ADesactivee = false) {
        TypeRelationMatiereMEF r;
        Relations.ValeursParDefautDe(r);
        r.NumeroMEF = AMEF;
        r.NumeroMatiere = AMatiere;
        r.DureeClasseEtablissement.Valeur = AClasse * HeurePrevue;
        r.DureeDedoubleeEtablissement.Valeur = ADedoublee * HeurePrevue;
        r.DureeReduiteEtablissement.Valeur = AReduite * HeurePrevue;
        r.ModaliteDElection = Obligatoire;
        r.NumeroRelationMere = AMere;
        r.Desactivee = ADesactivee;
        const uint32_t n = Relations.Creer(r);
        // A relation without a mother is its own mother. Its number is known only once Creer has
        // returned, so the row is read again and written a second time with that number.
        if (AMere == 0) {
            r = *Relations.Get(n);
            r.NumeroRelationMere = n;
            Relations.Modifier(n, r);
        }
        return n;
    }
};

} // namespace

// Active, with hours, of a level's code, without daughter.
TEST_F(TRequetesRelationMatiereMEFEssai, RelationPrevue) {
    // Hours of one kind are enough: only the reduced ones differ from zero here.
    const uint32_t prevue = Relation(AvecNiveau, Maths, 0, 0, 1);
    const uint32_t sansHeures = Relation(AvecNiveau, Maths, 0, 0, 0);
    const uint32_t desactivee = Relation(AvecNiveau, Maths, 1, 0, 0, 0, true);
    const uint32_t horsNiveau = Relation(SansNiveau, Maths, 1, 0, 0);
    const uint32_t mere = Relation(AvecNiveau, Maths, 1, 1, 0);
    const uint32_t fille = Relation(AvecNiveau, Algebre, 1, 0, 0, mere);
    // mere is active, has hours and belongs to a level, so this daughter is the one reason for its
    // false below.
    Base->XiRelationRelationsMatiereMEF->Creer({0, mere, fille});
    EXPECT_TRUE(Q.EstRelationMatiereMEFPrevue(prevue));
    EXPECT_TRUE(Q.EstRelationMatiereMEFPrevue(fille));
    for (const uint32_t n : {sansHeures, desactivee, horsNiveau, mere, 999u})
        EXPECT_FALSE(Q.EstRelationMatiereMEFPrevue(n)) << n;
}

// The structure of the level, the subject pair, the modality and the hours of the kind.
TEST_F(TRequetesRelationMatiereMEFEssai, StructureDeRelation) {
    const uint32_t mere = Relation(AvecNiveau, Maths, 2, 0, 1);
    const uint32_t fille = Relation(AvecNiveau, Algebre, 2, 0, 1, mere);
    const uint32_t horsNiveau = Relation(SansNiveau, Maths, 2, 0, 1);
    TypeStructurePRV s{};
    s.NumeroNiveau = Niveau;
    // The pair is the mother's subject, then the relation's own: Maths and Algebre for fille. As
    // mere is its own mother, its pair further down is Maths twice.
    s.NumeroMatiere = Maths;
    s.NumeroSousMatiere = Algebre;
    s.NumeroPonderation = Relations.Get(fille)->NumeroPonderation;
    s.Modalite = Obligatoire;
    s.GenreDuree = gdpReduite;
    // One hour, the same as the reduced hours given to fille; the class structure below gets two
    // hours, like the class hours of mere.
    s.DureeMEF.Valeur = HeurePrevue;
    const uint32_t reduite = Base->XiStructurePRV->Creer(s);
    s.NumeroSousMatiere = Maths;
    s.GenreDuree = gdpClasse;
    s.DureeMEF.Valeur = 2 * HeurePrevue;
    const uint32_t classeMere = Base->XiStructurePRV->Creer(s);

    // Starts at a value that is no expected answer, so the checks can tell an output set to 0 from
    // one left untouched.
    uint32_t structure = 77;
    EXPECT_TRUE(Q.StructurePRVDeRelation(fille, gdpReduite, structure));
    EXPECT_EQ(structure, reduite);
    EXPECT_TRUE(Q.StructurePRVDeRelation(mere, gdpClasse, structure));
    EXPECT_EQ(structure, classeMere);
    // fille does have two class hours, but no structure joins its subject pair to gdpClasse. The
    // search finds nothing and the output is set to 0.
    EXPECT_FALSE(Q.StructurePRVDeRelation(fille, gdpClasse, structure));
    EXPECT_EQ(structure, 0u);
    // A code without level looks for level 0: no such structure.
    EXPECT_FALSE(Q.StructurePRVDeRelation(horsNiveau, gdpClasse, structure));
    // For an unknown relation, and below for a relation whose MEF row has been deleted, the query
    // returns false and leaves the output as it was, unlike a search that finds nothing.
    structure = 77;
    EXPECT_FALSE(Q.StructurePRVDeRelation(999, gdpClasse, structure));
    EXPECT_EQ(structure, 77u);
    Base->XiMEF->SupprimerNumeros(TCardinalDynArray{SansNiveau});
    EXPECT_FALSE(Q.StructurePRVDeRelation(horsNiveau, gdpClasse, structure));
    EXPECT_EQ(structure, 77u);
}
