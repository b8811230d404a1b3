/*
 * Exercises the checker of forecast courses on a small school base. Each test writes rows straight
 * into the tables, usually runs the checker once without correcting to read what it reports on
 * each row, then once correcting to see what became of them. Several tests end on another run
 * whose report must be empty, which shows that one correction leaves nothing for the next.
 * Corrections pass through the fake services installed in the base, so the fixture must install
 * them before the first run.
 */
#include "verify/previsionnel/VerificateurCoursPrevisionnel.h"

#include "verify/VerificationEssai.h"
#include "verify/contrats/ServicesAlignementsPrevisionnelsVerifies.h"
#include "verify/previsionnel/EssaiPrevisionnel.h"
#include "verify/tables/DeclarationsVerificateurs.h"

#include "school/BaseEcoleEssai.h"
#include "school/cours/AlignementMatierePrevisionnel.h"
#include "school/cours/AlignementPrevisionnel.h"
#include "school/cours/CoursPrevisionnel.h"
#include "school/cours/Matiere.h"
#include "school/cours/ServicePrevisionnel.h"
#include "school/parametres/ParametresGrille.h"
#include "school/previsionnel/ClassePrev.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Durations are fractions of a day: 60 minutes are stored as 60 / 1440, and DureeEnUnites(1440)
// turns them back into 60.
constexpr double KMinute = 1.0 / 1440;

// Removes the alignment's row and nothing else. It notes no call, since the tests here look only
// at what happens to the courses.
class TFauxServiceAlignementsCours : public TObjetInterfacable,
                                     public IServiceAlignementPrevisionnelVerifie {
    TAV_INTERFACES(TFauxServiceAlignementsCours, TObjetInterfacable,
                   IServiceAlignementPrevisionnelVerifie)
public:
    explicit TFauxServiceAlignementsCours(TBaseViVur &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    void Supprimer(uint32_t AAlignement) override {
        FBase.XiAlignementPrevisionnel->SupprimerNumeros({AAlignement});
    }

private:
    TBaseViVur &FBase;
};

// AMinutes may be below one: 0.2 gives a line of 12 seconds, which is not zero but is far shorter
// than a place.
TypeCompositionCoursPrev LigneCours(uint32_t ANombre, double AMinutes, bool ADedoublement = false) {
    TypeCompositionCoursPrev c;
    c.NombreCours = ANombre;
    c.DureeCours.Valeur = AMinutes * KMinute;
    c.Dedoublement = ADedoublement;
    return c;
}

// A forecast class of level 6e, 30-minute places, and forecast services of one subject.
struct VerificateurCoursPrevisionnel : ::testing::Test {
    // Must stay declared before Service, whose initialiser dereferences it: members are
    // initialised in the order of their declaration.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // Kept so that tests can read Appels or set Inerte on the very service that the checker calls.
    TPtr<TFauxServiceCoursPrevisionnel> Service =
        InstallerServiceEssai<IServiceCoursPrevisionnelVerifie, TFauxServiceCoursPrevisionnel>(
            *Base);
    uint32_t Classe = 0, Niveau = 0, Matiere = 0;
    int32_t Matieres = 0;

    void SetUp() override {
        InstallerServiceEssai<IServiceAlignementPrevisionnelVerifie, TFauxServiceAlignementsCours>(
            *Base);
        Classe = CreerFormationPrevisionnelleEssai(*Base).Classe;
        // Read back from the class, so that CoursPrev gives its courses the level the checker
        // expects and only the test's own fault is reported.
        Niveau = Base->XiClassePrev->GetExistant(Classe).NumeroNiveau;
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Code = m.Libelle = u"MATHS"_s;
        Matiere = Base->XiMatiere->Creer(m);
        // A sequence of 60 minutes cut in 2 gives the 30-minute place against which the tests
        // count their roundings.
        Base->ParametresGrille->SetPlacesParSequence(2);
        Base->ParametresGrille->SetDureeSequence(60 * KMinute);
    }
    uint32_t Alignement() {
        return Base->XiAlignementPrevisionnel->Creer(TypeAlignementPrevisionnel{0, Matiere, 0});
    }
    // The counter makes each code different within a test: M1, M2 and so on.
    uint32_t NouvelleMatiere() {
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Code = m.Libelle = u"M%1"_s.arg(++Matieres);
        return Base->XiMatiere->Creer(m);
    }
    // A service of the class, in AAlignement when given (each of a subject of its own there,
    // one subject link per subject of an alignment), a father when AEstPere.
    uint32_t ServicePrev(uint32_t AAlignement = 0, bool AEstPere = false) {
        TypeServicePrevisionnel s = Base->XiServicePrevisionnel->Defaut();
        s.NumeroMatiere = AAlignement ? NouvelleMatiere() : Matiere;
        s.NumeroClassePrev = Classe;
        s.EstPere = AEstPere;
        // The same hour as the default line of CoursPrev.
        s.DureeClasse.Valeur = 60 * KMinute;
        if (AAlignement)
            s.NumeroAlignementMatiere = Base->XiAlignementMatierePrevisionnel->Creer(
                TypeAlignementMatierePrevisionnel{0, s.NumeroMatiere, AAlignement});
        const uint32_t n = Base->XiServicePrevisionnel->Creer(s);
        // The row's number is known only once it is created, so its link to itself as father takes
        // a second write.
        s = Base->XiServicePrevisionnel->GetExistant(n);
        s.NumeroServicePere = n;
        Base->XiServicePrevisionnel->Modifier(n, s);
        return n;
    }
    // Writes the service and the alignment exactly as given, without checking them, so that a test
    // can build a course with both, with neither, or with no line. The level is right from the
    // start.
    uint32_t CoursPrev(uint32_t AService, uint32_t AAlignement,
                       QList<TypeCompositionCoursPrev> ALignes = {LigneCours(1, 60)}) {
        return Base->XiCoursPrevisionnel->Creer(
            TypeCoursPrevisionnel{0, Niveau, AService, AAlignement, ALignes});
    }
    const TypeCoursPrevisionnel &C(uint32_t ACours) const {
        return Base->XiCoursPrevisionnel->GetExistant(ACours);
    }
    bool Existe(uint32_t ACours) const { return Base->XiCoursPrevisionnel->Existe(ACours); }
    // Without ACorriger the faults are only reported; an empty string means that nothing was
    // found.
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurCoursPrevisionnel>(*Base, Base->XiCoursPrevisionnel,
                                                             ACorriger);
    }
    // Narrows the report to one course, so that the same message about another course cannot
    // satisfy an expectation.
    QString Entrees(const QString &ARapport, uint32_t ACours) const {
        return EntreesDeLArticle(ARapport, u"TXiCoursPrevisionnel"_s, ACours);
    }
};

