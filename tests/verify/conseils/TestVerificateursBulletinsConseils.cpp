/*
 * Two groups of checks on the verifiers for report cards and councils. The first goes through
 * twelve tables and compares, for each, the number of correctors declared with the number
 * retained. The second builds a session with two councils and two staff members, then checks that
 * a person summoned to one council both as president and as other staff loses the second summons
 * and nothing else.
 */
#include "verify/conseils/VerificateursBulletinsConseils.h"

#include "school/requetes/AnneeScolaireEssai.h"
#include "school/requetes/CoursEssai.h"
#include "school/requetes/SessionsConseilEssai.h"
#include "verify/VerificationEssai.h"

#include "school/agenda/DisponibiliteRencontre.h"
#include "school/cahierdetextes/ChapitreEltPgm.h"
#include "school/conseils/ConseilDeClasse.h"
#include "school/conseils/ConvocationConseil.h"
#include "school/eleves/Authentifiant.h"
#include "school/notation/AffectationBulletinCompetence.h"
#include "school/notation/Appreciation.h"
#include "school/notation/AppreciationAnnuelle.h"
#include "school/notation/AppreciationBulletinCompetence.h"
#include "school/notation/AppreciationGenerique.h"
#include "school/notation/Competence.h"
#include "school/notation/CreditAnnuel.h"
#include "school/personnels/Personnel.h"
#include "school/previsionnel/CoupleCompatibiliteEleve.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(VerificateursBulletinsConseils, ChaqueCorrecteurTrouveSonChamp) {
    const TPtr<TBaseEcoleEssai> b = CreerBaseEcoleEssai();
    // One entry for each table, with its own count. A verifier left out of this list is not
    // covered by the loop below.
    const TCasCorrecteurs cas[] = {
        TAV_CAS_CORRECTEURS(b, AffectationBulletinCompetence, 2),
        TAV_CAS_CORRECTEURS(b, Appreciation, 4),
        TAV_CAS_CORRECTEURS(b, AppreciationAnnuelle, 4),
        TAV_CAS_CORRECTEURS(b, AppreciationBulletinCompetence, 7),
        TAV_CAS_CORRECTEURS(b, AppreciationGenerique, 2),
        TAV_CAS_CORRECTEURS(b, ChapitreEltPgm, 3),
        TAV_CAS_CORRECTEURS(b, Competence, 1),
        TAV_CAS_CORRECTEURS(b, ConseilDeClasse, 2),
        TAV_CAS_CORRECTEURS(b, ConvocationConseil, 2),
        TAV_CAS_CORRECTEURS(b, CoupleCompatibiliteEleve, 2),
        TAV_CAS_CORRECTEURS(b, CreditAnnuel, 2),
        TAV_CAS_CORRECTEURS(b, DisponibiliteRencontre, 2),
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run shows every table at fault, each
    // by its name.
    for (const TCasCorrecteurs &c : cas) EXPECT_EQ(c.Retenus, c.Declares) << c.Nom;
}

// Two councils of the same session and two people: enough to vary the council and the person
// separately around one double summons.
struct ConvocationsVerifiees : TAnneeScolaireEssai {
    uint32_t Session = 0, Conseil = 0, Autre = 0, Dupont = 0, Martin = 0;

    void SetUp() override {
        TAnneeScolaireEssai::SetUp();
        Session = CreerSessionConseil(*Base, J(2021, 12, 6), J(2021, 12, 17));
        Conseil = CreerConseil(*Base, Session, 0, APoser);
        Autre = CreerConseil(*Base, Session, 4, APoser);
        Dupont = Personnel(u"DUPONT"_s);
        Martin = Personnel(u"MARTIN"_s);
    }
    uint32_t Personnel(const QString &ANom) {
        TypePersonnel p;
        Base->XiPersonnel->ValeursParDefautDe(p);
        p.Nom = ANom;
        // Each person gets two identifiers of different genres, created before the person because
        // their numbers are stored in the row. The suffixes keep the names apart: DUPONT gives
        // DUPONT-a and DUPONT-e.
        p.NumeroAuthentifiant = Base->CreerAuthentifiant(ANom + u"-a"_s, GAut_Dizudo);
        p.NumeroAuthentifiantENT = Base->CreerAuthentifiant(ANom + u"-e"_s, GAut_ENT);
        return Base->XiPersonnel->Creer(p);
    }
    uint32_t Convocation(uint32_t AConseil, TypeGenreConvocationConseil AGenre,
                         uint32_t APersonne) {
        return Base->XiConvocationConseil->Creer(
            TypeConvocationConseil{0, AConseil, AGenre, APersonne, false});
    }
    // Returns the report as text, empty when there is nothing to say. The rows change only when
    // ACorriger is true.
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurConvocationConseil>(*Base, Base->XiConvocationConseil,
                                                              ACorriger);
    }
};

// Summoned as president and as another staff member to one council: the second goes. As
// another staff member of another council, or another person, it stays.
TEST_F(ConvocationsVerifiees, UnPresidentNEstPasAussiAutrePersonnel) {
    // The first two rows form the conflict: same council, same person, two genres. Each of the
    // other two differs from double_ by one thing, the council or the person, so a rule that
    // forgot to compare either would wrongly delete one of them.
    const uint32_t president = Convocation(Conseil, GCC_President, Dupont);
    const uint32_t double_ = Convocation(Conseil, GCC_AutrePersonnel, Dupont);
    const uint32_t autreConseil = Convocation(Autre, GCC_AutrePersonnel, Dupont);
    const uint32_t autrePersonne = Convocation(Conseil, GCC_AutrePersonnel, Martin);

    const QString test = Verifier(false);
    EXPECT_TRUE(test.contains(u"Un personnel a ete ajoute dans le conseil en tant que president "
                              u"et en tant que autrepersonnel%1"_s.arg(double_)))
        << test.toStdString();
    // The report must blame the second summons alone; even the president's row, the other half of
    // the conflict, has no entry.
    for (const uint32_t n : {president, autreConseil, autrePersonne})
        EXPECT_EQ(EntreesDeLArticle(test, u"TXiConvocationConseil"_s, n), QString()) << n;
    // The check by itself leaves the row in place.
    EXPECT_TRUE(Base->XiConvocationConseil->Existe(double_));

    Verifier(true);
    EXPECT_FALSE(Base->XiConvocationConseil->Existe(double_));
    for (const uint32_t n : {president, autreConseil, autrePersonne})
        EXPECT_TRUE(Base->XiConvocationConseil->Existe(n)) << n;
    // Once double_ is gone the three remaining summonses raise nothing, so one correction is
    // enough.
    EXPECT_EQ(Verifier(false), QString());
}

} // namespace
