/*
 * Checks the texts shown for work placements: company names and addresses, placement masters, the
 * person in charge of a company, and the periods of a session. Rows refer to one another by
 * number, so the helpers build them from the bottom up: town, coordinates, company, then master.
 * The queries follow the same links in the other direction, which is how a master gets an address
 * that his own row does not hold. The session test creates its rows itself and relies on the
 * school year set up by the parent fixture.
 */
#include "queries/stages/RequetesVisuEntreprise.h"
#include "queries/stages/RequetesVisuMaitreDeStage.h"
#include "queries/stages/RequetesVisuResponsableEntreprise.h"
#include "queries/stages/RequetesVisuStage.h"

#include "school/requetes/AnneeScolaireEssai.h"

#include "school/eleves/Civilite.h"
#include "school/lieux/Coordonnees.h"
#include "school/lieux/Ville.h"
#include "school/stages/DatesSession.h"
#include "school/stages/SessionDeStage.h"
#include "school/stages/TypeDeStage.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TStagesVisuEssai : TAnneeScolaireEssai {
    TRequetesVisuEntreprise &E = *Base->RequetesVisuEntreprise;
    // Creates a new town on each call, even for a name already used, and gives it nothing but that
    // name. Adresse2 is not set here, which matters for the address texts below.
    uint32_t Coordonnees(const QString &AAdresse1, const QString &AAdresse3,
                         const QString &AVille) {
        TypeCoordonnees c;
        Base->XiCoordonnees->ValeursParDefautDe(c);
        c.Adresse1 = AAdresse1;
        c.Adresse3 = AAdresse3;
        c.NumeroVille = Base->XiVille->Creer(TypeVille{0, AVille, 0, QString()});
        return Base->XiCoordonnees->Creer(c);
    }
    uint32_t Entreprise(const QString &ANom, uint32_t ACoordonnees) {
        TypeEntreprise r;
        Base->XiEntreprise->ValeursParDefautDe(r);
        r.RaisonSociale = ANom;
        r.NumeroCoordonnees = ACoordonnees;
        return Base->XiEntreprise->Creer(r);
    }
    // The first name is always "Luc". The suffixes "1" and "2" give the two accounts different
    // names. AResponsable marks the person whom the company query will name.
    uint32_t Maitre(uint32_t AEntreprise, const QString &ANom, bool AResponsable,
                    uint32_t ACivilite = 0) {
        TypeMaitreDeStage r;
        Base->XiMaitreDeStage->ValeursParDefautDe(r);
        r.NumeroEntreprise = AEntreprise;
        r.Nom = ANom;
        r.Prenoms = u"Luc"_s;
        r.EstResponsableEntreprise = AResponsable;
        r.NumeroCivilite = ACivilite;
        r.NumeroAuthentifiant = Base->CreerAuthentifiant(ANom + u"1"_s);
        r.NumeroAuthentifiantENT = Base->CreerAuthentifiant(ANom + u"2"_s);
        return Base->XiMaitreDeStage->Creer(r);
    }
};
} // namespace

// Two companies of one name are told apart by address and town; one alone is not.
TEST_F(TStagesVisuEssai, NomsEtAdressesDEntreprises) {
    // The first address line has a blank at both ends to show that it is trimmed.
    const uint32_t a =
        Entreprise(u"Garage"_s, Coordonnees(u" 1 rue Haute "_s, u"Bât. B"_s, u"Lyon"_s));
    const uint32_t b =
        Entreprise(u"Garage"_s, Coordonnees(u"2 place Basse"_s, QString(), u"Nice"_s));
    const uint32_t c = Entreprise(u"Boulangerie"_s, Coordonnees(u"3 rue"_s, QString(), u"Pau"_s));
    // Two blanks separate the first and third address lines. With true, a line break is put before
    // them, and the blanks stay.
    EXPECT_EQ(E.StrAdresse(a, false), u"1 rue Haute  Bât. B"_s);
    EXPECT_EQ(E.StrAdresse(a, true), u"1 rue Haute\r\n  Bât. B"_s);
    // The address in the long name is the one-line form, and the parts are joined with " - ".
    EXPECT_EQ(E.StrNom(a, true), u"Garage - 1 rue Haute  Bât. B - Lyon"_s);
    EXPECT_EQ(E.StrNom(b, true), u"Garage - 2 place Basse - Nice"_s);
    EXPECT_EQ(E.StrNom(a, false), u"Garage"_s);
    // The same argument as for a and b adds nothing here, because no other company is called
    // Boulangerie.
    EXPECT_EQ(E.StrNom(c, true), u"Boulangerie"_s);
    EXPECT_EQ(E.StrNom(0, true), QString());
}