TEST_F(VerificateurCoursPrevisionnel, ServiceOuAlignementJamaisLesDeuxNiAucun) {
    // One service alone in its alignment, without a course of its own: the course keeps the
    // service. Two services: it keeps the alignment.
    const uint32_t seul = Alignement(), s1 = ServicePrev(seul);
    const uint32_t partage = Alignement(), s2 = ServicePrev(partage);
    ServicePrev(partage);
    // Both courses carry a service and an alignment at once. What decides the side to keep is the
    // number of services in the alignment: one in seul, two in partage.
    const uint32_t versService = CoursPrev(s1, seul), versAlignement = CoursPrev(s2, partage);
    // Three courses with nothing to keep: neither side filled, a service that is a father, and an
    // alignment without any service. Correction deletes them.
    const uint32_t aucun = CoursPrev(0, 0), pere = CoursPrev(ServicePrev(0, true), 0);
    const uint32_t vide = CoursPrev(0, Alignement());

    const QString essai = Verifier(false);
    for (const uint32_t n : {versService, versAlignement})
        EXPECT_TRUE(Entrees(essai, n).contains(
            u"NumeroAlignementPrev * NumeroServicePrev incorrect pour le CoursPrevisionnel "
            u"numéro %1"_s.arg(n)))
            << essai.toStdString();
    EXPECT_TRUE(Entrees(essai, aucun).contains(u"NumeroAlignementPrev + NumeroServicePrev"_s));
    EXPECT_TRUE(Entrees(essai, pere).contains(u"sur service prévisionnel père"_s));
    EXPECT_TRUE(
        Entrees(essai, vide)
            .contains(
                u"NumeroAlignementPrev incorrect pour le CoursPrevisionnel numéro %1"_s.arg(vide)));

    Verifier(true);
    EXPECT_EQ(C(versService).NumeroAlignementPrev, 0u);
    EXPECT_EQ(C(versService).NumeroServicePrev, s1);
    EXPECT_EQ(C(versAlignement).NumeroServicePrev, 0u);
    EXPECT_EQ(C(versAlignement).NumeroAlignementPrev, partage);
    for (const uint32_t n : {aucun, pere, vide}) EXPECT_FALSE(Existe(n)) << n;
    EXPECT_EQ(Verifier(false), QString());
}

