/*
 * Checks how marking periods are stored and how a base completes its table of them. The first test
 * pins the record's bytes and the round trip; the next two run the initial-row manager, once on an
 * emptied table and once through the reading of a file that already holds a row. The Italian test
 * rebuilds the stored parts for a country and version, then runs the post-reading converters
 * itself. The last one checks from which version each product stores the table.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/notation/NetPeriodeNotation.h"

#include "school/PaysDistributionEssai.h"
#include "school/notation/PeriodeNotation.h"

#include "data/verification/ErreursVerification.h"

#include <gtest/gtest.h>

namespace {
const QString KTagPeriodeNotation = QStringLiteral("PERIODENOTATION");

// Copies the eight bytes of the double as they lie in memory, so the expected record follows the
// byte order of the machine running the test.
QByteArray OctetsDouble(double AValeur) {
    return QByteArray(reinterpret_cast<const char *>(&AValeur), sizeof AValeur);
}
} // namespace

TEST(NetPeriodeNotation, OctetsEtAllerRetour) {
    // The identifier has four different bytes and the two dates differ, so a swapped byte or field
    // changes the result. The dates end in .5 and .25, which a double holds exactly.
    const TypeNetPeriodeNotation n{0x01020304,
                                   OCPN_Expl_BacBlanc,
                                   u"Bac blanc"_qs,
                                   u"BB"_qs,
                                   {TypeGenreNotation::Semestrielle, Trimestre3, Semestre2},
                                   true,
                                   45000.5,
                                   45010.25,
                                   false};
    // Enumerations and booleans take one byte each. The nested period information has no header of
    // its own: its three bytes, genre, trimester and semester, simply follow the abbreviation.
    EXPECT_EQ(OctetsEnregistrement(n).toHex().toStdString(),
              (OctetsU32(0x01020304) + QByteArray(1, char(OCPN_Expl_BacBlanc)) +
               OctetsChaine(u"Bac blanc"_qs) + OctetsChaine(u"BB"_qs) +
               QByteArray(1, char(TypeGenreNotation::Semestrielle)) +
               QByteArray(1, char(Trimestre3)) + QByteArray(1, char(Semestre2)) +
               QByteArray(1, char(1)) + OctetsDouble(45000.5) + OctetsDouble(45010.25) +
               QByteArray(1, char(0)))
                  .toHex()
                  .toStdString());

    TBasesEcole b;
    TypePeriodeNotation p;
    // Defaults come first because the assignments below leave some fields alone, the origin among
    // them; filling them in later would wipe the values set here.
    b.Base->XiPeriodeNotation->ValeursParDefautDe(p);
    p.Libelle = u"Période é😀"_qs;
    p.Abreviation = u"PE"_qs;
    p.InfosPeriodeNotation = {TypeGenreNotation::Multiple, Trimestre2, Semestre2};
    p.Modifiable = true;
    p.DateDebut = 45000.0;
    p.DateFin = 45030.0;
    p.PublicationWeb = false;
    b.Base->XiPeriodeNotation->Creer(p);
    EXPECT_EQ(VerifierAllerRetour(b), QString());
}

// A new base: only checking makes nothing and fills no official slot; then the six standard
// periods and the four exam periods, once. Only "Contrôle en cours de formation" is not
// published; the standard ones are fixed, registered and in their slots.
TEST(NetPeriodeNotation, PeriodesDUneNouvelleBase) {
    TBasesEcole b(false);
    // The table has to be empty before the check-only run, or the zero count after it would say
    // nothing about what that run made.
    ViderTablesFondatrices(b.Net->Tables);
    TXiPeriodeNotation &t = *b.Base->XiPeriodeNotation;
    b.Base->TraiterArticlesInitiaux(TXiPeriodeNotation::ClassType(), true);
    EXPECT_EQ(t.NombreArticles(), 0);
    EXPECT_EQ(t.GetPeriodeOfficielle(TypePeriodeNotationOfficielle(0)), 0u);
    EXPECT_TRUE(t.PeriodesPredefinies().EstVide());
    // The order of these rows matters: the position of a standard period is also the number of its
    // official slot, so a new standard period must be inserted at its slot's place.
    const struct {
        TypeOrigineCreationPeriodeNotation origine;
        const char16_t *libelle, *abreviation;
        bool modifiable, publiee;
    } attendues[] = {
        {OCPN_Pre_Trimestre1, u"Trimestre 1", u"T1", false, true},
        {OCPN_Pre_Trimestre2, u"Trimestre 2", u"T2", false, true},
        {OCPN_Pre_Trimestre3, u"Trimestre 3", u"T3", false, true},
        {OCPN_Pre_Semestre1, u"Semestre 1", u"S1", false, true},
        {OCPN_Pre_Semestre2, u"Semestre 2", u"S2", false, true},
        {OCPN_Pre_Annuelle, u"Année continue", u"AC", false, true},
        {OCPN_Expl_BacBlanc, u"Bac blanc", u"", true, true},
        {OCPN_Expl_BrevetBlanc, u"Brevet blanc", u"", true, true},
        {OCPN_Expl_HorsPeriode, u"Hors période", u"", true, true},
        {OCPN_Expl_CCF, u"Contrôle en cours de formation", u"CCF", true, false},
    };
    // The second pass repeats the creation on a filled table. The count must stay at ten, six
    // standard and four exam periods, which shows that existing rows are recognised by origin and
    // not made again.
    for (int passe = 0; passe < 2; ++passe) {
        SCOPED_TRACE(passe);
        b.Base->TraiterArticlesInitiaux(TXiPeriodeNotation::ClassType(), false);
        ASSERT_EQ(t.NombreArticles(), 10);
        int place = 0;
        for (const auto &a : attendues) {
            SCOPED_TRACE(a.origine);
            const uint32_t n = t.NumeroDOrigine(a.origine);
            ASSERT_NE(n, 0u);
            const TypePeriodeNotation &p = *t.Get(n);
            EXPECT_EQ(p.Libelle, QString::fromUtf16(a.libelle));
            EXPECT_EQ(p.Abreviation, QString::fromUtf16(a.abreviation));
            EXPECT_EQ(p.Modifiable, a.modifiable);
            EXPECT_EQ(p.PublicationWeb, a.publiee);
            // Past the official slots, the exam periods are compared field by field only; they
            // have no slot to look up.
            if (place < NombrePeriodesOfficielles) {
                EXPECT_EQ(t.GetPeriodeOfficielle(TypePeriodeNotationOfficielle(place)), n);
                EXPECT_TRUE(t.PeriodesPredefinies().Contains(n));
                EXPECT_TRUE(t.PeriodesNonModifiables().Contains(n));
            }
            ++place;
        }
        // A semester period uses only the semester field in a meaningful way here, yet the
        // trimester is compared too and must stay at Trimestre1.
        EXPECT_EQ(t.Get(t.NumeroDOrigine(OCPN_Pre_Semestre2))->InfosPeriodeNotation,
                  (TypePeriodeDeNotation{TypeGenreNotation::Semestrielle, Trimestre1, Semestre2}));
    }
}

// A file whose table held a user's "Trimestre 1": that row takes the origin and is published,
// no second "Trimestre 1" is made, and a table that held rows gets no exam period.
TEST(NetPeriodeNotation, TrimestreDeLUtilisateurEtTableDejaRemplie) {
    TBasesEcole b(false);
    // Lire also completes the table after reading, so no explicit call to the manager is needed in
    // this test. The stored row is unpublished and abbreviated "X" to show which fields the
    // takeover changes.
    EXPECT_EQ(
        b.Lire(FichierAncien<TypeNetPeriodeNotation>(
                   KTagPeriodeNotation,
                   {TypeNetPeriodeNotation{
                       5, OCPN_Utilisateur, u"Trimestre 1"_qs, u"X"_qs, {}, true, 0, 0, false}}))
            .toStdString(),
        "");
    const TXiPeriodeNotation &t = *b.Base->XiPeriodeNotation;
    // One row came from the file and five were added for the other standard periods, which makes
    // six. Without the match on "Trimestre 1" there would be seven.
    EXPECT_EQ(t.NombreArticles(), 6);
    const uint32_t t1 = t.NumeroDeIdent(5);
    EXPECT_EQ(t.NumeroDOrigine(OCPN_Pre_Trimestre1), t1);
    EXPECT_EQ(t.GetPeriodeOfficielle(TypePeriodeNotationOfficielle(0)), t1);
    EXPECT_TRUE(t.Get(t1)->PublicationWeb);
    // The takeover keeps the user's abbreviation and does not replace it with the standard "T1".
    EXPECT_EQ(t.Get(t1)->Abreviation, u"X"_qs);
    EXPECT_EQ(t.NumeroDOrigine(OCPN_Expl_BacBlanc), 0u);
}

// The make-up session of an Italian base older than 2017.0.2.2, once the base is read; a later
// Italian base, or a French one, has no such converter.
TEST(NetPeriodeNotation, RattrapageDesBasesItaliennes) {
    struct TCas {
        TypePaysDistribution Pays;
        TypeVersion Version;
        bool Converti;
    };
    // The first two cases sit on either side of the version limit, which is itself excluded. The
    // third keeps the older version and changes only the country.
    const TCas cas[] = {{ITALIE, {2017, 0, 2, 1}, true},
                        {ITALIE, {2017, 0, 2, 2}, false},
                        {FRANCE, {2017, 0, 2, 1}, false}};
    const QString nom = QStringLiteral("C_Cvt_ConvertisseurPeriodeITAvant2017_0_2_2");
    for (const TCas &c : cas) {
        // The case's index is found by pointer subtraction, which works only while c is a
        // reference into the array and not a copy.
        SCOPED_TRACE(int(&c - cas));
        TBasesEcole b(false, c.Version);
        DefinirPaysDistribution(*b.Base, c.Pays);
        // The stored parts made again, now that the base is the country's.
        b.Net->SetVersionBase({2099});
        b.Net->SetVersionBase(c.Version);
        TDictionnaireConvertisseurs *convertisseurs = b.Net->Convertisseurs();
        ASSERT_NE(convertisseurs, nullptr);
        EXPECT_EQ(convertisseurs->ContainsKey(nom), c.Converti);
        // The other cases end here: without the converter there is no make-up session to look for.
        if (!c.Converti) continue;
        TPtr<IErreur> erreurs;
        // Running the converters twice must not add a second make-up session; the count of seven
        // at the end checks this.
        for (int passe = 0; passe < 2; ++passe) convertisseurs->TraiterPostLecture(erreurs);
        EXPECT_EQ(TexteErreur(erreurs), QString());
        const TXiPeriodeNotation &t = *b.Base->XiPeriodeNotation;
        const uint32_t n = t.NumeroDOrigine(OCPN_Pre_Rattrapage);
        ASSERT_NE(n, 0u);
        EXPECT_EQ(t.Get(n)->Libelle, u"Session de rattrapage"_qs);
        EXPECT_EQ(t.Get(n)->Abreviation, u"RA"_qs);
        EXPECT_FALSE(t.Get(n)->Modifiable);
        EXPECT_EQ(t.NombreArticles(), 7);
    }
}

TEST(NetPeriodeNotation, VersionMinimaleSelonProduit) {
    // The helper returns a text describing the cases that differ from what is expected, so an
    // empty one means all four hold. Only PKV_DIZUDO has a limit here, between 19 and 20.
    EXPECT_EQ(CasStockageFaux(KTagPeriodeNotation, {{PKV_DIZUDO, {19, 0, 0, 0}, false},
                                                    {PKV_DIZUDO, {20, 0, 0, 0}, true},
                                                    {PKV_TAV, {1, 0, 0, 0}, true},
                                                    {PKV_DORVANE, {1, 0, 0, 0}, true}}),
              QString());
}
