/*
 * Exercises several small table verifiers on one test database: limits on the constraints of
 * classes and teachers, journeys between sites, and courses that hinder a council session. Each
 * test plants rows around a limit, reads the report of a run without correction or applies a
 * correcting run, then looks at the rows left. Day limits are computed from the number of working
 * days in the cycle instead of being written as constants. A last test counts the field correctors
 * that the verifiers really keep.
 */
#include "verify/cours/VerificateursContraintes.h"

#include "verify/VerificationEssai.h"

#include "verify/cours/VerificateurMemoCours.h"
#include "verify/notation/VerificateurNoteDEleve.h"
#include "verify/viescolaire/VerificateurInfosDemandeRemplacement.h"

#include "school/BaseEcoleEssai.h"
#include "school/requetes/CoursEssai.h"
#include "school/requetes/SessionsConseilEssai.h"

#include "school/calendrier/DateDeJourCycle.h"
#include "school/classes/Classe.h"
#include "school/classes/ContraintesClasse.h"
#include "school/classes/Site.h"
#include "school/classes/TrajetSite.h"
#include "school/conseils/CoursGenantSession.h"
#include "school/cours/Cours.h"
#include "school/cours/MemoCours.h"
#include "school/notation/NoteDEleve.h"
#include "school/parametres/ParametresGrille.h"
#include "school/personnels/ContraintesProfesseur.h"
#include "school/professeurs/Professeur.h"
#include "school/stages/DatesSession.h"
#include "school/stages/DatesStage.h"
#include "school/viescolaire/InfosDemandeRemplacement.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct VerificateursContraintes : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // Read from Base, so it must be declared after it.
    const uint32_t Jours = Base->ParametresGrille->GetJoursOuvresParCycle();

    // With at least two days the last day number, Jours - 1, is 1 or more, so it differs from the
    // 0 used as a neutral value.
    void SetUp() override { ASSERT_GE(Jours, 2u); }
    // Creates a class and returns the number of the constraints row that comes with it, not that
    // of the class.
    uint32_t ContraintesDeClasse(const QString &AClasse) {
        return Base->XiClasse->Get(Base->CreerClasse(AClasse))->NumeroContraintes;
    }
};

// The last day of the cycle N bounds the day counts; 8 stands for every half-day.
TEST_F(VerificateursContraintes, DepassementsEtReferencementsDeClasse) {
    // Days count from 0: a cycle of 5 days gives n = 4.
    const uint32_t n = Jours - 1;
    const uint32_t huit = ContraintesDeClasse(u"3A"_s), trop = ContraintesDeClasse(u"3B"_s),
                   partagee = ContraintesDeClasse(u"3C"_s);
    for (const uint32_t c : {huit, trop}) {
        TypeContraintesClasse r = *Base->XiContraintesClasse->Get(c);
        // With 5 days, the first row gets 8, the special value, and the second gets 6, beyond the
        // limit of 4.
        r.MaxMatinsTravailles = c == huit ? 8 : n + 2;
        // Only the second row goes over, by one: 5 when the last day is 4. The first keeps 0.
        r.JoursEcourtesAuPlusTardGarantis = c == trop ? n + 1 : 0;
        Base->XiContraintesClasse->Modifier(c, r);
    }
    // A fourth class sharing the third's row, as a damaged file may hold it.
    TypeClasse d = *Base->XiClasse->Get(Base->CreerClasse(u"3D"_s));
    // Saved before the class is pointed at the shared row. After the change no class refers to
    // this row, and the correction is expected to delete it.
    const uint32_t propreD = d.NumeroContraintes;
    d.NumeroContraintes = partagee;
    Base->XiClasse->Modifier(Base->XiClasse->NumeroDeIdent(d.Ident), d);
    const QString test =
        VerifierTable<TVerificateurContraintesClasse>(*Base, Base->XiContraintesClasse, false);
    EXPECT_EQ(test.count(u"valeur JoursEcourtesAuPlusTardGarantis incorrect"_s), 1)
        << test.toStdString();
    // The test run stays silent on this field, even for the row holding n + 2, although the
    // correcting run does bring that value back to n.
    EXPECT_EQ(test.count(u"valeur MaxMatinsTravailles incorrect"_s), 0) << test.toStdString();
    const QString correction =
        VerifierTable<TVerificateurContraintesClasse>(*Base, Base->XiContraintesClasse, true);
    // The shared row is tested three times: after its first two corrections, which change
    // nothing, and the third ends its attempts.
    EXPECT_EQ(correction.count(u"Article est trop référencé !!!"_s), 3) << correction.toStdString();
    // A row with too many references is reported but kept, since two classes still use it.
    EXPECT_TRUE(Base->XiContraintesClasse->Existe(partagee));
    EXPECT_FALSE(Base->XiContraintesClasse->Existe(propreD));
    // The special value survives, whereas the other row's excess is cut to n.
    EXPECT_EQ(Base->XiContraintesClasse->Get(huit)->MaxMatinsTravailles, 8u);
    EXPECT_EQ(Base->XiContraintesClasse->Get(trop)->MaxMatinsTravailles, n);
    EXPECT_EQ(Base->XiContraintesClasse->Get(trop)->JoursEcourtesAuPlusTardGarantis, n);
}

