/*
 * Tests the comparison of forecast durations, then the checker of forecast teacher rows that
 * relies on such durations. A row on a subject alignment must last as long as the forecast course
 * of its alignment; a row without one is a father and must last as long as the rows below it.
 * Relation rows tie fathers to sons, and the checker corrects through a fake service that can be
 * told to do nothing. Tests build a family of rows, read the report, then correct and look at the
 * rows again.
 */
#include "verify/previsionnel/VerificateurProfesseurPrevisionnel.h"

#include "verify/VerificationEssai.h"
#include "verify/contrats/ServiceProfesseurPrevisionnelVerifie.h"
#include "verify/previsionnel/DureesPrevisionnelles.h"

#include "school/BaseEcoleEssai.h"
#include "school/cours/AlignementMatierePrevisionnel.h"
#include "school/cours/AlignementPrevisionnel.h"
#include "school/cours/CoursPrevisionnel.h"
#include "school/cours/Matiere.h"
#include "school/professeurs/ProfesseurPrevisionnel.h"
#include "school/professeurs/RelationProfesseurPrevisionnel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// One hour as a fraction of a day: Ligne multiplies by it and Heures divides by it, so the tests
// speak in hours.
constexpr double KHeurePrev = 1.0 / 24;

TEST(DureesPrevisionnelles, ToleranceRelativeEtAbsolue) {
    struct TCas {
        double A, B;
        bool Egales;
    };
    // NaN differs even from itself, so a comparison that looked for a difference above the bound
    // would wrongly find two NaN equal.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The bound is 1e-12 times the size of the values, and does not shrink with them near 0. At
    // 1000 it is 1e-9, so 0.9e-9 passes and 1.1e-9 does not; at -2 it is 2e-12, which lets 1.5e-12
    // pass and shows that the size is taken without its sign.
    const TCas cas[] = {
        {0, 0, true},
        {0, 1e-12, true}, // the absolute bound near 0
        {0, 3e-12, false},
        {1000, 1000 + 0.9e-9, true}, // 10^-12 of 1000
        {1000, 1000 + 1.1e-9, false},
        {-2, -2 - 1.5e-12, true},
        {2, -2, false},
        {nan, nan, false},
    };
    for (const TCas &c : cas) {
        EXPECT_EQ(DureesPrevisionnellesEgales({c.A}, {c.B}), c.Egales) << c.A << " " << c.B;
        // Swapped as well: the answer must not depend on which duration comes first.
        EXPECT_EQ(DureesPrevisionnellesEgales({c.B}, {c.A}), c.Egales) << c.B << " " << c.A;
    }
}

