/*
 * Checks the links that tie a class to a grading period: the dates and publication flags a new
 * link receives, the refusals, the return of stray dates into the year, and the template and
 * deletion calls. The fixture sets the year's bounds and creates one class; the tests then create
 * links through the service and read the rows from the base's table. Two interfaces are asked of
 * the same base, the second for the array change of template and the deletion. Dates are plain day
 * numbers, which lets the expected values be worked out by hand.
 */
#include "services/conseils/ServiceRelationPeriodeNotationClasse.h"
#include "services/contrats/ServiceRelationPeriodeNotationClasseVuz.h"

#include "services/support/BaseServieEssai.h"

#include "school/classes/Classe.h"
#include "school/classes/ContraintesClasse.h"
#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/etablissement/Bulletin.h"
#include "school/notation/PeriodeNotation.h"
#include "school/parametres/ParametresAnnee.h"

#include "data/base/ServicesBase.h"
#include "data/tables/coeur/ExceptionsXi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// B is a reference into Servie, so it has to be declared after it: members are initialised in
// order of declaration.
struct TEssaiLiensPeriodes : ::testing::Test {
    TBaseServie Servie;
    TBaseEcoleEssai &B = *Servie.Base;
    TPtr<IServiceRelationPeriodeNotationClasse> Liens;
    uint32_t Classe = 0;

    // The year runs from 46266 to 46570 and the first trimester's end is set at 46360; the
    // expected dates of the tests derive from these three numbers. The constraints row is created
    // before the class because the class stores its number.
    void SetUp() override {
        B.ParametresAnnee->SetPremiereDate(46266);
        B.ParametresAnnee->SetDerniereDate(46570);
        B.ParametresAnnee->SetDateFinPeriodeNotation(PremierTrimestre, 46360);
        TypeClasse c = B.XiClasse->Defaut();
        c.Nom = u"6A"_s;
        c.NumeroContraintes = B.XiContraintesClasse->Creer(B.XiContraintesClasse->Defaut());
        Classe = B.XiClasse->Creer(c);
        Liens = DonnerService<IServiceRelationPeriodeNotationClasse>(B);
    }
    // An AFin of 0 makes a period without an end date, a case the creation of links treats apart.
    uint32_t PeriodeUtilisateur(const QString &ALibelle, TDateTime AFin) {
        TypePeriodeNotation p = B.XiPeriodeNotation->Defaut();
        p.Libelle = ALibelle;
        p.DateFin = AFin;
        return B.XiPeriodeNotation->Creer(p);
    }
};

} // namespace

// A new link takes its dates and publications from its period.
TEST_F(TEssaiLiensPeriodes, CreationSelonLaPeriode) {
    // Publication is a single expected value because the bulletin, the statement and the
    // competence bulletin receive the same date.
    struct Cas {
        const char *Nom;
        uint32_t Periode;
        TDateTime ClotureVS, Publication;
        bool Publie;
    };
    const uint32_t trimestre = B.XiPeriodeNotation->GetPeriodeOfficielle(PremierTrimestre);
    // Without a period the dates stay 0 and the link is published. A period without an end takes
    // the year's last day, 46570, and is not published. A period ending at 46400 gives that date
    // for publication but leaves the VS closing date at 0; the official trimester fills both with
    // 46359.
    const Cas cas[] = {
        {"hors période", 0, 0, 0, true},
        {"période sans fin : la fin de l'année, non publiée", PeriodeUtilisateur(u"Stage"_s, 0), 0,
         46570, false},
        {"période datée", PeriodeUtilisateur(u"Bilan"_s, 46400), 0, 46400, true},
        // The first trimester ends the day before the second begins.
        {"trimestre officiel", trimestre, 46359, 46359, true},
    };
    for (const Cas &c : cas) {
        // Set to 0 in each round, so that a creation which leaves the number alone is caught by
        // the assertion instead of passing with the previous link's number.
        uint32_t n = 0;
        Liens->Creer(c.Periode, Classe, n);
        ASSERT_NE(n, 0u) << c.Nom;
        const TypeRelationPeriodeNotationClasse r =
            B.XiRelationPeriodeNotationClasse->GetExistant(n);
        EXPECT_EQ(r.NumeroPeriodeNotation, c.Periode) << c.Nom;
        EXPECT_EQ(r.NumeroClasse, Classe) << c.Nom;
        EXPECT_EQ(r.Coefficient, 1.0) << c.Nom;
        EXPECT_EQ(r.DateClotureVS, c.ClotureVS) << c.Nom;
        EXPECT_EQ(r.DatePublicationBulletin, c.Publication) << c.Nom;
        EXPECT_EQ(r.DatePublicationReleve, c.Publication) << c.Nom;
        EXPECT_EQ(r.DatePublicationBulletinCompetence, c.Publication) << c.Nom;
        EXPECT_EQ(r.BulletinPublie, c.Publie) << c.Nom;
        EXPECT_EQ(r.RelevePublie, c.Publie) << c.Nom;
        // The competence flag does not follow Publie: it is expected for the official trimester
        // alone, although other cases publish the bulletin and the statement.
        EXPECT_EQ(r.BulletinCompetencePublie, c.Periode == trimestre) << c.Nom;
    }
}

