/*
 * Checks how the verifier of GEP divisions repairs names, parts with no class division, and
 * divisions shared by several classes. The fixture registers one double under two service
 * interfaces, so corrections asked of either service reach the tables of the same base. Tests then
 * read the rows back and compare them with the report. Most go through the whole table check,
 * first reporting and then correcting, while the choice between two classes is tested by a direct
 * call to the static method that makes it.
 */
#include "verify/etablissement/VerificateurDivisionGEP.h"

#include "school/BaseEcoleEssai.h"
#include "school/requetes/CoursEssai.h"
#include "verify/VerificationEssai.h"

#include "verify/contrats/ServicesDivisionGEPVerifies.h"

#include "school/classes/Classe.h"
#include "school/cours/Cours.h"
#include "school/etablissement/DivisionGEP.h"
#include "school/etablissement/RelationGroupeDivisionGEP.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The division and class services on the tables, each call noted.
class TFauxServicesDivisionGEP : public TObjetInterfacable,
                                 public IServiceDivisionGEPVerifiee,
                                 public IServiceClasseDivisionGEPVerifiee {
    TAV_INTERFACES(TFauxServicesDivisionGEP, TObjetInterfacable, IServiceDivisionGEPVerifiee,
                   IServiceClasseDivisionGEPVerifiee)
public:
    explicit TFauxServicesDivisionGEP(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;

    // Reads the whole row, changes the name and writes it back, so the other fields, such as
    // Partie, keep their values.
    void ModifierNom(uint32_t ADivision, const QString &ANom) override {
        Appels.append(u"Nom %1"_s.arg(ANom));
        TypeDivisionGEP d = FBase.XiDivisionGEP->GetExistant(ADivision);
        d.Nom = ANom;
        FBase.XiDivisionGEP->Modifier(ADivision, d);
    }
    void Supprimer(uint32_t ADivision, bool) override {
        Appels.append(u"Supprimer %1"_s.arg(ADivision));
        FBase.XiDivisionGEP->SupprimerNumeros(TCardinalDynArray{ADivision});
    }
    // ADivision may be 0, which detaches the class: the tests below read 0 on the class that loses
    // its division.
    void ModifierDivisionGEP(uint32_t AClasse, uint32_t ADivision, bool) override {
        Appels.append(u"Detacher %1"_s.arg(AClasse));
        TypeClasse c = FBase.XiClasse->GetExistant(AClasse);
        c.NumeroDivisionGEP = ADivision;
        FBase.XiClasse->Modifier(AClasse, c);
    }

private:
    TBaseViVur &FBase;
};

struct DivisionsGEP : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // One object stands behind both interfaces, so the calls made through either end up in the
    // same list.
    TPtr<TFauxServicesDivisionGEP> Faux;

    void SetUp() override {
        Faux = Creer<TFauxServicesDivisionGEP>(*Base);
        auto &extensions = Base->DictionnaireExtensions();
        // Each interface is registered under its own IID with a pointer cast to that very
        // interface. The double inherits from both, and the cast settles which of its bases the
        // stored pointer designates; a pointer to the other one under this IID would call the
        // wrong methods.
        extensions.AjouterExtension(
            IServiceDivisionGEPVerifiee::IID,
            TPtr<IInterface>(static_cast<IServiceDivisionGEPVerifiee *>(Faux.get())));
        extensions.AjouterExtension(
            IServiceClasseDivisionGEPVerifiee::IID,
            TPtr<IInterface>(static_cast<IServiceClasseDivisionGEPVerifiee *>(Faux.get())));
    }
    // APartie makes the row a part, whose name is compared apart from those of whole divisions.
    uint32_t Division(const QString &ANom, bool APartie = false) {
        TypeDivisionGEP d = Base->XiDivisionGEP->Defaut();
        d.Nom = ANom;
        d.Partie = APartie;
        return Base->XiDivisionGEP->Creer(d);
    }
    // A class of the division, with a course of that export status when asked.
    uint32_t Classe(const QString &ANom, uint32_t ADivision, bool ACours,
                    TypeStatutExportationSTSWEB AStatut = SESTS_ManuelAutoriserExportAPriori) {
        const uint32_t c = Base->CreerClasse(ANom);
        TypeClasse r = Base->XiClasse->GetExistant(c);
        r.NumeroDivisionGEP = ADivision;
        Base->XiClasse->Modifier(c, r);
        // AStatut has no effect when ACours is false, as no course is then created.
        if (ACours) {
            const TypeDomaine semaines = TypeDomaine::FromArray({2});
            // The lambda fills in the row that CreerCours creates, so the course has its export
            // status from the start; the class is linked to it afterwards.
            const uint32_t cours = CreerCours(*Base, semaines, [&](TypeCours &C) {
                C.DomaineCours = semaines;
                C.StatutExportationSTSWEB = AStatut;
            });
            LierAuCours(*Base, cours, TypeGenreRessource::Classe, c);
        }
        return c;
    }
    uint32_t DivisionDe(uint32_t AClasse) {
        return Base->XiClasse->GetExistant(AClasse).NumeroDivisionGEP;
    }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurDivisionGEP>(*Base, Base->XiDivisionGEP, ACorriger);
    }
};