class TFauxServiceProfesseurPrevisionnel : public TObjetInterfacable,
                                           public IServiceProfesseurPrevisionnelVerifie {
    TAV_INTERFACES(TFauxServiceProfesseurPrevisionnel, TObjetInterfacable,
                   IServiceProfesseurPrevisionnelVerifie)
public:
    explicit TFauxServiceProfesseurPrevisionnel(TBaseViVur &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    // Stops creations and changes of duration but not deletions, so that a test can see the
    // checker fall back on deleting a row.
    bool Inerte = false;

    void Supprimer(uint32_t ALigne) override {
        FBase.XiProfesseurPrevisionnel->SupprimerNumeros({ALigne});
    }
    // The second argument is ignored and the duration stays at zero. An ACree of 0 tells the
    // caller that no row was made.
    void Creer(uint32_t AAlignement, uint32_t, uint32_t ASouhaite, uint32_t &ACree) override {
        TypeProfesseurPrevisionnel r{};
        r.NumeroAlignementMatiere = AAlignement;
        r.NumeroProfSouhaite = ASouhaite;
        ACree = Inerte ? 0 : FBase.XiProfesseurPrevisionnel->Creer(r);
    }
    void InitialiserDuree(uint32_t ALigne, TypeDuree ADuree) override {
        if (Inerte) return;
        // The whole row is read and written back, so that only its duration changes.
        TypeProfesseurPrevisionnel r = FBase.XiProfesseurPrevisionnel->GetExistant(ALigne);
        r.Duree = ADuree;
        FBase.XiProfesseurPrevisionnel->Modifier(ALigne, r);
    }

private:
    TBaseViVur &FBase;
};

struct VerificateurProfesseurPrevisionnel : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TPtr<TFauxServiceProfesseurPrevisionnel> Service =
        InstallerServiceEssai<IServiceProfesseurPrevisionnelVerifie,
                              TFauxServiceProfesseurPrevisionnel>(*Base);
    uint32_t Maths = 0;

    void SetUp() override {
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Code = m.Libelle = u"MATHS"_s;
        Maths = Base->XiMatiere->Creer(m);
    }
    // An alignment of maths whose forecast course lasts AHeures.
    uint32_t Alignement(double AHeures) {
        // Alignments of one subject differ by their colour.
        const uint32_t a = Base->XiAlignementPrevisionnel->Creer(TypeAlignementPrevisionnel{
            0, Maths, TColor(Base->XiAlignementPrevisionnel->NombreArticles() + 1)});
        // Attached to the alignment and to no service: one line of one course, so the course's
        // total is exactly AHeures.
        Base->XiCoursPrevisionnel->Creer(TypeCoursPrevisionnel{
            0, 0, 0, a, {TypeCompositionCoursPrev{1, {AHeures * KHeurePrev}, false, false}}});
        // Returns the number of the subject alignment, not of the alignment, because that is what
        // a teacher row refers to.
        return Base->XiAlignementMatierePrevisionnel->Creer(
            TypeAlignementMatierePrevisionnel{0, Maths, a});
    }
    // With AAlignement at 0 the row is a father, which has no course of its own to be compared
    // with.
    uint32_t Ligne(uint32_t AAlignement, double AHeures, uint32_t ASouhaite = 0) {
        TypeProfesseurPrevisionnel r{};
        r.NumeroAlignementMatiere = AAlignement;
        r.NumeroProfSouhaite = ASouhaite;
        r.Duree.Valeur = AHeures * KHeurePrev;
        return Base->XiProfesseurPrevisionnel->Creer(r);
    }
    void Filiation(uint32_t APere, uint32_t AFils) {
        Base->XiRelationProfesseurPrevisionnel->Creer(
            TypeRelationProfesseurPrevisionnel{0, APere, AFils});
    }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurProfesseurPrevisionnel>(
            *Base, Base->XiProfesseurPrevisionnel, ACorriger);
    }
    double Heures(uint32_t ALigne) const {
        return Base->XiProfesseurPrevisionnel->GetExistant(ALigne).Duree.Valeur / KHeurePrev;
    }
};

TEST_F(VerificateurProfesseurPrevisionnel, PeresFilsEtDurees) {
    const uint32_t deuxHeures = Alignement(2), troisHeures = Alignement(3);
    // A sound father: one son with a son of its own; 2 + 3 hours.
    const uint32_t pere = Ligne(0, 5), fils = Ligne(deuxHeures, 2),
                   petitFils = Ligne(troisHeures, 3);
    Filiation(pere, fils);
    Filiation(fils, petitFils);
    // A father whose only son is gone, and a son whose duration is its course's but for a
    // rounding far below the tolerance.
    const uint32_t fantome = Ligne(0, 0), perdu = Ligne(deuxHeures, 2);
    Filiation(fantome, perdu);
    // The gap of 1e-14 on 2 hours is about 5e-15 in proportion, far inside the bound of 1e-12.
    const uint32_t arrondi = Ligne(deuxHeures, 2 + 1e-14);
    const uint32_t pereArrondi = Ligne(0, 2 + 1e-14);
    Filiation(pereArrondi, arrondi);
    // A son an hour short, and its father counting the wrong total.
    const uint32_t court = Ligne(troisHeures, 2), pereCourt = Ligne(0, 2);
    Filiation(pereCourt, court);
    // Last: a row made after it would take its number again.
    Base->XiProfesseurPrevisionnel->SupprimerNumeros({perdu});
    const QString test = Verifier(false);
    for (const uint32_t n : {pere, fils, petitFils, arrondi, pereArrondi})
        EXPECT_EQ(EntreesDeLArticle(test, u"TXiProfesseurPrevisionnel"_s, n), QString())
            << n << "\n"
            << test.toStdString();
    const QString f = EntreesDeLArticle(test, u"TXiProfesseurPrevisionnel"_s, fantome);
    EXPECT_TRUE(
        f.contains(u"père fantôme (utilisé dans aucune relation) numéro %1"_s.arg(fantome)));
    EXPECT_TRUE(
        f.contains(u"Pas de Fils pour le ProfesseurPrevisionnel père numéro %1"_s.arg(fantome)));
    EXPECT_TRUE(EntreesDeLArticle(test, u"TXiProfesseurPrevisionnel"_s, court)
                    .contains(u"ne correspond pas à la durée de son CoursPrevisionnel numéro "));
    Verifier(true);
    EXPECT_FALSE(Base->XiProfesseurPrevisionnel->Existe(fantome));
    EXPECT_EQ(Heures(court), 3);
    // The father is met before its son is repaired: the first correction gives it the old
    // total, the next run the new one.
    Verifier(true);
    EXPECT_NEAR(Heures(pereCourt), 3, 1e-9);
    EXPECT_EQ(Verifier(false), QString());
}