// The alignment has two services, so the mixed course should keep the alignment, as in the test
// above. But another course already holds that alignment alone, and keeping it would make a second
// one, so the mixed course is deleted.
TEST_F(VerificateurCoursPrevisionnel, UnCoteDejaPrisLaisseLeCoursPartir) {
    const uint32_t a = Alignement(), s = ServicePrev(a);
    ServicePrev(a);
    CoursPrev(0, a);
    const uint32_t mixte = CoursPrev(s, a);
    EXPECT_TRUE(Entrees(Verifier(true), mixte).contains(u"Suppression article effectuée"_s));
    EXPECT_FALSE(Existe(mixte));
}

// The alignment's course already covers s1 and s2, so their own courses d1 and d2 count the same
// hours twice. The fault is reported on the alignment's course, which stays, while the others go.
TEST_F(VerificateurCoursPrevisionnel, LesCoursPropresDesServicesAlignesSontDesDoublons) {
    const uint32_t a = Alignement(), s1 = ServicePrev(a), s2 = ServicePrev(a);
    const uint32_t aligne = CoursPrev(0, a), d1 = CoursPrev(s1, 0), d2 = CoursPrev(s2, 0);
    EXPECT_TRUE(
        Entrees(Verifier(false), aligne)
            .contains(
                u"Doublon service prévisionnel pour le CoursPrevisionnel numéro %1"_s.arg(aligne)));
    const QString correction = Verifier(true);
    EXPECT_TRUE(
        Entrees(correction, aligne)
            .contains(u"Suppression cours en doublons pour le CoursPrevisionnel numéro "_s));
    // Both duplicates must leave in a single call, with their numbers in this order; two separate
    // deletions would fail here.
    EXPECT_TRUE(Service->Appels.contains(u"SupprimerTableau %1 %2"_s.arg(d1).arg(d2)))
        << Service->Appels.join(u", "_s).toStdString();
    EXPECT_TRUE(Existe(aligne));
    EXPECT_FALSE(Existe(d1));
    EXPECT_EQ(Verifier(false), QString());
}

TEST_F(VerificateurCoursPrevisionnel, DureesArrondiesALaPlace) {
    // 55 minutes on 30-minute places: down to 30; 20 minutes: up to one place, so that even
    // a line of a few seconds keeps a place.
    const uint32_t horsGrille =
        CoursPrev(ServicePrev(), 0, {LigneCours(1, 55), LigneCours(2, 20), LigneCours(1, 90)});
    // 0.2 minute is 12 seconds: it fills no whole place, yet it is raised to 30 minutes and not
    // dropped.
    const uint32_t secondes = CoursPrev(ServicePrev(), 0, {LigneCours(1, 0.2)});
    // The duration fits the grid, but 0 courses of 60 minutes make a total of 0, and the course is
    // deleted for that.
    const uint32_t sansHeures = CoursPrev(ServicePrev(), 0, {LigneCours(0, 60)});
    const QString essai = Verifier(false);
    for (const uint32_t n : {horsGrille, secondes})
        EXPECT_TRUE(Entrees(essai, n).contains(
            u"DureeCours incorrect pour le CoursPrevisionnel numéro %1"_s.arg(n)))
            << essai.toStdString();
    EXPECT_TRUE(
        Entrees(essai, sansHeures).contains(u"Duree total = 0 pour le CoursPrevisionnel"_s));

    Verifier(true);
    const QList<TypeCompositionCoursPrev> &lignes = C(horsGrille).ListeCompositions;
    // Checked with ASSERT because the lines are indexed just below. Merging adds up the counts: 1
    // course of 55 and 2 of 20 give 3 of 30, and the 90-minute line stays apart.
    ASSERT_EQ(lignes.size(), 2);
    // 55 and 20 minutes both become 30: one line of 3 courses.
    EXPECT_EQ(lignes[0].NombreCours, 3u);
    EXPECT_EQ(lignes[0].DureeCours.DureeEnUnites(1440), 30);
    EXPECT_EQ(lignes[1].DureeCours.DureeEnUnites(1440), 90);
    EXPECT_EQ(C(secondes).ListeCompositions[0].DureeCours.DureeEnUnites(1440), 30);
    EXPECT_FALSE(Existe(sansHeures));
    EXPECT_EQ(Verifier(false), QString());
}

