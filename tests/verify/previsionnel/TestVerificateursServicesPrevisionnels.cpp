/*
 * Checks the verifiers of forecast services and of the links around them: what they report, what
 * they repair and through which service. The fixture builds a class, a MEF and a subject relation,
 * and its helpers make healthy fathers and children that each test then damages. A run without
 * correction must report the damage; a run with correction goes through fakes that log their calls
 * and write to the same tables, so a further run shows whether the repair holds. A derived fixture
 * leaves the tree services out to test their absence, and the last test compares the declared
 * correctors and checks with the expected lists.
 */
#include "verify/previsionnel/VerificateursServicesPrevisionnels.h"

#include "verify/VerificationEssai.h"
#include "verify/contrats/ServicesArbreServicesPrevisionnels.h"
#include "verify/previsionnel/EssaiPrevisionnel.h"
#include "verify/tables/DeclarationsVerificateurs.h"

#include "school/BaseEcoleEssai.h"
#include "school/classes/MEF.h"
#include "school/classes/Niveau.h"
#include "school/cours/AlignementMatierePrevisionnel.h"
#include "school/cours/AlignementPrevisionnel.h"
#include "school/cours/CoursPrevisionnel.h"
#include "school/cours/Matiere.h"
#include "school/cours/Ponderation.h"
#include "school/cours/RelationServicesPrevisionnels.h"
#include "school/cours/RelationStructureServiceClassePrev.h"
#include "school/cours/ServicePrevisionnel.h"
#include "school/cours/StructureClassePrev.h"
#include "school/familles/RelationMatiereMEF.h"
#include "school/familles/RelationServicePrevisionnelMatiereMEF.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/previsionnel/RelationClassePrevMEF.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The forecast services over the base's tables, as the services layer keeps them: a deleted
// service takes its links, course and structure links with it and leaves its father one child
// less. Every call is noted.
class TFauxServicesPrevisionnels : public TObjetInterfacable,
                                   public IServiceArbreServicePrevisionnel,
                                   public IServiceRelationServicesPrevisionnelsVerifiee {
    TAV_INTERFACES(TFauxServicesPrevisionnels, TObjetInterfacable, IServiceArbreServicePrevisionnel,
                   IServiceRelationServicesPrevisionnelsVerifiee)
public:
    explicit TFauxServicesPrevisionnels(TBaseViVur &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    // One log for both interfaces, so calls to either appear in the order they were made. Tests
    // look up entries by their exact text.
    QStringList Appels;

    void Supprimer(uint32_t AService) override {
        Appels << u"Supprimer %1"_s.arg(AService);
        TXiRelationServicesPrevisionnels &liens = *FBase.XiRelationServicesPrevisionnels;
        // RelationDuFils gives 0 when the service has no link to a father, as for a root, and the
        // father's count is then left alone.
        if (const uint32_t l = liens.RelationDuFils(AService)) {
            // The father's number is read from the link before the link is deleted, as it cannot
            // be found through it afterwards.
            const uint32_t pere = liens.GetExistant(l).NumeroServicePere;
            liens.SupprimerNumeros({l});
            // A service linked to itself is about to go, and a father that no longer exists has no
            // row to update, so both are passed over.
            if (pere != AService && FBase.XiServicePrevisionnel->Existe(pere)) {
                TypeServicePrevisionnel p = FBase.XiServicePrevisionnel->GetExistant(pere);
                // Takes back the increment made by Fils: a grouping with 2 children that loses one
                // goes to 1.
                --p.NombreDeFils;
                FBase.XiServicePrevisionnel->Modifier(pere, p);
            }
        }
        // Only the links to the children go. The children stay and still hold this number in
        // NumeroServicePere.
        liens.SupprimerNumeros(liens.RelationsDuPere(AService));
        FBase.XiRelationServicePrevisionnelMatiereMEF->SupprimerNumeros(
            FBase.XiRelationServicePrevisionnelMatiereMEF->RelationsDeServicePrev(AService));
        FBase.XiRelationStructureServiceClassePrev->SupprimerNumeros(
            FBase.XiRelationStructureServiceClassePrev->RelationsDeService(AService));
        FBase.XiCoursPrevisionnel->SupprimerNumeros(
            FBase.XiCoursPrevisionnel->CoursDeService(AService));
        // The row goes last, once the links, structures and courses that name it have been
        // removed.
        FBase.XiServicePrevisionnel->SupprimerNumeros({AService});
    }
    void CreerSurModele(TypeServicePrevisionnel &AService, uint32_t &ACree) override {
        // The number comes from Creer, so here the call is noted after the work and not before it.
        // Only the row is made: linking it to a father is a separate call to Creer below.
        ACree = FBase.XiServicePrevisionnel->Creer(AService);
        Appels << u"CreerSurModele %1"_s.arg(ACree);
    }
    void ModifierSurModele(uint32_t AService, TypeServicePrevisionnel &ALigne) override {
        Appels << u"ModifierSurModele %1"_s.arg(AService);
        FBase.XiServicePrevisionnel->Modifier(AService, ALigne);
    }
    void CreerAlignement(uint32_t AService) override {
        Appels << u"CreerAlignement %1"_s.arg(AService);
        TypeServicePrevisionnel s = FBase.XiServicePrevisionnel->GetExistant(AService);
        // Built from the far end: first the alignment, then the subject alignment that points to
        // it, and last the service that points to the subject alignment. Each step needs the
        // number given by the one before.
        const uint32_t a = FBase.XiAlignementPrevisionnel->Creer({0, s.NumeroMatiere, {}});
        s.NumeroAlignementMatiere =
            FBase.XiAlignementMatierePrevisionnel->Creer({0, s.NumeroMatiere, a});
        FBase.XiServicePrevisionnel->Modifier(AService, s);
        // This course belongs to the alignment, in the fourth field, and names no service in the
        // third. The course made by Fils is the reverse.
        FBase.XiCoursPrevisionnel->Creer({0, 0, 0, a, {}});
    }
    void SupprimerAlignement(uint32_t AService) override {
        // Only noted: the tables stay as they were, so a test cannot expect the alignment to be
        // gone after this call.
        Appels << u"SupprimerAlignement %1"_s.arg(AService);
    }
    void DetacherDAlignement(uint32_t AService, bool) override {
        Appels << u"DetacherDAlignement %1"_s.arg(AService);
        TypeServicePrevisionnel s = FBase.XiServicePrevisionnel->GetExistant(AService);
        // Clears the reference held by the service. The alignment rows and their courses remain.
        s.NumeroAlignementMatiere = 0;
        FBase.XiServicePrevisionnel->Modifier(AService, s);
    }
    void CreerFilsDePere(uint32_t AService, bool) override {
        // Only noted, no child is created.
        Appels << u"CreerFilsDePere %1"_s.arg(AService);
    }
    void ActualisationDuree(uint32_t AService, TypeDuree AClasse, TypeDuree ADedoublee,
                            TypeDuree AReduite) override {
        Appels << u"ActualisationDuree %1"_s.arg(AService);
        TypeServicePrevisionnel s = FBase.XiServicePrevisionnel->GetExistant(AService);
        s.DureeClasse = AClasse;
        s.DureeDedoublee = ADedoublee;
        s.DureeReduite = AReduite;
        FBase.XiServicePrevisionnel->Modifier(AService, s);
    }
    void Creer(uint32_t APere, uint32_t AFils) override {
        // Logged as "Lier" with the father first and the child second, to keep it apart from the
        // calls that create services. NombreDeFils of the father is not raised here, although
        // Supprimer lowers it.
        Appels << u"Lier %1 %2"_s.arg(APere).arg(AFils);
        FBase.XiRelationServicesPrevisionnels->Creer({0, APere, AFils});
    }

private:
    TBaseViVur &FBase;
};

// Durations are fractions of a day, so one hour is 1/24 and two hours are 2 * KHeureServices.
constexpr double KHeureServices = 1.0 / 24;

// A forecast class of a MEF, a subject taught in that MEF (relation R), and services of that
// subject for the class.
struct VerificateursServicesPrevisionnels : ::testing::Test {
    // Base must stay the first member: Cours and Structures are installed into it while the
    // fixture is being constructed.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // Filled in SetUp and not here, because whether it is registered depends on AvecServices. The
    // other two fakes are installed in either case.
    TPtr<TFauxServicesPrevisionnels> Services;
    TPtr<TFauxServiceCoursPrevisionnel> Cours =
        InstallerServiceEssai<IServiceCoursPrevisionnelVerifie, TFauxServiceCoursPrevisionnel>(
            *Base);
    TPtr<TFauxServiceStructureClassePrev> Structures =
        InstallerServiceEssai<IServiceStructureClassePrevVerifiee, TFauxServiceStructureClassePrev>(
            *Base);
    uint32_t MEF = 0, Classe = 0, Matiere = 0, R = 0;
    int32_t Matieres = 0;
    // Read by SetUp, so a derived fixture must change it before calling the SetUp of this one.
    bool AvecServices = true;

    void SetUp() override {
        Services = Creer<TFauxServicesPrevisionnels>(*Base);
        if (AvecServices) Installer();
        const TFormationPrevisionnelleEssai f = CreerFormationPrevisionnelleEssai(*Base);
        MEF = f.MEF;
        Classe = f.Classe;
        R = RelationMatiereMEF(MEF);
        // The subject is read back from R so that services made by Service() and the relation they
        // serve agree on it.
        Matiere = Base->XiRelationMatiereMEF->GetExistant(R).NumeroMatiere;
    }
    void Installer() {
        // One object is registered under two identifiers. Each cast selects the interface that
        // belongs to its identifier before the conversion to IInterface, as the two bases are
        // distinct parts of the object.
        Base->DictionnaireExtensions().AjouterExtension(
            IServiceArbreServicePrevisionnel::IID,
            TPtr<IInterface>(static_cast<IServiceArbreServicePrevisionnel *>(Services.get())));
        Base->DictionnaireExtensions().AjouterExtension(
            IServiceRelationServicesPrevisionnelsVerifiee::IID,
            TPtr<IInterface>(
                static_cast<IServiceRelationServicesPrevisionnelsVerifiee *>(Services.get())));
    }
    uint32_t RelationMatiereMEF(uint32_t AMEF, bool ADesactivee = false) {
        return CreerRelationMatiereMEFEssai(*Base, AMEF, Matieres, 0, ADesactivee);
    }
    // A father of its own, serving R, without hours unless AModifier gives some.
    uint32_t Service(const std::function<void(TypeServicePrevisionnel &)> &AModifier = {}) {
        TypeServicePrevisionnel s = Base->XiServicePrevisionnel->Defaut();
        s.NumeroClassePrev = Classe;
        s.NumeroMatiere = Matiere;
        const uint32_t n = Base->XiServicePrevisionnel->Creer(s);
        s = Base->XiServicePrevisionnel->GetExistant(n);
        s.NumeroServicePere = n;
        // Runs after the defaults, so a caller can override any of them, including the service's
        // own number as father.
        if (AModifier) AModifier(s);
        Base->XiServicePrevisionnel->Modifier(n, s);
        // Only a service that still names itself as father is linked to R; one placed under
        // another father is not. The test is on the number and not on EstPere, so a service with
        // EstPere false that kept its own number is linked too.
        if (s.NumeroServicePere == n)
            Base->XiRelationServicePrevisionnelMatiereMEF->Creer({0, n, R});
        return n;
    }
    // A child of APere (not a father) with its own course, switched off so that it needs no
    // alignment.
    uint32_t Fils(uint32_t APere,
                  const std::function<void(TypeServicePrevisionnel &)> &AModifier = {}) {
        // The child settings come first and AModifier last, so a caller can undo them, as the
        // grouping test does to place a father under a grouping.
        const uint32_t f = Service([&](TypeServicePrevisionnel &s) {
            s.EstPere = false;
            s.Desactive = true;
            s.NumeroServicePere = APere;
            if (AModifier) AModifier(s);
        });
        // Link, count and course are written together to keep the tree coherent: the father has
        // one more link and NombreDeFils one more, and the child has its own course. APere must
        // already exist.
        Base->XiRelationServicesPrevisionnels->Creer({0, APere, f});
        TypeServicePrevisionnel p = Base->XiServicePrevisionnel->GetExistant(APere);
        ++p.NombreDeFils;
        Base->XiServicePrevisionnel->Modifier(APere, p);
        Base->XiCoursPrevisionnel->Creer({0, 0, f, 0, {}});
        return f;
    }
    const TypeServicePrevisionnel &Ligne(uint32_t AService) {
        // Gives the row by reference. Tests that want to change it take a copy first and write it
        // back with Modifier.
        return Base->XiServicePrevisionnel->GetExistant(AService);
    }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurServicePrevisionnel>(*Base, Base->XiServicePrevisionnel,
                                                               ACorriger);
    }
    QString Entrees(const QString &ARapport, uint32_t AService) {
        // Narrows the report to one service, so that a test can judge it while other services
        // still have entries.
        return EntreesDeLArticle(ARapport, u"TXiServicePrevisionnel"_s, AService);
    }
};

