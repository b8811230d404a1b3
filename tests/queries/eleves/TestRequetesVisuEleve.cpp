/*
 * Tests the display texts built for pupils, their guardians and the forecast split into classes. A
 * test writes rows through the tables of a school base with Creer or Modifier, then asks a query
 * object for a text and compares it whole, so separators, spaces and accents count. The query
 * objects are references taken from the base, which must therefore exist before they are bound and
 * outlive them. Numbers such as 9999, which name no row, are used to pin the fallback text, and
 * that text differs from one method to the next.
 */
#include "queries/eleves/RequetesVisuAffectationEleveClassePrev.h"
#include "queries/eleves/RequetesVisuEleve.h"
#include "queries/eleves/RequetesVisuResponsable.h"

#include "school/classes/Groupe.h"
#include "school/cours/Matiere.h"
#include "school/cours/ModaliteDElection.h"
#include "school/cours/RelationMatiereEleve.h"
#include "school/eleves/AutorisationSortie.h"
#include "school/eleves/Civilite.h"
#include "school/familles/Bourse.h"
#include "school/familles/Engagement.h"
#include "school/familles/RelationBourseEleve.h"
#include "school/familles/RelationEleveEngagement.h"
#include "school/familles/RelationEleveResponsable.h"
#include "school/familles/Responsable.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/previsionnel/CoupleCompatibiliteEleve.h"
#include "school/previsionnel/GroupeCompatibiliteEleve.h"
#include "school/previsionnel/RelationEleveClassePrev.h"
#include "school/previsionnel/RelationEleveGroupeCompatibilite.h"
#include "school/requetes/ElevesEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// V can be bound in a member initialiser because TElevesEssai, which brings Base, is constructed
// before the members of this struct.
struct TVisuElevesEssai : TElevesEssai {
    TRequetesVisuEleve &V = *Base->RequetesVisuEleve;
    // Works on a copy of the row: AModifier changes it and Modifier writes the whole row back, so
    // fields the caller leaves alone keep their values. AEleve must name an existing pupil, since
    // the result of Get is dereferenced at once.
    template <class F> void ModifierEleve(uint32_t AEleve, F AModifier) {
        TypeEleve e = *Base->XiEleve->Get(AEleve);
        AModifier(e);
        Base->XiEleve->Modifier(AEleve, e);
    }
};

// Members are initialised in the order they are declared, so Base must stay first: the query
// reference and the two civility numbers are read from it. No pupil or parent exists until a test
// creates one.
struct TFoyersEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TRequetesVisuResponsable &R = *Base->RequetesVisuResponsable;
    uint32_t Monsieur = Base->XiCivilite->CivilitePredefinie(OCC_Pre_Monsieur);
    uint32_t Madame = Base->XiCivilite->CivilitePredefinie(OCC_Pre_Madame);

    // Parents created without an address all get the same one, which lets NomDuFoyer see two of
    // them as a household; pass another address to set one apart. The rest of the row starts from
    // the table's defaults.
    uint32_t Parent(const QString &ANom, const QString &APrenoms, uint32_t ACivilite,
                    const QString &AAdresse = u"1 rue des Lilas"_s) {
        TypeResponsable r;
        Base->XiResponsable->ValeursParDefautDe(r);
        r.Nom = ANom;
        r.Prenoms = APrenoms;
        r.NumeroCivilite = ACivilite;
        r.NumeroCoordonnees = Base->CreerCoordonnees(AAdresse);
        // One account serves both fields; it is created from the name and forenames run together,
        // "MARTINPaul" for instance.
        r.NumeroAuthentifiant = r.NumeroAuthentifiantENT =
            Base->CreerAuthentifiant(ANom + APrenoms);
        return Base->XiResponsable->Creer(r);
    }
    // Ties one parent to one pupil. A household is deduced from these rows, so a parent shared by
    // two children needs a call for each child.
    void Lien(uint32_t AEleve, uint32_t AParent, bool ARencontres = false) {
        TypeRelationEleveResponsable l{};
        l.NumeroEleve = AEleve;
        l.NumeroResponsable = AParent;
        l.DestinataireInfosRencontre = ARencontres;
        Base->XiRelationEleveResponsable->Creer(l);
    }
};
} // namespace