TEST_F(DivisionsGEP, LesCorrecteursTrouventLeursChamps) {
    EXPECT_EQ(CorrecteursRetenus<TVerificateurDivisionGEP>(*Base, Base->XiDivisionGEP), 3);
}

TEST_F(DivisionsGEP, UnNomAvecBlancsEstCoupeEtRenduUnique) {
    Division(u"3A"_s);
    // Trimmed, the first name becomes 3A, which is taken, and the second 4B, which only a part
    // bears.
    const uint32_t double_ = Division(u" 3A"_s), seul = Division(u"4B "_s);
    // The same name as a part is another key.
    Division(u"4B"_s, true);
    const QString test = Verifier(false);
    EXPECT_TRUE(test.contains(
        u"Le nom de la division gep numéro %1 existe déjà sans espace"_s.arg(double_)))
        << test.toStdString();
    EXPECT_TRUE(
        test.contains(u"Le nom de la division gep numéro %1 contient des espaces"_s.arg(seul)));
    Verifier(true);
    // 3A belongs to the first division, so the suffix _1 is added, whereas 4B needs none.
    EXPECT_EQ(Base->XiDivisionGEP->GetExistant(double_).Nom, u"3A_1"_s);
    EXPECT_EQ(Base->XiDivisionGEP->GetExistant(seul).Nom, u"4B"_s);
    // An empty report from a second correcting pass shows that the new names raise no further
    // fault.
    EXPECT_EQ(Verifier(true), QString());
}

TEST_F(DivisionsGEP, UnePartieSansDivisionDeClasseEstSupprimee) {
    const uint32_t entiere = Division(u"3A"_s), liee = Division(u"3A G1"_s, true),
                   perdue = Division(u"3A G2"_s, true);
    // The relation ties the whole division to the part 3A G1. The part 3A G2 gets none, which
    // makes it the only lost one.
    Base->XiRelationGroupeDivisionGEP->Creer(
        TypeRelationGroupeDivisionGEP{0, tgr_ClassePartie, entiere, liee});
    EXPECT_EQ(Verifier(false).count(u"Partie de DivisionGEP sans divisionGEP numéro"_s), 1);
    Verifier(true);
    EXPECT_TRUE(Base->XiDivisionGEP->Existe(entiere));
    EXPECT_TRUE(Base->XiDivisionGEP->Existe(liee));
    EXPECT_FALSE(Base->XiDivisionGEP->Existe(perdue));
}

TEST_F(DivisionsGEP, UneDivisionGardeUneSeuleClasse) {
    struct TCas {
        const char *Nom;
        // False does not mean the same for both: A then has no course at all, while B still has
        // one, with the status SESTS_ManuelNonExporter.
        bool CoursA, CoursB; // A has the division's name, B not
        bool GardeA;
    };
    // An exportable course weighs more than the name, so B wins the first case. In the second B's
    // course is not exportable and the name decides for A; in the third both have an open course,
    // and the name decides again.
    const TCas cas[] = {
        {"le cours ouvert l'emporte sur le nom", false, true, false},
        {"le nom sans cours ouvert", false, false, true},
        {"le nom et le cours", true, true, true},
    };
    int32_t rang = 0;
    for (const TCas &c : cas) {
        // Each case its own division and classes: A bears the division's name.
        const QString nom = u"3%1"_s.arg(++rang);
        const uint32_t d = Division(nom);
        const uint32_t a = Classe(nom, d, c.CoursA);
        const uint32_t b =
            Classe(u"4%1"_s.arg(rang), d, true,
                   c.CoursB ? SESTS_ManuelAutoriserExportAPriori : SESTS_ManuelNonExporter);
        TPtr<IErreur> resultat;
        // Called directly, this method takes no flag for correcting: it changes the classes at
        // once and puts its messages in resultat.
        TVerificateurDivisionGEP::VerifierCorrespondanceUniqueDivisionGEP(*Base, resultat);
        EXPECT_TRUE(TexteErreur(resultat).contains(
            u"Correction de la correspondance multiple pour la division GEP numéro %1"_s.arg(d)))
            << c.Nom;
        EXPECT_EQ(DivisionDe(a), c.GardeA ? d : 0u) << c.Nom;
        EXPECT_EQ(DivisionDe(b), c.GardeA ? 0u : d) << c.Nom;
    }
}

TEST_F(DivisionsGEP, SansClasseQuiConvientLaPremiereEstGardee) {
    const uint32_t d = Division(u"5C"_s);
    // Neither class is named 5C and neither has a course, so nothing but their order can decide.
    const uint32_t premiere = Classe(u"5A"_s, d, false), seconde = Classe(u"5B"_s, d, false);
    EXPECT_TRUE(Verifier(false).contains(u"est en correspondance avec plusieurs classes"_s));
    Verifier(true);
    EXPECT_EQ(DivisionDe(premiere), d);
    EXPECT_EQ(DivisionDe(seconde), 0u);
    // With one class left on the division, the next pass has nothing to report.
    EXPECT_EQ(Verifier(true), QString());
}

} // namespace