// The reference case for the others: it shows that what the helpers build raises no message by
// itself, so a message in another test comes from the damage done there.
TEST_F(VerificateursServicesPrevisionnels, UnArbreSainPasseSansRien) {
    const uint32_t pere =
        Service([](TypeServicePrevisionnel &s) { s.DureeClasse = {2 * KHeureServices}; });
    Fils(pere, [](TypeServicePrevisionnel &s) { s.DureeClasse = {2 * KHeureServices}; });
    // A child without hours needs neither alignment nor course.
    Service([&](TypeServicePrevisionnel &s) {
        // Named under pere without a link row and without raising NombreDeFils, which stays 1 for
        // the single link made by Fils. As it is not its own father, Service() does not link it to
        // R either.
        s.EstPere = false;
        s.NumeroServicePere = pere;
    });
    EXPECT_EQ(Verifier(false), QString());
}

// A grouping's child that is no father is made again as a father under the grouping; the
// grouping then passes, its count of children true.
TEST_F(VerificateursServicesPrevisionnels, UnRegroupementNeGroupeQueDesPeres) {
    const uint32_t regroupement =
        Service([](TypeServicePrevisionnel &s) { s.EstRegroupement = true; });
    const uint32_t pere = Fils(regroupement, [](TypeServicePrevisionnel &s) {
        s.EstPere = true;
        s.Desactive = false;
    });
    // Fils gives a course to whatever it creates, but a father must not have one of its own.
    // Removing it leaves the next child as the only fault.
    Base->XiCoursPrevisionnel->SupprimerNumeros(Base->XiCoursPrevisionnel->CoursDeService(pere));
    const uint32_t fils = Fils(regroupement);
    const QString test = Verifier(false);
    // Two children but one message: the child that is a father is not counted. The message carries
    // the number of the grouping, not that of the faulty child.
    EXPECT_EQ(Entrees(test, regroupement).count(u"Un descendant du regroupement n'est pas père"_s),
              1)
        << test.toStdString();
    EXPECT_TRUE(Entrees(test, regroupement)
                    .contains(u"Un descendant du regroupement n'est pas père numéro %1"_s.arg(
                        regroupement)));

    const QString correction = Verifier(true);
    EXPECT_TRUE(correction.contains(
        u"Correction descendants du regroupement numéro %1"_s.arg(regroupement)))
        << correction.toStdString();
    // The child's number may come back for the father made from it.
    EXPECT_TRUE(Services->Appels.contains(u"Supprimer %1"_s.arg(fils))) << correction.toStdString();
    const TypeEnsembleCardinal enfants =
        Base->XiRelationServicesPrevisionnels->ServicesFils(regroupement, false);
    // Still two children: the healthy father is kept, and the deleted child is replaced by a
    // father linked to the same grouping.
    ASSERT_EQ(enfants.Count(), 2);
    for (const uint32_t e : enfants) EXPECT_TRUE(Ligne(e).EstPere) << e;
    EXPECT_EQ(Ligne(regroupement).NombreDeFils, 2u);
    // Only the entries of the grouping have to be empty; what the report says of other services is
    // not judged here.
    EXPECT_EQ(Entrees(Verifier(false), regroupement), QString());
}