// Ages count birthdays: one born on 29 February turns a year older on 1 March in a year
// without it; majority from the eighteenth birthday; no date of birth, no age.
TEST_F(TVisuElevesEssai, AgeEtMajorite) {
    // Rows worked by hand: from 29 February 2008 to 28 February 2026 the years differ by 18, but
    // the birthday is not reached, hence 17; 1 March gives 18. In 2028 the day exists again, so 20
    // is reached on 29 February itself. A date before the birth gives -1, the same value as a
    // missing birth date, stored as 0.
    const struct {
        TDateTime naissance, date;
        int32_t age;
    } cas[] = {
        {J(2008, 2, 29), J(2026, 2, 28), 17},
        {J(2008, 2, 29), J(2026, 3, 1), 18},
        {J(2008, 2, 29), J(2028, 2, 29), 20},
        {J(2000, 3, 1), J(2018, 3, 1), 18},
        {J(2000, 3, 1), J(2018, 2, 28), 17},
        {J(2010, 6, 15), J(2010, 6, 14), -1},
        {0, J(2018, 3, 1), -1},
    };
    for (const auto &c : cas)
        EXPECT_EQ(TRequetesVisuEleve::AgeALaDate(c.naissance, c.date), c.age)
            << c.naissance << " " << c.date;
    // Anne comes of age on 1 March 2026, so the two majority checks sit on either side of that
    // change.
    ModifierEleve(Anne, [&](TypeEleve &e) { e.InfoNaissance.Date = J(2008, 2, 29); });
    EXPECT_EQ(V.StrAgeALaDate(Anne, J(2026, 3, 1)), u"18 ans"_s);
    EXPECT_TRUE(V.EstMajeurALaDate(Anne, J(2026, 3, 1)));
    EXPECT_FALSE(V.EstMajeurALaDate(Anne, J(2026, 2, 28)));
    // Without a birth date the age text is empty, yet the pupil still counts as a minor.
    // StrMajeurOuMineur takes no date, so it is asked only where no birth date is known and the
    // answer cannot depend on the day of the run.
    ModifierEleve(Bruno, [&](TypeEleve &e) { e.InfoNaissance.Date = 0; });
    EXPECT_EQ(V.StrAgeALaDate(Bruno, J(2026, 3, 1)), QString());
    EXPECT_EQ(V.StrMajeurOuMineur(Bruno), u"Mineur"_s);
    // A number that names no pupil still gets "Mineur" and "G", while the age stays empty: callers
    // cannot tell an unknown pupil from these first two texts.
    EXPECT_EQ(V.StrMajeurOuMineur(9999), u"Mineur"_s);
    EXPECT_EQ(V.StrSexe(9999), u"G"_s);
    EXPECT_EQ(V.StrAge(9999), QString());
}

// The class over a period, "Sans classe" for a pupil without one; names joined with "et".
TEST_F(TVisuElevesEssai, ClassesEtNoms) {
    EXPECT_EQ(V.StrClasseSurAnnee(Anne), u"6A"_s);
    // Only an existing pupil gets "Sans classe"; an unknown number gives an empty text.
    // StrClasseEntreLesDates differs again, returning an empty text for the same Emma.
    EXPECT_EQ(V.StrClasseSurAnnee(Emma), u"Sans classe"_s);
    EXPECT_EQ(V.StrClasseSurAnnee(9999), QString());
    // David has two classes within the period, and both are listed.
    EXPECT_EQ(V.StrClassesEntreLesDates(David, Debut, Fin), u"6A, 6B"_s);
    EXPECT_EQ(V.StrClasseEntreLesDates(Emma, Debut, Fin), QString());
    // With the last flag set, the separator before the final name becomes " et ", while the given
    // ", " still parts the others. A single name takes neither.
    const uint32_t trois[] = {Anne, Bruno, Chloe};
    EXPECT_EQ(V.StrNomsEtPrenomsTableauEleves(trois, MNP_Nom, u", "_s, false, true),
              u"Anne, Bruno et Chloé"_s);
    const uint32_t un[] = {Anne};
    EXPECT_EQ(V.StrNomsEtPrenomsTableauEleves(un, MNP_Nom, u", "_s, false, true), u"Anne"_s);
    // The pupils are given out of order with an unknown number between them: the names come out
    // sorted, and 9999 is dropped without leaving a doubled separator.
    const uint32_t desordre[] = {David, 9999, Anne};
    EXPECT_EQ(V.StrNomsEtPrenomsTableauEleves(desordre, MNP_Nom, u", "_s, true, false),
              u"Anne, David"_s);
}