TEST_F(VerificateurProfesseurPrevisionnel, UnPereQuiEstSonPropreGrandPere) {
    const uint32_t a = Alignement(2);
    const uint32_t pere = Ligne(0, 2), fils = Ligne(a, 2), autre = Ligne(0, 0);
    // The two fathers are each other's son, so going down from either one comes back to it. The
    // third relation adds a real son below the loop.
    Filiation(pere, autre);
    Filiation(autre, pere);
    Filiation(autre, fils);
    const QString test = Verifier(false);
    const QString p = EntreesDeLArticle(test, u"TXiProfesseurPrevisionnel"_s, pere);
    // Said exactly once, and the run must come to an end in spite of the loop. The row does have a
    // son, hence no message about a missing one.
    EXPECT_EQ(p.count(u"père et fils à la fois"_s), 1) << test.toStdString();
    EXPECT_FALSE(p.contains(u"Pas de Fils"));
    Verifier(true);
    EXPECT_FALSE(Base->XiProfesseurPrevisionnel->Existe(pere));
}

TEST_F(VerificateurProfesseurPrevisionnel, DoublonsDeProfesseurSouhaite) {
    const uint32_t a = Alignement(2);
    const uint32_t prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"PIC"_s, u"Ana"_s));
    const uint32_t premier = Ligne(a, 2, prof), second = Ligne(a, 2, prof);
    const uint32_t sansSouhait = Ligne(a, 2), sansSouhaitBis = Ligne(a, 2);
    // 8 hours are four sons of 2 hours, so the father's total adds no fault of its own.
    const uint32_t pere = Ligne(0, 8);
    for (const uint32_t n : {premier, second, sansSouhait, sansSouhaitBis}) Filiation(pere, n);
    const QString test = Verifier(false);
    for (const uint32_t n : {premier, second})
        EXPECT_TRUE(EntreesDeLArticle(test, u"TXiProfesseurPrevisionnel"_s, n)
                        .contains(u"prof souhaité (renseigné) déjà présent"))
            << n;
    // Two rows of one alignment that wish for no teacher are not duplicates of each other.
    for (const uint32_t n : {sansSouhait, sansSouhaitBis})
        EXPECT_EQ(EntreesDeLArticle(test, u"TXiProfesseurPrevisionnel"_s, n), QString());
    const QString correction = Verifier(true);
    // Only the first of the pair goes: once it is deleted, the second is alone with its teacher
    // and stays.
    EXPECT_FALSE(Base->XiProfesseurPrevisionnel->Existe(premier)) << correction.toStdString();
    EXPECT_TRUE(Base->XiProfesseurPrevisionnel->Existe(second));
}

TEST_F(VerificateurProfesseurPrevisionnel, UneDureeQuiNePrendPasSupprimeLaLigne) {
    const uint32_t a = Alignement(2);
    const uint32_t pere = Ligne(0, 1), fils = Ligne(a, 1);
    Filiation(pere, fils);
    // The course lasts 2 hours and the son 1. The correction is announced but changes nothing, so
    // the checker deletes the row, which the service still allows.
    Service->Inerte = true;
    const QString texte = Verifier(true);
    EXPECT_TRUE(
        texte.contains(u"Correction durée du ProfesseurPrevisionnel numéro %1"_s.arg(fils)));
    EXPECT_TRUE(texte.contains(u"Suppression du ProfesseurPrevisionnel numéro %1"_s.arg(fils)));
    EXPECT_FALSE(Base->XiProfesseurPrevisionnel->Existe(fils));
}

} // namespace