TEST_F(TEssaiLiensPeriodes, ClasseOuPeriodeAbsenteRefusee) {
    const int32_t avant = B.XiRelationPeriodeNotationClasse->NombreArticles();
    uint32_t n = 0;
    // Number 0 is accepted for the period, where it means none, but not for the class.
    EXPECT_THROW(Liens->Creer(0, 0, n), EExceptionArticleInexistant);
    EXPECT_THROW(Liens->Creer(0, Classe + 100, n), EExceptionArticleInexistant);
    EXPECT_THROW(Liens->Creer(999, Classe, n), EExceptionArticleInexistant);
    // The count before and after shows that none of the three refusals left a half-made link.
    EXPECT_EQ(B.XiRelationPeriodeNotationClasse->NombreArticles(), avant);
}

// Set dates outside the year come back to its bounds; unset ones stay 0; a missing link is
// ignored.
TEST_F(TEssaiLiensPeriodes, DatesRameneesDansLAnnee) {
    uint32_t n = 0;
    Liens->Creer(0, Classe, n);
    // One date before the year, one after it and one inside: 46000 should come back as 46266,
    // 47000 as 46570, and 46300 should stay as it is.
    Liens->ModifierDateClotureVS(n, 46000);
    Liens->ModifierDateReleve(n, 47000);
    Liens->ModifierDateBulletin(n, 46300);
    Liens->ControleValiditeDatesCloturesEtPublications(n);
    const TypeRelationPeriodeNotationClasse r = B.XiRelationPeriodeNotationClasse->GetExistant(n);
    EXPECT_EQ(r.DateClotureVS, 46266);
    EXPECT_EQ(r.DatePublicationReleve, 46570);
    EXPECT_EQ(r.DatePublicationBulletin, 46300);
    // Zero lies below the year's first day too, so a bare clamp would turn these two into 46266;
    // an unset date has to be told apart first.
    EXPECT_EQ(r.DateNoteCloture, 0);
    EXPECT_EQ(r.DateConseilSaisie, 0);
    EXPECT_NO_THROW(Liens->ControleValiditeDatesCloturesEtPublications(n + 100));
}

// Templates go by the array rule: a missing link is recorded, the others take the template;
// a link goes by the deletion check.
TEST_F(TEssaiLiensPeriodes, MaquettesEtSuppression) {
    const TPtr<IServiceRelationPeriodeNotationClasseVuz> liens =
        DonnerService<IServiceRelationPeriodeNotationClasseVuz>(B);
    uint32_t annee = 0, bilan = 0;
    Liens->Creer(0, Classe, annee);
    Liens->Creer(PeriodeUtilisateur(u"Bilan"_s, 46400), Classe, bilan);
    TypeBulletin b = B.XiBulletin->Defaut();
    b.Nom = u"Essai"_s;
    b.GenreMaquette = tGMB_Notes;
    const uint32_t maquette = B.XiBulletin->Creer(b);
    // The missing link stands in the middle, so that the template found on bilan proves the array
    // was followed to its end.
    const uint32_t tableau[] = {annee, 9999, bilan};
    const TPtr<IResultat> r =
        liens->ModifierBulletinDuTableau(tableau, maquette, OOT_ContinuerSiErreurRetourSucces);
    ASSERT_TRUE(r);
    // In this mode the call returns normally and the result still reports an error, so a caller
    // has to look at the result to learn of the missing link.
    EXPECT_TRUE(r->EstErreur());
    for (const uint32_t l : {annee, bilan})
        EXPECT_EQ(B.XiRelationPeriodeNotationClasse->GetExistant(l).NumeroBulletin, maquette);

    // The link now carries a template, and that does not prevent its deletion; deleting it again
    // is refused as a missing row.
    liens->Supprimer(annee);
    EXPECT_FALSE(B.XiRelationPeriodeNotationClasse->Existe(annee));
    EXPECT_THROW(liens->Supprimer(annee), EExceptionArticleInexistant);
}