// The groups' table escapes what the base holds: a group named "<b>" shows as text.
TEST_F(TVisuElevesEssai, GroupesEnHTML) {
    TypeGroupe g = *Base->XiGroupe->Get(G);
    g.NomTav = u"<b>G & co</b>"_s;
    Base->XiGroupe->Modifier(G, g);
    const QString html = V.StrHTMLGroupesEntreLesDates(Anne, Debut, Fin, true, QString(), false,
                                                       GAEV_SansImportance);
    EXPECT_EQ(html,
              u"<table border=\"0\"><tr><td>&lt;b&gt;G &amp; co&lt;/b&gt;</td></tr></table>"_s);
    // Emma has no group over the period, and gets an empty text rather than a table without rows.
    EXPECT_EQ(V.StrHTMLGroupesEntreLesDates(Emma, Debut, Fin, true, QString(), false,
                                            GAEV_SansImportance),
              QString());
    // The plain list keeps the name as stored: escaping belongs to the HTML form alone, so whoever
    // puts these names into a page must escape them.
    EXPECT_EQ(V.StrNomsGroupes(Chloe, Debut, Fin, true, GAEV_SansImportance),
              (QStringList{u"<b>G & co</b>"_s}));
}

// The national number laid out by the mask its department chooses, as stored otherwise.
TEST_F(TVisuElevesEssai, NumeroSecuriteSociale) {
    // Spaces are dropped and letters upper-cased before the mask is applied, so "18507 2b123456"
    // comes out with 2B. Department 97 takes three digits, which moves the later groups: 971 23
    // 456. Department 96 has no mask, and the number is returned as stored. The key matters only
    // when asked for: an empty one does not stop the fourth row from being laid out, but a key of
    // one character in the last row leaves an otherwise valid number without its spaces.
    const struct {
        QString numero, cle;
        bool avecCle;
        QString attendu;
    } cas[] = {
        {u"1850775123456"_s, u"12"_s, false, u"1 85 07 75 123 456"_s},
        {u"1 85 07 75 123 456"_s, u"12"_s, true, u"1 85 07 75 123 456 - 12"_s},
        {u"18507 2b123456"_s, u"12"_s, false, u"1 85 07 2B 123 456"_s},
        {u"1850797123456"_s, QString(), false, u"1 85 07 971 23 456"_s},
        {u"1850796123456"_s, u"12"_s, true, u"1850796123456 - 12"_s},
        {u"1850775123456"_s, u"1"_s, true, u"1850775123456 - 1"_s},
    };
    for (const auto &c : cas) {
        // Each row overwrites the number left on Anne by the one before, so both fields are set
        // every time, the empty key included.
        ModifierEleve(Anne, [&](TypeEleve &e) {
            e.NumeroSecuriteSociale.Numero = c.numero;
            e.NumeroSecuriteSociale.Cle = c.cle;
        });
        EXPECT_EQ(V.StrNumeroSecuriteSociale(Anne, c.avecCle), c.attendu) << c.numero.toStdString();
    }
}