// The duration checks on children: negative durations cut to 0 when another is positive, the
// service deleted at the second correction when none is; one kind of hours kept, whole class
// first, then reduced group.
TEST_F(VerificateursServicesPrevisionnels, DureesDesFils) {
    struct TCas {
        double Classe, Dedoublee, Reduite;
        // Whether the service survives the correction. When false, the three expected durations
        // are not read.
        bool Garde;
        double ClasseApres, DedoubleeApres, ReduiteApres;
    };
    // In hours. In -1/0/2 the negative becomes 0 because 2 is positive; in -1/-2/0 nothing is
    // positive and the service goes. In 2/0/3 the whole class wins over the longer reduced group,
    // in 0/1/3 the reduced group wins over the split one, and in 0/1/0 the split hours stand alone
    // and are kept.
    const TCas cas[] = {
        {-1, 0, 2, true, 0, 0, 2}, {-1, -2, 0, false, 0, 0, 0}, {2, 0, 3, true, 2, 0, 0},
        {0, 1, 3, true, 0, 0, 3},  {0, 1, 0, true, 0, 1, 0},
    };
    // One father serves all the cases, so children that were kept pile up under it, and each
    // correction also passes over those already repaired.
    const uint32_t pere = Service();
    for (const TCas &c : cas) {
        const uint32_t f = Fils(pere, [&](TypeServicePrevisionnel &s) {
            s.DureeClasse = {c.Classe * KHeureServices};
            s.DureeDedoublee = {c.Dedoublee * KHeureServices};
            s.DureeReduite = {c.Reduite * KHeureServices};
        });
        const QString correction = Verifier(true);
        const QString cle = u"%1 %2 %3"_s.arg(c.Classe).arg(c.Dedoublee).arg(c.Reduite);
        // ASSERT and not EXPECT: the checks below read the row, which must exist if it was to be
        // kept.
        ASSERT_EQ(Base->XiServicePrevisionnel->Existe(f), c.Garde)
            << cle.toStdString() << correction.toStdString();
        if (!c.Garde) {
            EXPECT_TRUE(
                Entrees(correction, f)
                    .contains(
                        u"Correction impossible sur durée négative du ServicePrevisionnel numéro %1"_s
                            .arg(f)))
                << correction.toStdString();
            EXPECT_TRUE(
                correction.contains(u"Suppression du ServicePrevisionnel numéro %1"_s.arg(f)));
            // The row is gone, so its durations cannot be read.
            continue;
        }
        EXPECT_DOUBLE_EQ(Ligne(f).DureeClasse.Valeur, c.ClasseApres * KHeureServices)
            << cle.toStdString();
        EXPECT_DOUBLE_EQ(Ligne(f).DureeDedoublee.Valeur, c.DedoubleeApres * KHeureServices)
            << cle.toStdString();
        EXPECT_DOUBLE_EQ(Ligne(f).DureeReduite.Valeur, c.ReduiteApres * KHeureServices)
            << cle.toStdString();
        // Compared as standard strings so that a failure prints the entries that are left.
        EXPECT_EQ(Entrees(Verifier(false), f).toStdString(), "") << cle.toStdString();
    }
}

