/*
 * Tests the rows that plan a teacher for a subject, and the father and child links between those
 * rows. The fixture prepares one subject, one alignment, the row joining the two, one discipline
 * and two teachers, then each test adds services with Service and joins them with Lier. Services
 * are checked through look-ups by alignment and discipline. Links are checked through filtered
 * teacher lists and through walks down the tree. GoogleTest builds a new fixture for each test, so
 * numbers and rows do not carry over.
 */
#include "school/professeurs/ProfesseurPrevisionnel.h"
#include "school/professeurs/RelationProfesseurPrevisionnel.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "data/tables/index/IndexComparaison.h"
#include "school/BaseEcoleEssai.h"
#include "school/cours/AlignementMatierePrevisionnel.h"
#include "school/cours/AlignementPrevisionnel.h"
#include "school/cours/Matiere.h"
#include "school/personnels/Discipline.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One alignment of one subject, two teachers, one discipline.
struct TProfesseurPrevisionnelEssai : ::testing::Test {
    // Must stay the first member: the references and numbers below are initialised from it, in
    // declaration order.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiProfesseurPrevisionnel &S = *Base->XiProfesseurPrevisionnel;
    TXiRelationProfesseurPrevisionnel &R = *Base->XiRelationProfesseurPrevisionnel;
    uint32_t Maths = [this] {
        TypeMatiere r;
        Base->XiMatiere->ValeursParDefautDe(r);
        r.Code = r.Libelle = u"MATHS"_s;
        return Base->XiMatiere->Creer(r);
    }();
    uint32_t Alignement =
        Base->XiAlignementPrevisionnel->Creer(TypeAlignementPrevisionnel{0, Maths, 0});
    // Services refer to this joining row and not to the alignment itself, so it can only be
    // created once Maths and Alignement have their numbers.
    uint32_t Lien = Base->XiAlignementMatierePrevisionnel->Creer(
        TypeAlignementMatierePrevisionnel{0, Maths, Alignement});
    uint32_t Discipline = [this] {
        TypeDiscipline r;
        Base->XiDiscipline->ValeursParDefautDe(r);
        r.Nom = u"Mathématiques"_s;
        return Base->XiDiscipline->Creer(r);
    }();
    uint32_t P1 = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
    uint32_t P2 = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Durand"_s, u"Anne"_s));

    // Only the wished teacher is required. A proposed teacher of 0 means none yet.
    uint32_t Service(uint32_t ASouhaite, uint32_t APropose = 0, bool ADeLaDiscipline = true,
                     bool ADesactive = false) {
        TypeProfesseurPrevisionnel r{};
        r.NumeroAlignementMatiere = Lien;
        r.NumeroProfSouhaite = ASouhaite;
        r.NumeroProfPropose = APropose;
        r.NumeroDiscipline = Discipline;
        r.ProfDeLaDiscipline = ADeLaDiscipline;
        r.Desactive = ADesactive;
        return S.Creer(r);
    }
    // The father comes first. The leading 0 is the row's own number, and Creer returns the number
    // to use.
    uint32_t Lier(uint32_t APere, uint32_t AFils) {
        return R.Creer(TypeRelationProfesseurPrevisionnel{0, APere, AFils});
    }
};

} // namespace

// A new record before distribution; the look-ups of the service table.
TEST_F(TProfesseurPrevisionnelEssai, ServicesEtRepartition) {
    TypeProfesseurPrevisionnel r{};
    EXPECT_EQ(r.EtatService, NonAttribue);
    EXPECT_EQ(r.CauseEchec, ceInconnu);
    EXPECT_TRUE(TXiProfesseurPrevisionnel::EstSansAlignement(r));
    r.EtatService = EnEchecRepart;
    r.CauseEchec = ceHSMaxProfAtteint;
    r.EstRattache = true;
    // The three fields set above must all return to their starting values, including the
    // attachment flag.
    TXiProfesseurPrevisionnel::ReinitialiserRepartition(r);
    EXPECT_EQ(r.EtatService, NonAttribue);
    EXPECT_EQ(r.CauseEchec, ceInconnu);
    EXPECT_FALSE(r.EstRattache);

    // Every reference accepts 0.
    const uint32_t libre = S.Creer(TypeProfesseurPrevisionnel{});
    // A service without a joining row resolves to 0 instead of throwing.
    EXPECT_EQ(S.AlignementDuService(libre), 0u);
    EXPECT_EQ(S.MatiereDuService(libre), 0u);
    const uint32_t a = Service(P1), b = Service(P2, P1);
    EXPECT_EQ(S.ServicesDeAlignement(Lien), (TCardinalDynArray{a, b}));
    EXPECT_EQ(S.ServicesDeDiscipline(Discipline), (TCardinalDynArray{a, b}));
    // Found in two steps: the service gives Lien, and Lien gives the value. AlignementDuService
    // stops at Lien itself, while MatiereDuService goes on to Maths.
    EXPECT_EQ(S.AlignementDuService(a), Lien);
    EXPECT_EQ(S.MatiereDuService(a), Maths);
    // An unknown service number also gives 0.
    EXPECT_EQ(S.MatiereDuService(999), 0u);
    // P1 is wished by a and proposed for b, so the checked deletion must refuse.
    EXPECT_THROW(Base->XiProfesseur->Supprimer({P1}), EExceptionReferencementArticleSurSuppression);
}