// The household: "M. et Mme" with the same family name, both names joined by "et" with two,
// the parent alone when a second child has another second parent.
TEST_F(TFoyersEssai, NomDuFoyer) {
    const uint32_t e1 = Base->CreerEleve(u"MARTIN"_s, u"Léa"_s);
    const uint32_t e2 = Base->CreerEleve(u"MARTIN"_s, u"Tom"_s);
    const uint32_t pere = Parent(u"MARTIN"_s, u"Paul"_s, Monsieur);
    // Spelt "Martin" against the father's "MARTIN": the family names are compared without regard
    // to case, and the shared form then uses his forename and spelling.
    const uint32_t mere = Parent(u"Martin"_s, u"Julie"_s, Madame);
    // Both parents are tied to both children; the second parent joins the household name only when
    // common to all the children of the first.
    for (uint32_t e : {e1, e2}) {
        Lien(e, pere);
        Lien(e, mere);
    }
    EXPECT_EQ(R.StrNomFoyer(pere), u"M. et Mme Paul MARTIN"_s);
    const uint32_t eleves[] = {e1, e2};
    // The first call greets both parents without naming them; the second, with another number,
    // flag and formats, names only the parent it was asked for.
    EXPECT_EQ(R.StrDestinataireCourrier(pere, eleves, 19, true, FC_Long, MNP_Nom),
              u"Madame, Monsieur"_s);
    EXPECT_EQ(R.StrDestinataireCourrier(pere, eleves, 20, false, FC_Court, MNP_Civ_Nom),
              u"M. MARTIN"_s);

    // Other family names, same address: the household still holds, but each parent is now written
    // out in full.
    const uint32_t e3 = Base->CreerEleve(u"DURAND"_s, u"Zoé"_s);
    const uint32_t durand = Parent(u"DURAND"_s, u"Marc"_s, Monsieur);
    const uint32_t julie = Parent(u"LEROY"_s, u"Julie"_s, Madame);
    Lien(e3, durand);
    Lien(e3, julie);
    EXPECT_EQ(R.StrNomFoyer(durand), u"M. Marc DURAND et Mme Julie LEROY"_s);
    // The salutation is the same as for the MARTIN couple, so differing family names do not change
    // it.
    const uint32_t e3s[] = {e3};
    EXPECT_EQ(R.StrDestinataireCourrier(durand, e3s, 19, true, FC_Long, MNP_Nom),
              u"Madame, Monsieur"_s);

    // A second child with another second parent: no common other parent.
    const uint32_t e4 = Base->CreerEleve(u"DURAND"_s, u"Max"_s);
    Lien(e4, durand);
    Lien(e4, Parent(u"PETIT"_s, u"Anne"_s, Madame));
    EXPECT_EQ(R.StrNomFoyer(durand), u"M. Marc DURAND"_s);

    // The other parent at another address, or getting the letters himself, stands apart.
    const uint32_t e5 = Base->CreerEleve(u"ROUX"_s, u"Eva"_s);
    // Same family name and a child in common, so the address is the only thing that keeps this
    // pair from reading "M. et Mme".
    const uint32_t roux = Parent(u"ROUX"_s, u"Luc"_s, Monsieur);
    const uint32_t loin = Parent(u"ROUX"_s, u"Ana"_s, Madame, u"9 avenue du Port"_s);
    Lien(e5, roux);
    Lien(e5, loin);
    EXPECT_EQ(R.StrNomFoyer(roux), u"M. Luc ROUX"_s);
    // A 0 in place of the first parent leaves the other name alone, without "et". This method
    // joins whatever two numbers it is given: it names the ROUX parents together although
    // StrNomFoyer has just kept them apart.
    EXPECT_EQ(R.StrNomsDeuxResponsables(0, loin, MNP_Nom_Prenom), u"ROUX Ana"_s);
    EXPECT_EQ(R.StrNomsDeuxResponsables(roux, loin, MNP_Nom), u"ROUX et ROUX"_s);
}