// A lost father: a father names itself again, a child its father through its link; a child
// without link is reported at every correction and kept.
TEST_F(VerificateursServicesPrevisionnels, ServicePerePerdu) {
    const uint32_t pere = Service();
    const uint32_t fils = Fils(pere);
    // Made with Service() and not Fils(), so no link row leads from it to a father. This is what
    // makes its repair impossible later.
    const uint32_t seul = Service([&](TypeServicePrevisionnel &s) { s.EstPere = false; });
    // A father that was deleted, as a damaged file may name it.
    const uint32_t disparu = Service();
    for (const uint32_t n : {pere, fils, seul}) {
        TypeServicePrevisionnel s = Ligne(n);
        s.NumeroServicePere = disparu;
        Base->XiServicePrevisionnel->Modifier(n, s);
    }
    // The link made by Service() goes first, so that the deletion finds the row without
    // attachments. The three services above keep its number, which now leads nowhere.
    Base->XiRelationServicePrevisionnelMatiereMEF->SupprimerNumeros(
        Base->XiRelationServicePrevisionnelMatiereMEF->RelationsDeServicePrev(disparu));
    ASSERT_EQ(Base->XiServicePrevisionnel->SupprimerNumeros({disparu}), 1);
    const QString test = Verifier(false);
    for (const uint32_t n : {pere, fils, seul})
        EXPECT_TRUE(Entrees(test, n).contains(u"NumeroServicePere incorrect"_s)) << n;

    const QString correction = Verifier(true);
    EXPECT_EQ(Ligne(pere).NumeroServicePere, pere);
    // The damaged number is of no help here: the right father comes from the link row that Fils
    // created.
    EXPECT_EQ(Ligne(fils).NumeroServicePere, pere);
    EXPECT_TRUE(Entrees(correction, seul)
                    .contains(u"Correction impossible NumeroServicePere du ServicePrevisionnel "
                              "fils numéro %1"_s.arg(seul)))
        << correction.toStdString();
    EXPECT_TRUE(Base->XiServicePrevisionnel->Existe(seul));
    const QString encore = Verifier(false);
    EXPECT_EQ(Entrees(encore, pere), QString()) << encore.toStdString();
    EXPECT_EQ(Entrees(encore, fils), QString()) << encore.toStdString();
    // Nothing was repaired for this one, so the same message must come back instead of being
    // silenced by the attempt.
    EXPECT_TRUE(Entrees(encore, seul).contains(u"NumeroServicePere incorrect"_s));
}