// A cycle has two half-days per day, numbered from 0. With 5 days the last is 9: the first case
// holds 9 and keeps it, the second holds 10 and is brought back to 9.
TEST_F(VerificateursContraintes, DemiJoursLibresDuProfesseur) {
    struct TCas {
        const char *Nom;
        uint32_t DemiJours, Attendus;
    };
    const TCas cas[] = {{"dernier demi-jour", 2 * Jours - 1, 2 * Jours - 1},
                        {"au-delà", 2 * Jours, 2 * Jours - 1}};
    // Filled in the order of the cases, so that the same index later pairs a row with its expected
    // value.
    std::vector<uint32_t> lignes;
    for (const TCas &c : cas) {
        const uint32_t p =
            Base->XiProfesseur->Creer(Base->NouveauProfesseur(QString::fromUtf8(c.Nom), u"Ana"_s));
        const uint32_t ligne = Base->XiProfesseur->Get(p)->NumeroContraintes;
        TypeContraintesProfesseur r = *Base->XiContraintesProfesseur->Get(ligne);
        r.DemiJoursLibresGarantis = c.DemiJours;
        Base->XiContraintesProfesseur->Modifier(ligne, r);
        lignes.push_back(ligne);
    }
    const QString test = VerifierTable<TVerificateurContraintesProfesseur>(
        *Base, Base->XiContraintesProfesseur, false);
    EXPECT_EQ(test.count(u"valeur DemiJoursLibresGarantis incorrect"_s), 1) << test.toStdString();
    VerifierTable<TVerificateurContraintesProfesseur>(*Base, Base->XiContraintesProfesseur, true);
    for (size_t i = 0; i < lignes.size(); ++i)
        EXPECT_EQ(Base->XiContraintesProfesseur->Get(lignes[i])->DemiJoursLibresGarantis,
                  cas[i].Attendus)
            << cas[i].Nom;
}