// The first index puts deactivated services first.
TEST_F(TProfesseurPrevisionnelEssai, DesactivesDAbord) {
    // The deactivated service is created second, so creation order alone would give the opposite
    // of the expected list.
    const uint32_t actif = Service(P1), desactive = Service(P1, 0, true, true);
    const TIndexComparaison_ *premier = nullptr;
    for (const TIndexComparaison_ *i : S.IndexTries())
        if (!i->EstUnique()) {
            premier = i;
            break;
        }
    // Stops the test here if no non-unique index was found, before the pointer is used.
    ASSERT_NE(premier, nullptr);
    EXPECT_EQ(premier->Numeros(), (TCardinalDynArray{desactive, actif}));
}

// Fathers and children; children are left out of the teachers' lists unless asked.
TEST_F(TProfesseurPrevisionnelEssai, PeresEtFils) {
    // The three services share the wished and the proposed teacher. Only seul has
    // ProfDeLaDiscipline false, which sets it apart in the discipline look-up.
    const uint32_t pere = Service(P1, P1), fils = Service(P1, P1), seul = Service(P1, P1, false);
    const uint32_t lien = Lier(pere, fils);
    EXPECT_EQ(R.RelationDuFils(fils), lien);
    EXPECT_TRUE(R.EstFils(fils));
    EXPECT_FALSE(R.EstFils(pere));
    // A child gives its father, and a service that is nobody's child gives itself, so the result
    // can be used without testing EstFils first.
    EXPECT_EQ(R.PereOuLuiMeme(fils), pere);
    EXPECT_EQ(R.PereOuLuiMeme(pere), pere);
    EXPECT_EQ(R.RelationsDuPere(pere), (TCardinalDynArray{lien}));
    // A child has one father at most: fils already belongs to pere, so a second father is refused
    // as a duplicate.
    EXPECT_THROW(Lier(seul, fils), EExceptionCreationImpossible);
    EXPECT_THROW(Lier(pere, 999), EExceptionReferencementInvalide);

    // With false, fils drops out because it is a child. With true it returns, in its place between
    // pere and seul.
    EXPECT_EQ(R.ServicesSouhaitesPour(P1, false), (TCardinalDynArray{pere, seul}));
    EXPECT_EQ(R.ServicesSouhaitesPour(P1, true), (TCardinalDynArray{pere, fils, seul}));
    EXPECT_EQ(R.ServicesProposesA(P1, false), (TCardinalDynArray{pere, seul}));
    EXPECT_TRUE(R.ServicesProposesA(P2, true).isEmpty());
    // seul does not want a teacher of its discipline.
    EXPECT_EQ(R.ServicesProposesDansDiscipline(Discipline, P1, true),
              (TCardinalDynArray{pere, fils}));
    // Discipline 0 matches nothing, even though P1 has proposed services.
    EXPECT_TRUE(R.ServicesProposesDansDiscipline(0, P1, true).isEmpty());
}

// The subtree below a father; a missing child hides its descendants, and a cycle ends.
TEST_F(TProfesseurPrevisionnelEssai, Descendants) {
    // The tree built here is a over b and d, with c below b.
    const uint32_t a = Service(P1), b = Service(P1), c = Service(P1), d = Service(P1);
    const uint32_t x = Service(P2), y = Service(P2), z = Service(P2);
    const uint32_t ab = Lier(a, b), bc = Lier(b, c), ad = Lier(a, d);
    // The starting service is not part of its own descendants. The walk from a collects b, then c
    // through b, and d.
    EXPECT_EQ(R.FilsDescendants(a), (TypeEnsembleCardinal{b, c, d}));
    EXPECT_EQ(R.RelationsDescendantes(a), (TypeEnsembleCardinal{ab, bc, ad}));
    EXPECT_EQ(R.FilsDescendants(c), TypeEnsembleCardinal{});
    // This deletion skips the reference check, so the links ab and bc still name b. The walk stops
    // at the missing b and never reaches c, which leaves only d.
    S.SupprimerNumeros(TCardinalDynArray{b});
    EXPECT_EQ(R.FilsDescendants(a), (TypeEnsembleCardinal{d}));

    // x father of y and y father of x: two valid rows of a damaged file.
    const uint32_t xy = Lier(x, y), yx = Lier(y, x);
    // The walk comes back to x through yx, but x is not listed below itself. Both links are still
    // reported.
    EXPECT_EQ(R.FilsDescendants(x), (TypeEnsembleCardinal{y}));
    EXPECT_EQ(R.RelationsDescendantes(x), (TypeEnsembleCardinal{xy, yx}));
    // A service may even be linked to itself. The walk ends and finds no descendant.
    Lier(z, z);
    EXPECT_EQ(R.FilsDescendants(z), TypeEnsembleCardinal{});
}