// A couple whose pupils are unplaced is not judged; a forecast class without MEF has an empty
// detail; a pupil without couple or group gets the empty-case text.
TEST_F(TVisuElevesEssai, AffectationPrevisionnelle) {
    TRequetesVisuAffectationEleveClassePrev &A = *Base->RequetesVisuAffectationEleveClassePrev;
    const uint32_t simulation = Base->XiSimulationRepartitionEleve->PremiereSimulation();
    // The leading 0 stands for the row's own number, which is not known yet; Creer returns the
    // number to use from then on.
    const uint32_t couple =
        Base->XiCoupleCompatibiliteEleve->Creer(TypeCoupleCompatibiliteEleve{0, Anne, Bruno, true});
    EXPECT_EQ(A.StrRespectCouple(simulation, couple), u"Élève(s) non réparti(s)"_s);
    // An unknown couple reads "Aucune saisie", whereas an unknown group, at the end of this test,
    // reads as pupils not placed.
    EXPECT_EQ(A.StrRespectCouple(simulation, 9999), u"Aucune saisie"_s);
    const uint32_t classe = Base->XiClassePrev->Creer(TypeClassePrev{0, u"2A"_s, 0, false});
    // Starts with a text in it so that the empty detail checked below proves the method cleared
    // it, not that it was left untouched.
    QString texte, detail = u"x"_s;
    A.StrEffectifsClassePrev(simulation, classe, texte, detail);
    EXPECT_EQ(texte, u"0/0"_s);
    EXPECT_EQ(detail, QString());
    // Chloe is in no couple or group, so the text passed last comes back; Anne gets her partner's
    // name, without her own.
    EXPECT_EQ(A.StrCouplesEtGroupesDeSimulationEtEleve(simulation, Chloe, true, MNP_Nom, u", "_s,
                                                       u"rien"_s),
              u"rien"_s);
    EXPECT_EQ(A.StrCouplesEtGroupesDeSimulationEtEleve(simulation, Anne, true, MNP_Nom, u", "_s,
                                                       u"rien"_s),
              u"Bruno"_s);
    EXPECT_EQ(A.StrTauxRespectGroupe(simulation, 9999), u"Élève(s) non réparti(s)"_s);
}

// The options of a year by rank, from a lowest rank, with the election mode when there is one.
TEST_F(TVisuElevesEssai, Options) {
    // Creates a subject from the table's defaults with its label and code, the two texts that the
    // option methods can show.
    const auto matiere = [&](const QString &ALibelle, const QString &ACode) {
        TypeMatiere m;
        Base->XiMatiere->ValeursParDefautDe(m);
        m.Libelle = ALibelle;
        m.Code = ACode;
        return Base->XiMatiere->Creer(m);
    };
    const uint32_t latin = matiere(u"Latin"_s, u"LAT"_s);
    const uint32_t grec = matiere(u"Grec"_s, u"GRE"_s);
    const uint32_t danse = matiere(u"Danse"_s, u"DAN"_s);
    TXiRelationMatiereEleve &O = *Base->XiRelationMatiereEleve;
    // Rank 2 is created before rank 1, so the expected order, Latin then Grec, can only come from
    // the ranks.
    O.Creer(TypeRelationMatiereEleve{0, grec, Anne, 2, IA_EnCours, Sans});
    O.Creer(TypeRelationMatiereEleve{0, latin, Anne, 1, IA_EnCours, Facultative});
    // Filed under the forecast year, this option must stay out of the lists asked for with
    // IA_EnCours.
    O.Creer(TypeRelationMatiereEleve{0, danse, Anne, 3, IA_Previsionnelle, SansModalite});
    // Built with StrModaliteDElection so that the check does not depend on the wording of the
    // mode. Grec, created with Sans, and Danse, with SansModalite, must show no parentheses.
    const QString facultative = u"Latin ("_s + StrModaliteDElection(Facultative, 1) + u')';
    EXPECT_EQ(V.StrOptions(Anne, IA_EnCours, 0, true), (QStringList{facultative, u"Grec"_s}));
    // A lowest rank of 2 leaves Latin out; a lowest rank of 0 kept both.
    EXPECT_EQ(V.StrOptions(Anne, IA_EnCours, 2, false), (QStringList{u"Grec"_s}));
    // The first flag asks for the code instead of the label. No option has rank 7, which gives an
    // empty text and not the nearest rank.
    EXPECT_EQ(V.StrOption(Anne, IA_EnCours, 1, true, false), u"LAT"_s);
    EXPECT_EQ(V.StrOption(Anne, IA_EnCours, 7, false, true), QString());
    // These ranks are left out, the reverse of StrOptions, where the number is a lower bound.
    const int32_t sauf[] = {1};
    EXPECT_EQ(V.StrOptionsSaufRangs(Anne, sauf, IA_EnCours, false), u"Grec"_s);
    EXPECT_EQ(V.StrOptions(Anne, IA_Previsionnelle, 0, true), (QStringList{u"Danse"_s}));
    EXPECT_TRUE(V.StrOptions(9999, IA_EnCours, 0, true).isEmpty());
}