TEST_F(VerificateurCoursPrevisionnel, SansPlacesAucuneDureeNEstHorsGrille) {
    // A grid of no place would round every line to nothing and then delete the course.
    Base->ParametresGrille->SetDureeSequence(0);
    // The same 55 minutes are off the grid in the test above. Here the sequence lasts 0, so there
    // is no place to compare them with and the line passes.
    const uint32_t c = CoursPrev(ServicePrev(), 0, {LigneCours(1, 55)});
    EXPECT_EQ(Entrees(Verifier(false), c), QString());
}

TEST_F(VerificateurCoursPrevisionnel, LeNiveauEstCeluiDuServiceOuDeLAlignement) {
    const uint32_t deService = CoursPrev(ServicePrev(), 0);
    const uint32_t a = Alignement();
    // The level of an alignment's course comes from the services of the alignment, so it needs at
    // least one.
    ServicePrev(a);
    const uint32_t dAlignement = CoursPrev(0, a);
    for (const uint32_t n : {deService, dAlignement}) {
        // C gives a constant reference to the row, so the wrong level is set on a copy and written
        // back with Modifier.
        TypeCoursPrevisionnel c = C(n);
        c.NumeroNiveau = 0;
        Base->XiCoursPrevisionnel->Modifier(n, c);
    }
    const QString essai = Verifier(false);
    for (const uint32_t n : {deService, dAlignement})
        EXPECT_TRUE(Entrees(essai, n).contains(
            u"Niveau incohérent pour le CoursPrevisionnel numéro %1"_s.arg(n)))
            << essai.toStdString();
    Verifier(true);
    EXPECT_EQ(C(deService).NumeroNiveau, Niveau);
    EXPECT_EQ(C(dAlignement).NumeroNiveau, Niveau);
}

TEST_F(VerificateurCoursPrevisionnel, CompositionsLimitees) {
    QList<TypeCompositionCoursPrev> vingt;
    // Durations of 30, 60, up to 600 minutes: all fit the grid and all differ, so neither rounding
    // nor merging shortens the list before the limit is checked.
    for (int i = 1; i <= 20; ++i) vingt << LigneCours(1, 30 * i);
    const uint32_t trop = CoursPrev(ServicePrev(), 0, vingt);
    // The second line keeps the total at 120 minutes. Without it the course would be deleted for a
    // total of 0 before its empty line could be removed.
    const uint32_t incoherent = CoursPrev(ServicePrev(), 0, {LigneCours(0, 60), LigneCours(2, 60)});
    // No line: no hours either, which the total check meets first.
    const uint32_t vide = CoursPrev(ServicePrev(), 0, {});
    const QString essai = Verifier(false);
    EXPECT_TRUE(Entrees(essai, trop).contains(u"a trop de compositions différentes numéro "_s))
        << essai.toStdString();
    EXPECT_TRUE(
        Entrees(essai, incoherent).contains(u"composition incohérente (NombreCours = 0)!"_s));
    EXPECT_TRUE(Entrees(essai, vide).contains(u"n'a pas de composition numéro %1"_s.arg(vide)));

    const QString correction = Verifier(true);
    EXPECT_TRUE(
        Entrees(correction, trop).contains(u"Correction compositions pour le CoursPrevisionnel"_s));
    EXPECT_EQ(C(trop).ListeCompositions.size(), 16);
    // The first 16 lines are kept in their order, so the last one is the 16th, of 480 minutes.
    EXPECT_EQ(C(trop).ListeCompositions[15].DureeCours.DureeEnUnites(1440), 16 * 30);
    ASSERT_EQ(C(incoherent).ListeCompositions.size(), 1);
    EXPECT_EQ(C(incoherent).ListeCompositions[0].NombreCours, 2u);
    EXPECT_FALSE(Existe(vide));
    EXPECT_EQ(Verifier(false), QString());
}

