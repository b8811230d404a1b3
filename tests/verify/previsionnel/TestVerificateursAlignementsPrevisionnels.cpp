/*
 * Tests two checkers: one for forecast alignments, which need a course, a service and a subject
 * and colour that agree with their services, and one for subject alignments, which need a service
 * and a forecast teacher row. The fixture builds alignments with chosen parts left out, and each
 * test compares the report with the state of the tables after correction. Corrections go through
 * fake services that can refuse or do nothing, which shows what the checkers do when a repair
 * fails. The alignment service is installed for every test, the two others only where they are
 * needed.
 */
#include "verify/previsionnel/VerificateursAlignementsPrevisionnels.h"

#include "verify/VerificationEssai.h"
#include "verify/contrats/ServiceProfesseurPrevisionnelVerifie.h"
#include "verify/contrats/ServicesAlignementsPrevisionnelsVerifies.h"

#include "school/BaseEcoleEssai.h"
#include "school/cours/AlignementMatierePrevisionnel.h"
#include "school/cours/AlignementPrevisionnel.h"
#include "school/cours/CoursPrevisionnel.h"
#include "school/cours/Matiere.h"
#include "school/cours/ServicePrevisionnel.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/professeurs/ProfesseurPrevisionnel.h"

#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Deletes an alignment, or refuses when Refuser.
class TFauxServiceAlignements : public TObjetInterfacable,
                                public IServiceAlignementPrevisionnelVerifie {
    TAV_INTERFACES(TFauxServiceAlignements, TObjetInterfacable,
                   IServiceAlignementPrevisionnelVerifie)
public:
    explicit TFauxServiceAlignements(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    bool Refuser = false;
    void Supprimer(uint32_t AAlignement) override {
        // Raised before the table is touched, so a refused deletion leaves the row in place.
        if (Refuser) throw Exception(u"refus"_s);
        FBase.XiAlignementPrevisionnel->SupprimerNumeros({AAlignement});
    }

private:
    TBaseViVur &FBase;
};

// Deletes a subject alignment; makes a forecast teacher for one unless Inerte.
class TFauxServicesAlignementsMatiere : public TObjetInterfacable,
                                        public IServiceAlignementMatierePrevisionnelVerifie {
    TAV_INTERFACES(TFauxServicesAlignementsMatiere, TObjetInterfacable,
                   IServiceAlignementMatierePrevisionnelVerifie)
public:
    explicit TFauxServicesAlignementsMatiere(TBaseViVur &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    void Supprimer(uint32_t ALien) override {
        FBase.XiAlignementMatierePrevisionnel->SupprimerNumeros({ALien});
    }

private:
    TBaseViVur &FBase;
};
// Only Creer has an effect. Deleting a row and setting its duration do nothing, since the tests
// here count the rows created and look at the course they were made for.
class TFauxServiceLignesPrev : public TObjetInterfacable,
                               public IServiceProfesseurPrevisionnelVerifie {
    TAV_INTERFACES(TFauxServiceLignesPrev, TObjetInterfacable,
                   IServiceProfesseurPrevisionnelVerifie)
public:
    explicit TFauxServiceLignesPrev(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    bool Inerte = false;
    // The course given to each creation, noted even when Inerte then prevents the row from being
    // made.
    QList<uint32_t> Cours;
    void Supprimer(uint32_t) override {}
    void InitialiserDuree(uint32_t, TypeDuree) override {}
    void Creer(uint32_t ALien, uint32_t ACours, uint32_t, uint32_t &ACree) override {
        Cours << ACours;
        TypeProfesseurPrevisionnel r{};
        r.NumeroAlignementMatiere = ALien;
        // A number of 0 tells the checker that no row was created.
        ACree = Inerte ? 0 : FBase.XiProfesseurPrevisionnel->Creer(r);
    }

private:
    TBaseViVur &FBase;
};

struct VerificateursAlignementsPrevisionnels : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // Kept so that a test can set Refuser on the service that the checker calls.
    TPtr<TFauxServiceAlignements> Service =
        InstallerServiceEssai<IServiceAlignementPrevisionnelVerifie, TFauxServiceAlignements>(
            *Base);
    uint32_t Maths = 0, Anglais = 0, Classe = 0;

    void SetUp() override {
        Maths = Matiere(u"MATHS"_s);
        Anglais = Matiere(u"ANGLAIS"_s);
        // One class is enough: the services of an alignment differ by their subject.
        Classe = Base->XiClassePrev->Creer(TypeClassePrev{0, u"6A"_s, 0, true});
    }
    uint32_t Matiere(const QString &ACode) {
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Code = m.Libelle = ACode;
        return Base->XiMatiere->Creer(m);
    }
    // An alignment of that subject and colour, with its forecast course unless ASansCours,
    // and a forecast service of each subject of AServices.
    uint32_t Alignement(uint32_t AMatiere, TColor ACouleur,
                        std::initializer_list<uint32_t> AServices, bool ASansCours = false) {
        const uint32_t a = Base->XiAlignementPrevisionnel->Creer(
            TypeAlignementPrevisionnel{0, AMatiere, ACouleur});
        // The course has no lines, because these checks ask only whether the alignment has a
        // course.
        if (!ASansCours) Base->XiCoursPrevisionnel->Creer(TypeCoursPrevisionnel{0, 0, 0, a, {}});
        for (const uint32_t m : AServices) {
            // The link between subject and alignment comes first, because the service refers to
            // the alignment only through it.
            const uint32_t lien = Base->XiAlignementMatierePrevisionnel->Creer(
                TypeAlignementMatierePrevisionnel{0, m, a});
            TypeServicePrevisionnel s = Base->XiServicePrevisionnel->Defaut();
            s.NumeroMatiere = m;
            s.NumeroClassePrev = Classe;
            s.NumeroAlignementMatiere = lien;
            const uint32_t n = Base->XiServicePrevisionnel->Creer(s);
            // The service is its own father, and its number is known only after its creation,
            // hence the second write.
            s = Base->XiServicePrevisionnel->GetExistant(n);
            s.NumeroServicePere = n;
            Base->XiServicePrevisionnel->Modifier(n, s);
        }
        return a;
    }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurAlignementPrevisionnel>(
            *Base, Base->XiAlignementPrevisionnel, ACorriger);
    }
    const TypeAlignementPrevisionnel &A(uint32_t AAlignement) const {
        return Base->XiAlignementPrevisionnel->GetExistant(AAlignement);
    }
};

TEST_F(VerificateursAlignementsPrevisionnels, MatiereCouleurEtUtilisation) {
    const TColor sans = TXiAlignementPrevisionnel::CouleurParDefaut();
    // Two services, one of them in the alignment's own subject: both the subject and the chosen
    // colour are legitimate.
    const uint32_t deuxServices = Alignement(Maths, 0xFF0000, {Maths, Anglais});
    // A single service, in English, under an alignment of maths: the subject disagrees, and an
    // alignment of one service should not have a colour of its own.
    const uint32_t autreMatiere = Alignement(Maths, 0x00FF00, {Anglais});
    // This one and the next each lack one thing only, the course here and the service there, so
    // that each message has a single cause.
    const uint32_t sansCours = Alignement(Maths, sans, {Maths}, true);
    const uint32_t sansService = Alignement(Anglais, sans, {});
    const QString test = Verifier(false);
    const auto entrees = [&](uint32_t N) {
        return EntreesDeLArticle(test, u"TXiAlignementPrevisionnel"_s, N);
    };
    EXPECT_EQ(entrees(deuxServices), QString()) << test.toStdString();
    EXPECT_TRUE(
        entrees(autreMatiere)
            .contains(
                u"NumeroMatiere <> du service previsionnel pour le AlignementPrevisionnel Numéro = %1"_s
                    .arg(autreMatiere)));
    EXPECT_TRUE(
        entrees(autreMatiere).contains(u"Couleur incorrect pour le AlignementPrevisionnel"));
    EXPECT_TRUE(entrees(sansCours).contains(u"(utilisé par aucun cours prévisionnel) Numéro = "));
    EXPECT_TRUE(
        entrees(sansService).contains(u"(utilisé par aucun service prévisionnel) Numéro = "));
    const QString correction = Verifier(true);
    // The alignment takes the subject of its only service and goes back to the default colour,
    // while the one with two services keeps its own.
    EXPECT_EQ(A(autreMatiere).NumeroMatiere, Anglais);
    EXPECT_EQ(A(autreMatiere).Couleur, sans);
    EXPECT_EQ(A(deuxServices).Couleur, TColor(0xFF0000));
    EXPECT_FALSE(Base->XiAlignementPrevisionnel->Existe(sansCours));
    EXPECT_FALSE(Base->XiAlignementPrevisionnel->Existe(sansService));
    // Deleted by the course check: the service check does not run on it.
    EXPECT_EQ(EntreesDeLArticle(correction, u"TXiAlignementPrevisionnel"_s, sansCours)
                  .count(u"Suppression alignement prévisionnel numéro = "_s),
              1);
    EXPECT_EQ(Verifier(false), QString());
}

TEST_F(VerificateursAlignementsPrevisionnels, UneSuppressionRefuseeEstDite) {
    const uint32_t sansService = Alignement(Anglais, 0, {});
    // The exception must not leave the run: the checker turns it into a line of the report, and
    // the alignment is still there afterwards.
    Service->Refuser = true;
    EXPECT_TRUE(Verifier(true).contains(
        u"Echec suppression alignement prévisionnel numéro = %1"_s.arg(sansService)));
    EXPECT_TRUE(Base->XiAlignementPrevisionnel->Existe(sansService));
}

TEST_F(VerificateursAlignementsPrevisionnels, AlignementsMatiereServicesEtProfesseurs) {
    InstallerServiceEssai<IServiceAlignementMatierePrevisionnelVerifie,
                          TFauxServicesAlignementsMatiere>(*Base);
    const auto lignes =
        InstallerServiceEssai<IServiceProfesseurPrevisionnelVerifie, TFauxServiceLignesPrev>(*Base);
    const uint32_t a = Alignement(Maths, 0, {Maths, Anglais});
    // One link for each of the two subjects. The test does not depend on their order: the first
    // gets a teacher row, the second goes without.
    const TCardinalDynArray liens = Base->XiAlignementMatierePrevisionnel->LiensDeAlignement(a);
    ASSERT_EQ(liens.size(), 2);
    TypeProfesseurPrevisionnel r{};
    r.NumeroAlignementMatiere = liens[0];
    Base->XiProfesseurPrevisionnel->Creer(r);
    // The alignment has a course but no service, so nothing uses this link. It is reported and
    // then deleted, without a teacher being created for it.
    const uint32_t fantome = Base->XiAlignementMatierePrevisionnel->Creer(
        TypeAlignementMatierePrevisionnel{0, Maths, Alignement(Anglais, 0, {})});
    // A reference, so that the checks below see the table as each correction leaves it.
    auto &table = *Base->XiAlignementMatierePrevisionnel;
    const QString test =
        VerifierTable<TVerificateurAlignementMatierePrevisionnel>(*Base, &table, false);
    EXPECT_EQ(EntreesDeLArticle(test, u"TXiAlignementMatierePrevisionnel"_s, liens[0]), QString());
    EXPECT_TRUE(EntreesDeLArticle(test, u"TXiAlignementMatierePrevisionnel"_s, liens[1])
                    .contains(u"Pas de ProfesseurPrevisionnel pour l'AlignementMatierePrevisionnel "
                              u"numéro = %1"_s.arg(liens[1])));
    EXPECT_TRUE(EntreesDeLArticle(test, u"TXiAlignementMatierePrevisionnel"_s, fantome)
                    .contains(u"AlignementMatierePrevisionnel fantôme"));
    VerifierTable<TVerificateurAlignementMatierePrevisionnel>(*Base, &table, true);
    EXPECT_FALSE(table.Existe(fantome));
    EXPECT_EQ(Base->XiProfesseurPrevisionnel->ServicesDeAlignement(liens[1]).size(), 1);
    // Exactly one creation, for the link that had no teacher, and with the course of its
    // alignment: the sound link and the unused one asked for none.
    EXPECT_EQ(lignes->Cours, (QList<uint32_t>{Base->XiCoursPrevisionnel->NumeroCoursPrev(0, a)}));
    EXPECT_EQ(VerifierTable<TVerificateurAlignementMatierePrevisionnel>(*Base, &table, false),
              QString());

    // A creation that does not take: the second correction deletes the subject alignment.
    lignes->Inerte = true;
    const uint32_t b = Alignement(Maths, 0, {Maths});
    // A single subject gives a single link, which has a service but no teacher row.
    const uint32_t seul = Base->XiAlignementMatierePrevisionnel->LiensDeAlignement(b).first();
    // One correcting run goes through both steps: the creation returns 0, the teacher is still
    // missing, and the link is deleted through its own service.
    EXPECT_TRUE(
        VerifierTable<TVerificateurAlignementMatierePrevisionnel>(*Base, &table, true)
            .contains(u"Suppression de l'AlignementMatierePrevisionnel numéro = %1"_s.arg(seul)));
    EXPECT_FALSE(table.Existe(seul));
}

} // namespace