// A master is addressed at his company; a company as a person names its person in charge.
TEST_F(TStagesVisuEssai, MaitresEtResponsables) {
    // A civility of the test's own gives known short and long texts, "Dr" and "Docteur".
    const uint32_t civilite =
        Base->XiCivilite->Creer(TypeCivilite{0, OCC_Utilisateur, u"Dr"_s, u"Docteur"_s});
    const uint32_t garage = Entreprise(u"Garage"_s, Coordonnees(u"1 rue"_s, QString(), u"Lyon"_s));
    const uint32_t seule = Entreprise(u"Seule"_s, Coordonnees(u"9 rue"_s, QString(), u"Pau"_s));
    const uint32_t martin = Maitre(garage, u"Martin"_s, false);
    // The number returned is not kept: the person in charge is looked up by the company's number.
    Maitre(garage, u"Durand"_s, true, civilite);
    TRequetesVisuMaitreDeStage &M = *Base->RequetesVisuMaitreDeStage;
    EXPECT_EQ(M.StrNom(martin, MNP_Nom_Prenom), u"Martin Luc"_s);
    // Maitre() sets no address, so this text and the town must come from the company's
    // coordinates.
    EXPECT_EQ(M.StrAdresse1(martin), u"1 rue"_s);
    EXPECT_EQ(M.StrVille(martin), u"Lyon"_s);
    EXPECT_EQ(M.StrEntreprise(martin), u"Garage"_s);
    // The town has no department data, hence the empty code; the same holds when asked through the
    // company below.
    EXPECT_EQ(M.StrCodeDepartement(martin), QString());
    TRequetesVisuResponsableEntreprise &R = *Base->RequetesVisuResponsableEntreprise;
    // Martin was created first in the same company, so naming Durand shows that the flag decides
    // and not the order of creation.
    EXPECT_EQ(R.StrNom(garage, MNP_Civ_Nom), u"Dr Durand"_s);
    EXPECT_EQ(R.StrCivilite(garage, FC_Long), u"Docteur"_s);
    // Without a person in charge the name is empty, but the address still answers because it
    // belongs to the company.
    EXPECT_EQ(R.StrNom(seule, MNP_Civ_Nom), QString());
    EXPECT_EQ(R.StrAdresse1(seule), u"9 rue"_s);
    EXPECT_EQ(R.StrCodeDepartement(garage), QString());
}

// A session's periods from the year's first date on; one that began the year before is left out.
TEST_F(TStagesVisuEssai, DatesDeSession) {
    TypeSessionDeStage s;
    Base->XiSessionDeStage->ValeursParDefautDe(s);
    s.Libelle = u"Juin"_s;
    // The type of placement is created first, as the session stores its number.
    s.NumeroTypeDeStage =
        Base->XiTypeDeStage->Creer(TypeTypeDeStage{0, OCTDS_Pre_EnEntreprise, u"En entreprise"_s});
    const uint32_t session = Base->XiSessionDeStage->Creer(s);
    Base->XiDatesSession->Creer({0, session, J(2021, 8, 20), J(2021, 9, 10)});
    TRequetesVisuStage &V = *Base->RequetesVisuStage;
    // The session has a single period at this point, so the empty text can only mean that it was
    // left out. It stays in the table for the last check too.
    EXPECT_EQ(V.StrDatesSessionDeStage(session, false), QString());
    // June is inserted before January, so the expected text proves a sort by date. Periods are
    // joined with "; " and years are shown with two digits.
    Base->XiDatesSession->Creer({0, session, J(2022, 6, 1), J(2022, 6, 15)});
    Base->XiDatesSession->Creer({0, session, J(2022, 1, 10), J(2022, 1, 14)});
    EXPECT_EQ(V.StrDatesSessionDeStage(session, true),
              u"du 10/01/22 au 14/01/22; du 01/06/22 au 15/06/22"_s);
}
