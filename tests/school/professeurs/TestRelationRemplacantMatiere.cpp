/*
 * Checks the table that links substitute teachers to the subjects they can take over: uniqueness,
 * refused references, sorted lists, and the questions about who may substitute in a subject. The
 * fixture creates two subjects, and each test creates its own teachers, with or without the
 * potential substitute flag, then links them through Lier. Plain lookups see just the rows, while
 * the substitute questions combine the row with the teacher's flag.
 */
#include "school/professeurs/RelationRemplacantMatiere.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/BaseEcoleEssai.h"
#include "school/cours/Matiere.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TRemplacantMatiereEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiRelationRemplacantMatiere &R = *Base->XiRelationRemplacantMatiere;
    uint32_t Matiere(const QString &ACode) {
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Code = ACode;
        m.Libelle = ACode;
        return Base->XiMatiere->Creer(m);
    }
    uint32_t Prof(const QString &ANom, bool ARemplacant) {
        TypeProfesseur p = Base->NouveauProfesseur(ANom, u"Ana"_s);
        p.RemplacantPotentiel = ARemplacant;
        return Base->XiProfesseur->Creer(p);
    }
    uint32_t Lier(uint32_t AProf, uint32_t AMatiere) {
        return R.Creer(TypeRelationRemplacantMatiere{0, AProf, AMatiere});
    }
    // Both initialisers call a member function that uses Base, so Base has to be declared before
    // them.
    uint32_t Maths = Matiere(u"MATHS"_s), Anglais = Matiere(u"ANG"_s);
};

} // namespace

TEST_F(TRemplacantMatiereEssai, UniciteEtValeursInterdites) {
    const uint32_t p = Prof(u"Martin"_s, true);
    Lier(p, Maths);
    EXPECT_THROW(Lier(p, Maths), EExceptionCreationImpossible);
    const struct {
        uint32_t prof, matiere;
    } refus[] = {{Base->XiProfesseur->NumeroProfesseurVide(), Maths},
                 {p, Base->XiMatiere->NumeroMatiereVide()},
                 {0, Maths},
                 {p, 0}};
    for (const auto &c : refus)
        EXPECT_THROW(Lier(c.prof, c.matiere), EExceptionReferencementInvalide)
            << c.prof << " " << c.matiere;
}

TEST_F(TRemplacantMatiereEssai, Listes) {
    const uint32_t a = Prof(u"Martin"_s, true), b = Prof(u"Durand"_s, true);
    const uint32_t raa = Lier(a, Anglais), ram = Lier(a, Maths), rbm = Lier(b, Maths);
    EXPECT_EQ(R.NumeroRelation(a, Maths), ram);
    EXPECT_EQ(R.NumeroRelation(b, Anglais), 0u);
    // Rows come by increasing teacher number. The expected list is chosen by comparing the
    // numbers, so the test does not rely on the order in which Creer hands them out.
    EXPECT_EQ(R.RelationsDeMatiere(Maths),
              (a < b ? TCardinalDynArray{ram, rbm} : TCardinalDynArray{rbm, ram}));
    EXPECT_EQ(R.RelationsDeRemplacant(a),
              (Maths < Anglais ? TCardinalDynArray{ram, raa} : TCardinalDynArray{raa, ram}));
    // The subjects follow the order of the teacher's rows, by increasing subject number, although
    // Anglais was linked before Maths.
    EXPECT_EQ(R.MatieresDeRemplacant(a), (Maths < Anglais ? TCardinalDynArray{Maths, Anglais}
                                                          : TCardinalDynArray{Anglais, Maths}));
    EXPECT_TRUE(R.MatieresDeRemplacant(Prof(u"Seul"_s, true)).isEmpty());
}

TEST_F(TRemplacantMatiereEssai, Remplacants) {
    const uint32_t oui = Prof(u"Martin"_s, true), non = Prof(u"Durand"_s, false),
                   sans = Prof(u"Petit"_s, true);
    Lier(oui, Maths);
    // The table accepts a row for a teacher without the flag; the flag counts only when a
    // substitute is asked for.
    const uint32_t rnon = Lier(non, Maths);

    // The row alone does not make a substitute: the teacher must be a potential one.
    EXPECT_EQ(R.NumeroRelation(non, Maths), rnon);
    struct Cas {
        uint32_t prof, matiere;
        bool remplacant;
    };
    // Each false case lacks something different: a row for the subject, the flag, any row at all,
    // or the teacher. An unknown number such as 9999 answers false and does not throw.
    const Cas cas[] = {{oui, Maths, true},
                       {oui, Anglais, false},
                       {non, Maths, false},
                       {sans, Maths, false},
                       {9999, Maths, false}};
    for (const Cas &c : cas)
        EXPECT_EQ(R.EstRemplacantDeMatiere(c.prof, c.matiere), c.remplacant) << c.prof;

    struct CasListe {
        TCardinalDynArray profs;
        bool tous, un;
    };
    // An empty list gives false to both questions, so "all" is not true by default here. The mixed
    // pair appears in both orders to show that the answer does not hang on the first teacher
    // alone.
    const CasListe listes[] = {
        {{}, false, false},        {{oui}, true, true},         {{oui, non}, false, true},
        {{non, oui}, false, true}, {{non, sans}, false, false},
    };
    for (const CasListe &c : listes) {
        EXPECT_EQ(R.TousRemplacantsDeMatiere(c.profs, Maths), c.tous) << c.profs.size();
        EXPECT_EQ(R.UnRemplacantDeMatiere(c.profs, Maths), c.un) << c.profs.size();
    }
}