// Each repair through its service: the count of children, the missing alignment and course,
// a father's course, a root serving nothing, and surplus structures (the highest of a kind
// kept).
TEST_F(VerificateursServicesPrevisionnels, ReparationsParLesServices) {
    const uint32_t compte = Service();
    Fils(compte);
    const uint32_t sansAlignement = Fils(compte, [](TypeServicePrevisionnel &s) {
        // Switched on and given one hour, it now needs an alignment, which the default child of
        // Fils does not.
        s.Desactive = false;
        s.DureeClasse = {KHeureServices};
    });
    // It stays switched off, so no alignment is asked of it. With hours and its course deleted
    // just below, the missing course is its only fault.
    const uint32_t sansCours =
        Fils(compte, [](TypeServicePrevisionnel &s) { s.DureeReduite = {KHeureServices}; });
    Base->XiCoursPrevisionnel->SupprimerNumeros(
        Base->XiCoursPrevisionnel->CoursDeService(sansCours));
    TypeServicePrevisionnel c = Ligne(compte);
    // Set after the last call to Fils, which would have raised it again. The links number three,
    // and that is the count the correction must restore.
    c.NombreDeFils = 7;
    Base->XiServicePrevisionnel->Modifier(compte, c);
    const uint32_t pereAvecCours = Service();
    const uint32_t coursDuPere = Base->XiCoursPrevisionnel->Creer({0, 0, pereAvecCours, 0, {}});
    const uint32_t racineSeule = Service();
    Base->XiRelationServicePrevisionnelMatiereMEF->SupprimerNumeros(
        Base->XiRelationServicePrevisionnelMatiereMEF->RelationsDeServicePrev(racineSeule));

    const uint32_t peuple =
        Service([](TypeServicePrevisionnel &s) { s.DureeClasse = {KHeureServices}; });
    uint32_t structures[3];
    // Two structures share gdpClasse, the first and the third, while gdpReduite appears once. The
    // surplus is therefore structures[0]: the third is kept as the highest of its kind and the
    // second has no rival.
    const TypeGenreDureePrev genres[] = {gdpClasse, gdpReduite, gdpClasse};
    for (int32_t i = 0; i < 3; ++i) {
        TypeStructureClassePrev s;
        Base->XiStructureClassePrev->ValeursParDefautDe(s);
        s.GenreDuree = genres[i];
        structures[i] = Base->XiStructureClassePrev->Creer(s);
        Base->XiRelationStructureServiceClassePrev->Creer({0, structures[i], peuple});
    }

    const QString test = Verifier(false);
    // Each damaged service is paired with its own message, which is then sought only in the
    // entries of that service. A message raised for the wrong one does not pass.
    const std::pair<uint32_t, QString> attendus[] = {
        {compte, u"Nombre de fils incohérent pour le ServicePrevisionnel numéro %1"_s},
        {sansAlignement, u"Incohérence, pas d'alignement du ServicePrevisionnel numéro %1"_s},
        {sansCours,
         u"Incohérence, pas de CoursPrevisionnel pour le ServicePrevisionnel numéro %1"_s},
        {pereAvecCours, u"Incohérence du ServicePrevisionnel père numéro %1"_s},
        {racineSeule, u"Pas de RelationsServiceMatiereMEF numéro %1"_s},
        {peuple, u"Trop de structures prev pour service previsionnel numéro %1"_s},
    };
    for (const auto &[n, texte] : attendus)
        EXPECT_TRUE(Entrees(test, n).contains(texte.arg(n))) << n << " " << test.toStdString();
    EXPECT_TRUE(Services->Appels.isEmpty()) << "a test changes nothing";

    const QString correction = Verifier(true);
    EXPECT_EQ(Ligne(compte).NombreDeFils, 3u);
    EXPECT_NE(Ligne(sansAlignement).NumeroAlignementMatiere, 0u);
    EXPECT_TRUE(Cours->Appels.contains(u"CreerPourService %1"_s.arg(sansCours)));
    EXPECT_TRUE(Cours->Appels.contains(u"Supprimer %1"_s.arg(coursDuPere)));
    EXPECT_FALSE(Base->XiServicePrevisionnel->Existe(racineSeule));
    EXPECT_TRUE(
        correction.contains(u"Suppression du ServicePrevisionnel numéro %1"_s.arg(racineSeule)));
    // Equality and not mere presence: the structures kept must not have been touched.
    EXPECT_EQ(Structures->Appels, QStringList{u"Supprimer %1"_s.arg(structures[0])});
    // The report for the whole table is empty, so one correction was enough and no repair damaged
    // another service.
    EXPECT_EQ(Verifier(false), QString());
}