// Grants with their parts (1.5 prints as 2, one part singular), commitments shared or not, an
// exit authorisation that follows the timetable shows its label alone.
TEST_F(TVisuElevesEssai, BoursesEngagementsEtSorties) {
    const uint32_t b1 =
        Base->XiBourse->Creer(TypeBourse{0, u"BN"_s, QString(), u"Nationale"_s, true});
    // The name is left empty here, so the code BD is shown in its place.
    const uint32_t b2 = Base->XiBourse->Creer(TypeBourse{0, u"BD"_s, QString(), QString(), false});
    Base->XiRelationBourseEleve->Creer(TypeRelationBourseEleve{0, b1, Anne, 1.5});
    Base->XiRelationBourseEleve->Creer(TypeRelationBourseEleve{0, b2, Anne, 1.0});
    EXPECT_EQ(V.StrBourses(Anne, true, false), u"Nationale, BD"_s);
    EXPECT_EQ(V.StrBourses(Anne, true, true), u"Nationale (2 parts), BD (1 part)"_s);
    // Without the first flag, the grants are set one to a line with CR LF instead of being
    // separated by commas.
    EXPECT_EQ(V.StrBourses(Anne, false, false), u"Nationale\r\nBD"_s);

    const uint32_t e1 =
        Base->XiEngagement->Creer(TypeEngagement{0, tOCEAutre, u"A"_s, u"Tutorat"_s});
    const uint32_t e2 =
        Base->XiEngagement->Creer(TypeEngagement{0, tOCEAutre, u"B"_s, u"Chorale"_s});
    TXiRelationEleveEngagement &R = *Base->XiRelationEleveEngagement;
    R.Creer(TypeRelationEleveEngagement{0, Anne, e1});
    R.Creer(TypeRelationEleveEngagement{0, Anne, e2});
    R.Creer(TypeRelationEleveEngagement{0, Bruno, e1});
    // Sorted by label: Chorale comes first although Tutorat was created and linked before it.
    EXPECT_EQ(V.StrEngagements(Anne, u", "_s), u"Chorale, Tutorat"_s);
    // Anne holds both commitments and Bruno only the first, so no common text exists and "TelQuel"
    // is returned. Once Bruno has the second too, the shared list appears, in the order of
    // creation and not sorted as in StrEngagements.
    const uint32_t differents[] = {Anne, Bruno};
    EXPECT_EQ(V.LibelleEngagementDeTableauEleve(differents, QString(), u", "_s), u"TelQuel"_s);
    R.Creer(TypeRelationEleveEngagement{0, Bruno, e2});
    EXPECT_EQ(V.LibelleEngagementDeTableauEleve(differents, QString(), u", "_s),
              u"Tutorat, Chorale"_s);

    TypeAutorisationSortie a{};
    a.OrigineCreation = OCASo_Utilisateur;
    a.Libelle = u"Sortie libre"_s;
    // Only the entry bound follows the timetable, the exit bound being fixed; this mix is enough
    // for the label to stand alone.
    a.BorneEntree = BAS_TavAnnuelle;
    a.BorneSortie = BAS_Fixe;
    const uint32_t autorisation = Base->XiAutorisationSortie->Creer(a);
    // The authorisation is reached through the pupil's active schooling, so it must be created
    // first to have a number to store there.
    ModifierEleve(Anne,
                  [&](TypeEleve &e) { e.ScolariteActive.NumeroAutorisationSortie = autorisation; });
    EXPECT_EQ(V.StrAutorisationSortie(Anne), u"Sortie libre"_s);
}