// The composition check alone, as a patch would run it.
QString VerifierCompositions(TBaseEcoleEssai &ABase) {
    TPtr<IErreur> resultat;
    // In a whole run a course without lines is deleted, as CompositionsLimitees shows. Running
    // this check alone is what lets the tests see such a course being composed again.
    VerifierUnitaire<TVerificateurCoursPrevisionnel, TVerificateurCompositionCoursPrevisionnel>(
        ABase, ABase.XiCoursPrevisionnel, resultat);
    return TexteErreur(resultat);
}

TEST_F(VerificateurCoursPrevisionnel, UnCoursSansLigneEstComposeDeSonService) {
    const uint32_t service = ServicePrev();
    TypeServicePrevisionnel s = Base->XiServicePrevisionnel->GetExistant(service);
    // Two different durations, so that each line of the new composition can be traced to its
    // source: the split part gives 60 minutes and comes first, the whole class gives 90.
    s.DureeClasse.Valeur = 90 * KMinute;
    s.DureeDedoublee.Valeur = 60 * KMinute;
    Base->XiServicePrevisionnel->Modifier(service, s);
    const uint32_t vide = CoursPrev(service, 0, {});
    const uint32_t a = Alignement();
    ServicePrev(a);
    // The alignment does have a service, but the course names none itself, and that is what the
    // composition starts from.
    const uint32_t sansService = CoursPrev(0, a, {});

    const QString texte = VerifierCompositions(*Base);
    EXPECT_TRUE(
        texte.contains(u"Correction compositions pour le CoursPrevisionnel numéro %1"_s.arg(vide)))
        << texte.toStdString();
    const QList<TypeCompositionCoursPrev> &lignes = C(vide).ListeCompositions;
    ASSERT_EQ(lignes.size(), 2);
    EXPECT_TRUE(lignes[0].Dedoublement);
    EXPECT_EQ(lignes[0].DureeCours.DureeEnUnites(1440), 60);
    EXPECT_FALSE(lignes[1].Dedoublement);
    EXPECT_EQ(lignes[1].DureeCours.DureeEnUnites(1440), 90);
    // An alignment's course has no service to compose from: it is left, said once.
    EXPECT_EQ(texte.count(u"le CoursPrevisionnel n'a pas de services numéro %1"_s.arg(sansService)),
              1);
    EXPECT_TRUE(Existe(sansService));
}

TEST_F(VerificateurCoursPrevisionnel, UneRecompositionSansEffetSupprimeLeCours) {
    // The service accepts the new composition and writes nothing, so the course still has its 20
    // lines afterwards. The checker must notice this and delete the course, or the same fault
    // would come back at each run.
    Service->Inerte = true;
    QList<TypeCompositionCoursPrev> vingt;
    for (int i = 1; i <= 20; ++i) vingt << LigneCours(1, 30 * i);
    const uint32_t trop = CoursPrev(ServicePrev(), 0, vingt);
    const QString correction = Verifier(true);
    EXPECT_TRUE(Entrees(correction, trop)
                    .contains(u"Suppression du CoursPrevisionnel numéro %1"_s.arg(trop)))
        << correction.toStdString();
    EXPECT_FALSE(Existe(trop));
}