// Without the forecast services a correction changes nothing and says so.
struct VerificateursServicesPrevisionnelsSansServices : VerificateursServicesPrevisionnels {
    void SetUp() override {
        // Must come before the call below, which reads the flag. Services is still created but not
        // registered, so the verifier cannot find it.
        AvecServices = false;
        VerificateursServicesPrevisionnels::SetUp();
    }
};

TEST_F(VerificateursServicesPrevisionnelsSansServices, RienNeChange) {
    const uint32_t racine = Service();
    // The same damage as racineSeule in the test above, where the correction deletes the service.
    // Here the row must survive, as nothing can carry out the deletion.
    Base->XiRelationServicePrevisionnelMatiereMEF->SupprimerNumeros(
        Base->XiRelationServicePrevisionnelMatiereMEF->RelationsDeServicePrev(racine));
    const QString correction = Verifier(true);
    EXPECT_TRUE(correction.contains(u"Service IServiceArbreServicePrevisionnel absent"_s))
        << correction.toStdString();
    EXPECT_TRUE(Base->XiServicePrevisionnel->Existe(racine));
}

// The links of services to subject-MEF relations: only a root's, to an active relation of
// one of the class's MEFs; a class-forecast structure only for a father to populate.
TEST_F(VerificateursServicesPrevisionnels, LiensDesServices) {
    const uint32_t pere =
        Service([](TypeServicePrevisionnel &s) { s.DureeClasse = {KHeureServices}; });
    const uint32_t fils = Fils(pere);
    // A copy of the first MEF under another name, to which the class is not linked. The relation
    // made in it below is active, so its MEF is all that is wrong with it.
    TypeMEF m = Base->XiMEF->GetExistant(MEF);
    m.Formation = m.Libelle = u"1ERE"_s;
    const uint32_t autreMEF = Base->XiMEF->Creer(m);
    // The link that Service() made, fetched while it is still the only one of pere.
    const uint32_t sain =
        Base->XiRelationServicePrevisionnelMatiereMEF->RelationsDeServicePrev(pere)[0];
    // Each of the three links breaks a single rule: R itself is fine here but the service is a
    // child, the next relation is deactivated, and the last belongs to the other MEF.
    const uint32_t surFils = Base->XiRelationServicePrevisionnelMatiereMEF->Creer({0, fils, R});
    const uint32_t desactivee = Base->XiRelationServicePrevisionnelMatiereMEF->Creer(
        {0, pere, RelationMatiereMEF(MEF, true)});
    const uint32_t horsClasse = Base->XiRelationServicePrevisionnelMatiereMEF->Creer(
        {0, pere, RelationMatiereMEF(autreMEF)});
    // Runs on the table of links and not through Verifier(), which checks the services themselves.
    const QString correction = VerifierTable<TVerificateurRelationServicePrevisionnelMatiereMEF>(
        *Base, Base->XiRelationServicePrevisionnelMatiereMEF, true);
    const TXiRelationServicePrevisionnelMatiereMEF &liens =
        *Base->XiRelationServicePrevisionnelMatiereMEF;
    EXPECT_TRUE(liens.Existe(sain));
    for (const uint32_t l : {surFils, desactivee, horsClasse}) EXPECT_FALSE(liens.Existe(l)) << l;
    EXPECT_TRUE(
        correction.contains(u"ServicePrev incorrect (ne doit pas avoir de relations) pour "
                            "la RelationServicePrevisionnelMatiereMef numéro %1"_s.arg(surFils)));
    EXPECT_TRUE(correction.contains(
        u"RelationMatiereMEF incorrects pour la RelationServicePrevisionnelMatiereMef numéro %1"_s
            .arg(desactivee)));
    EXPECT_TRUE(correction.contains(u"RelationServicePrevisionnelMatiereMef non conforme au MEFs "
                                    "de la classePrev du ServicePrev numéro %1"_s.arg(horsClasse)));

    TypeStructureClassePrev s;
    Base->XiStructureClassePrev->ValeursParDefautDe(s);
    // Both links use the same structure, so only the service can make the difference: pere is a
    // father with one hour, fils a child without hours.
    const uint32_t structure = Base->XiStructureClassePrev->Creer(s);
    const uint32_t dePere = Base->XiRelationStructureServiceClassePrev->Creer({0, structure, pere});
    const uint32_t deFils = Base->XiRelationStructureServiceClassePrev->Creer({0, structure, fils});
    EXPECT_TRUE(VerifierTable<TVerificateurRelationStructureServiceClassePrev>(
                    *Base, Base->XiRelationStructureServiceClassePrev, true)
                    .contains(u"NumeroService incorrect pour le RelationStructureServiceClassePrev "
                              "numéro %1"_s.arg(deFils)));
    EXPECT_TRUE(Base->XiRelationStructureServiceClassePrev->Existe(dePere));
    EXPECT_FALSE(Base->XiRelationStructureServiceClassePrev->Existe(deFils));
}