// A journey must join two different sites. A hindering course must be neither compulsory in
// priority, nor a class council, nor a father course.
TEST_F(VerificateursContraintes, TrajetsEtCoursGenants) {
    const uint32_t a = Base->XiSite->Creer(TypeSite{0, {}, u"Nord"_s, {}}),
                   b = Base->XiSite->Creer(TypeSite{0, {}, u"Sud"_s, {}});
    // Both journeys have the same duration, so the arrival site alone decides that the second is
    // deleted.
    const uint32_t bon = Base->XiTrajetSite->Creer(TypeTrajetSite{0, a, b, 0.01}),
                   boucle = Base->XiTrajetSite->Creer(TypeTrajetSite{0, a, a, 0.01});
    VerifierTable<TVerificateurTrajetSite>(*Base, Base->XiTrajetSite, true);
    EXPECT_TRUE(Base->XiTrajetSite->Existe(bon));
    EXPECT_FALSE(Base->XiTrajetSite->Existe(boucle));

    const uint32_t session = CreerSessionConseil(*Base, 44000, 44010);
    const TypeDomaine semaines = TypeDomaine::FromArray({2});
    // Creates a separate course for each case, on the same week, with just the status and the
    // parentage varying.
    const auto cours = [&](TypeStatutCours AStatut, TypeParenteCours AParente) {
        return CreerCours(*Base, semaines, [&](TypeCours &C) {
            C.StatutCours = AStatut;
            C.Parente = AParente;
        });
    };
    struct TCas {
        const char *Nom;
        uint32_t Ligne;
        bool Gardee;
    };
    // Ties the course to the one session, which therefore has to be created first.
    const auto genant = [&](uint32_t ACours, TypePrioriteCoursGenant APriorite) {
        return Base->XiCoursGenantSession->Creer(
            TypeCoursGenantSession{0, session, ACours, APriorite});
    };
    // The last three entries each change one thing from the first: the priority, the status or the
    // parentage. The second shows that a cancelled replacement is accepted even as a child course.
    const TCas cas[] = {
        {"cours normal", genant(cours(EnseignementNormal, CoursSimple), pcgNonObligatoire), true},
        {"cours de remplacement annulé",
         genant(cours(EnseignementRemplacement, CoursFils), pcgAnnule), true},
        {"priorité obligatoire", genant(cours(EnseignementNormal, CoursSimple), pcgObligatoire),
         false},
        {"conseil de classe", genant(cours(ConseilDeClasse, CoursSimple), pcgNonObligatoire),
         false},
        {"cours père", genant(cours(EnseignementNormal, CoursPere), pcgNonObligatoire), false},
    };
    const QString test =
        VerifierTable<TVerificateurCoursGenantSession>(*Base, Base->XiCoursGenantSession, false);
    // Three messages for the three rows marked false; the two accepted ones add none.
    EXPECT_EQ(test.count(u"Statut Cours incorrect ou priorité enregistrée incorrecte"_s), 3)
        << test.toStdString();
    VerifierTable<TVerificateurCoursGenantSession>(*Base, Base->XiCoursGenantSession, true);
    for (const TCas &c : cas)
        EXPECT_EQ(Base->XiCoursGenantSession->Existe(c.Ligne), c.Gardee) << c.Nom;
}

// Every declared field is found in its table's record: a misspelt one would be dropped.
TEST_F(VerificateursContraintes, ChaqueCorrecteurTrouveSonChamp) {
    TBaseEcoleEssai &b = *Base;
    struct TCas {
        const char *Nom;
        // Retenus is what the verifier kept at run time, Declares the number written by hand in
        // the table below. Declaring another field in one of these verifiers means raising its
        // number here.
        int32_t Retenus, Declares;
    };
    // The verifiers come from several areas, and one whose field name does not match its record
    // shows up as a count that is too low.
    const TCas cas[] = {
        {"DateDeJourCycle",
         CorrecteursRetenus<TVerificateurDateDeJourCycle>(b, b.XiDateDeJourCycle), 1},
        {"DatesSession", CorrecteursRetenus<TVerificateurDatesSession>(b, b.XiDatesSession), 1},
        {"DatesStage", CorrecteursRetenus<TVerificateurDatesStage>(b, b.XiDatesStage), 1},
        {"TrajetSite", CorrecteursRetenus<TVerificateurTrajetSite>(b, b.XiTrajetSite), 2},
        {"CoursGenantSession",
         CorrecteursRetenus<TVerificateurCoursGenantSession>(b, b.XiCoursGenantSession), 2},
        {"MemoCours", CorrecteursRetenus<TVerificateurMemoCours>(b, b.XiMemoCours), 1},
        {"NoteDEleve", CorrecteursRetenus<TVerificateurNoteDEleve>(b, b.XiNoteDEleve), 2},
        {"InfosDemandeRemplacement",
         CorrecteursRetenus<TVerificateurInfosDemandeRemplacement>(b, b.XiInfosDemandeRemplacement),
         3},
    };
    for (const TCas &c : cas) EXPECT_EQ(c.Retenus, c.Declares) << c.Nom;
}

} // namespace