TEST_F(VerificateurCoursPrevisionnel, ServiceAbsentNeChangeRien) {
    // Services are found by the IID of their interface; once it is removed, the checker has
    // nothing to correct courses with and must say so.
    Base->DictionnaireExtensions().SupprimerExtension(IServiceCoursPrevisionnelVerifie::IID);
    const uint32_t incoherent = CoursPrev(ServicePrev(), 0, {LigneCours(0, 60), LigneCours(2, 60)});
    EXPECT_TRUE(Entrees(Verifier(true), incoherent)
                    .contains(u"Service IServiceCoursPrevisionnelVerifie absent"_s));
    // Both lines are still there, the one of 0 courses included: a correction that cannot be
    // carried out leaves the row as it was.
    EXPECT_EQ(C(incoherent).ListeCompositions.size(), 2);
}

TEST_F(VerificateurCoursPrevisionnel, VerifierDureesNonNulleSeule) {
    // Run alone, this check removes the 12-second line and leaves the 60-minute one. A whole run
    // would treat it differently, since DureesArrondiesALaPlace shows such a line raised to a full
    // place.
    const uint32_t nulle = CoursPrev(ServicePrev(), 0, {LigneCours(1, 0.2), LigneCours(1, 60)});
    // Another check's fault is left for the whole run.
    const uint32_t horsGrille = CoursPrev(ServicePrev(), 0, {LigneCours(1, 55)});
    TPtr<IErreur> resultat;
    // Takes no correction flag: the call corrects directly, as the heading expected below
    // confirms.
    TVerificateurCoursPrevisionnel::VerifierDureesNonNulleCoursPrevisionnel(*Base, resultat);
    const QString texte = TexteErreur(resultat);
    EXPECT_TRUE(texte.contains(u"RÉSUMÉ CORRECTIONS"_s)) << texte.toStdString();
    EXPECT_TRUE(
        texte.contains(u"DureeCours nulle pour le CoursPrevisionnel numéro %1"_s.arg(nulle)));
    ASSERT_EQ(C(nulle).ListeCompositions.size(), 1);
    EXPECT_EQ(C(nulle).ListeCompositions[0].DureeCours.DureeEnUnites(1440), 60);
    EXPECT_EQ(C(horsGrille).ListeCompositions[0].DureeCours.DureeEnUnites(1440), 55);
}

TEST(DeclarationsVerificateurs, CoursPrevisionnel) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    // The checks are named by strings, so renaming, adding or removing one must be repeated here.
    // A wrong level is corrected by changing the row, a wrong service or alignment by deleting it.
    const TDeclarationVerificateur ligne{
        TAV_DECLARATION(CoursPrevisionnel),
        u"TXiCoursPrevisionnel",
        {{u"NumeroNiveau", TGenreCorrecteur::Modification},
         {u"NumeroServicePrev", TGenreCorrecteur::Suppression},
         {u"NumeroAlignementPrev", TGenreCorrecteur::Suppression}},
        {u"TVerificateurAlignementEtServicePrevisionnels1DeCoursPrevisionnel"_s,
         u"TVerificateurAlignementEtServicePrevisionnels2DeCoursPrevisionnel"_s,
         u"TVerificateurAlignementPrevisionnel2DeCoursPrevisionnel"_s,
         u"TVerificateurServicePrevisionnel2DeCoursPrevisionnel"_s,
         u"TVerificateurDoublonServicePrevisionnelDeCoursPrevisionnel"_s,
         u"TVerificateurDureesCoursPrevisionnel"_s,
         u"TVerificateurDureesNonNulleCoursPrevisionnel"_s,
         u"TVerificateurDureeTotalCoursPrevisionnel"_s,
         u"TVerificateurCoherenceNiveauDeCoursPrevisionnel"_s,
         u"TVerificateurCoursPrevisionnelPourServicePrevisionnel"_s,
         u"TVerificateurCompositionCoursPrevisionnel"_s}};
    // The result lists the differences between this declaration and the real one, so an empty list
    // means they agree.
    EXPECT_EQ(EcartsDeclaration(*base, ligne), QStringList());
}

} // namespace