TEST_F(VerificateursServicesPrevisionnels, ChaqueCorrecteurTrouveSonChamp) {
    const TPtr<TBaseEcoleEssai> &b = Base;
    const TCasCorrecteurs cas[] = {
        TAV_CAS_CORRECTEURS(b, ServicePrevisionnel, 5),
        TAV_CAS_CORRECTEURS(b, RelationServicesPrevisionnels, 2),
        TAV_CAS_CORRECTEURS(b, RelationServicePrevisionnelMatiereMEF, 2),
        TAV_CAS_CORRECTEURS(b, RelationStructureServiceClassePrev, 2),
    };
    for (const TCasCorrecteurs &c : cas) EXPECT_EQ(c.Retenus, c.Declares) << c.Nom;
}

// The correctors, their values and the checks in their order.
TEST(DeclarationsVerificateurs, ServicesPrevisionnels) {
    // No fake is installed: the test only compares declarations and corrects nothing.
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    constexpr auto S = TGenreCorrecteur::Suppression;
    constexpr auto M = TGenreCorrecteur::Modification;
    // Asked of the base and not written as a constant, since it is the replacement value expected
    // of the NumeroPonderation corrector.
    const uint32_t ponderation = base->XiPonderation->NumeroPonderationReservee();
    // Link tables have S for both ends, as a link that has lost one end has nothing left to join.
    // For a service, a lost class or subject means deletion, while alignment, discipline and
    // weighting can be replaced.
    const TDeclarationVerificateur lignes[] = {
        {TAV_DECLARATION(ServicePrevisionnel),
         u"TXiServicePrevisionnel",
         {{u"NumeroAlignementMatiere", M},
          {u"NumeroDiscipline", M},
          {u"NumeroClassePrev", S},
          {u"NumeroMatiere", S},
          {u"NumeroPonderation", M, ponderation}},
         {u"TVerificateurCoherenceNombreDeFilsDuServicePrevisionnel"_s,
          u"TVerificateurRegroupementServicePrevisionnel"_s,
          u"TVerificateurCoherenceAlignementDuServicePrevisionnel"_s,
          u"TVerificateurCoherencetDuServicePrevisionnelPere"_s,
          u"TVerificateurCoursPrevisionnelDuServicePrevisionnel"_s,
          u"TVerificateurNumeroServicePereServicePrevisionnel"_s,
          u"TVerificateurRelationServicePrevisionnelMatiereMEFServicePrevisionnel"_s,
          u"TVerificateurDureePositiveServicePrevisionnel"_s,
          u"TVerificateurCoherenceDureeServicePrevisionnelFils"_s,
          u"TVerificateurStructurePrevServicePrevisionnel"_s}},
        {TAV_DECLARATION(RelationServicesPrevisionnels),
         u"TXiRelationServicesPrevisionnels",
         {{u"NumeroServicePere", S}, {u"NumeroServiceFils", S}},
         {}},
        {TAV_DECLARATION(RelationServicePrevisionnelMatiereMEF),
         u"TXiRelationServicePrevisionnelMatiereMEF",
         {{u"NumeroServicePrev", S}, {u"NumeroRelationMatiereMEF", S}},
         {u"TVerificateurExistanceServicePrevDeRelationServicePrevisionnelMatiereMEF"_s,
          u"TVerificateurRelationDeRelationServicePrevisionnelMatiereMEF"_s,
          u"TVerificateurRelationServicePrevisionnelMatiereMEFNonConforme"_s}},
        {TAV_DECLARATION(RelationStructureServiceClassePrev),
         u"TXiRelationStructureServiceClassePrev",
         {{u"NumeroStructure", S}, {u"NumeroService", S}},
         {u"TVerificateurServicePrevDeRelationStructureServiceClassePrev"_s}},
    };
    // EcartsDeclaration returns the differences, so an empty list means a match and a failure
    // prints what differs.
    for (const TDeclarationVerificateur &ligne : lignes)
        EXPECT_EQ(EcartsDeclaration(*base, ligne), QStringList()) << ligne.Nom;
}

} // namespace
