/*
 * Exercises the table of assessments through D, bound to the table that the test base holds. Rows
 * are filled from the defaults or by the Devoir helper, changed where a case needs it, then given
 * to Creer, which refuses a bad reference or a GUID already held. Stored rows are read back by
 * number, and the readers answer a number that matches no row with a neutral value instead of
 * throwing. Order matters in the tests on defaults: the scale is copied from the parameter block
 * while a row is being filled, so the block is set first.
 */
#include "school/notation/Devoir.h"

#include "school/BaseEcoleEssai.h"
#include "school/notation/ServicesNotationEssai.h"
#include "school/parametres/ParametresNotation.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/etablissement/DefinitionBrevet.h"
#include "school/notation/ExecutionDevoirKiosque.h"
#include "school/types/Note.h"
#include "school/types/OptionsImpressionService.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Base comes from the parent fixture. D is bound while the fixture is being constructed, before
// any SetUp runs, so Base must already point to a built base by the end of the parent's
// construction.
struct TDevoirsEssai : TServicesNotationEssai {
    TXrEverer &D = *Base->XrEverer;
};

TEST_F(TDevoirsEssai, NouvelleLigne) {
    Base->ParametresNotation->SetBaremeServiceNotation(20.0);
    TypeDevoir a, b;
    D.ValeursParDefautDe(a);
    D.ValeursParDefautDe(b);
    // Each call to ValeursParDefautDe draws its own GUID, so two rows filled one after the other
    // can both be created.
    EXPECT_FALSE(a.IdentifiantGUID == TGUID{});
    EXPECT_FALSE(a.IdentifiantGUID == b.IdentifiantGUID);
    EXPECT_TRUE(NotesEgales(a.Moyenne, NoteVide));
    EXPECT_EQ(a.EcartSup, 0.0);
    EXPECT_EQ(a.Coefficient, 1.0);
    EXPECT_TRUE(a.EstExtraitListe);
    EXPECT_TRUE(a.EstExtraitPeriode);
    EXPECT_EQ(a.Bareme, 20.0);
    // Creer refuses service 0, as ReferencesEtLecteurs shows, so a service is set before the call.
    a.NumeroService = Maths;
    const uint32_t n = D.Creer(a);
    // The scale is read at the call: a later change of the block leaves the row as it is.
    Base->ParametresNotation->SetBaremeServiceNotation(10.0);
    EXPECT_EQ(D.GetBareme(n), 20.0);
    TypeDevoir c;
    D.ValeursParDefautDe(c);
    EXPECT_EQ(c.Bareme, 10.0);
    // One GUID per assessment.
    b.IdentifiantGUID = a.IdentifiantGUID;
    // With a valid service the repeated GUID is the only ground left for refusal. It raises the
    // creation exception, not the one for references.
    b.NumeroService = Maths;
    EXPECT_THROW(D.Creer(b), EExceptionCreationImpossible);
}

// A row read from a file starts from the same defaults less the GUID, which its stored
// record gives: no draw per row read.
TEST_F(TDevoirsEssai, LigneLue_DefautsSansGUID) {
    Base->ParametresNotation->SetBaremeServiceNotation(20.0);
    TypeDevoir neuf, lu;
    D.ValeursParDefautDe(neuf);
    // A real GUID is put in first, so that finding it empty afterwards proves InitialiserArticleLu
    // clears the field and does not merely leave it alone.
    lu.IdentifiantGUID = neuf.IdentifiantGUID;
    D.InitialiserArticleLu(&lu);
    EXPECT_TRUE(lu.IdentifiantGUID == TGUID{});
    EXPECT_TRUE(NotesEgales(lu.Moyenne, NoteVide));
    EXPECT_EQ(lu.Coefficient, 1.0);
    EXPECT_EQ(lu.Bareme, 20.0);
    EXPECT_TRUE(lu.EstExtraitListe);
    EXPECT_TRUE(lu.EstExtraitPeriode);
}

TEST_F(TDevoirsEssai, ReferencesEtLecteurs) {
    // Each row breaks one reference. 0 stands for "none" and is accepted for the evaluation, the
    // execution and the corrected file, as the last part of the test shows, but the service is
    // required: both 0 and 999 are refused.
    const struct {
        const char *cas;
        uint32_t service, evaluation, execution, fichier;
    } refuses[] = {
        {"sans service", 0, 0, 0, 0},           {"service absent", 999, 0, 0, 0},
        {"évaluation absente", Maths, 7, 0, 0}, {"exécution absente", Maths, 0, 7, 0},
        {"corrigé absent", Maths, 0, 0, 7},
    };
    for (const auto &c : refuses) {
        TypeDevoir r = Devoir(c.service, 45000.0);
        r.NumeroEvaluation = c.evaluation;
        r.NumeroExecutionDevoirKiosque = c.execution;
        r.NumeroFichierExterneCorrige = c.fichier;
        EXPECT_THROW(D.Creer(r), EExceptionReferencementInvalide) << c.cas;
    }
    TypeDevoir r = Devoir(Maths, 45000.0);
    r.Coefficient = 3.0;
    r.Bareme = 40.0;
    r.Verrouille = true;
    // The execution must exist before the assessment that names it; number 7 was refused above for
    // want of a row.
    r.NumeroExecutionDevoirKiosque =
        Base->XiExecutionDevoirKiosque->Creer(TypeExecutionDevoirKiosque{});
    const uint32_t n = D.Creer(r);
    EXPECT_EQ(D.GetDateDevoir(n), 45000.0);
    EXPECT_EQ(D.GetCoefficient(n), 3.0);
    EXPECT_EQ(D.GetBareme(n), 40.0);
    EXPECT_TRUE(D.EstVerrouille(n));
    EXPECT_EQ(D.GetNumeroService(n), Maths);
    EXPECT_EQ(D.GetNumeroExecutionDevoirKiosque(n), r.NumeroExecutionDevoirKiosque);
    // 0 and 999 both miss. The coefficient and the scale then come back as 1, not 0, so a product
    // or a division by them leaves a value unchanged.
    for (const uint32_t absent : {0u, 999u}) {
        EXPECT_EQ(D.GetDateDevoir(absent), 0.0);
        EXPECT_EQ(D.GetCoefficient(absent), 1.0);
        EXPECT_EQ(D.GetBareme(absent), 1.0);
        EXPECT_FALSE(D.EstVerrouille(absent));
        EXPECT_EQ(D.GetNumeroService(absent), 0u);
        EXPECT_EQ(D.GetNumeroFichierExterneCorrige(absent), 0u);
    }
    EXPECT_EQ(D.NombreDevoirsAvecCorrige(), 0);
    EXPECT_FALSE(D.ExisteDevoirAvecCorrige());
    // File 0 is searched like any other value and lists the rows that have no corrected file,
    // whereas the two counts above leave those rows out.
    EXPECT_EQ(D.DevoirsDeFichierExterneCorrige(0), TableauCardinal({n}));
}

TEST_F(TDevoirsEssai, DevoirsDeServiceEtSousServices) {
    // The later date is created first, so creation order and date order disagree; the expected
    // {tot, tard} can only come from sorting by date.
    const uint32_t tard = D.Creer(Devoir(Maths, 45010.0));
    const uint32_t tot = D.Creer(Devoir(Maths, 45001.0));
    EXPECT_EQ(D.DevoirsDeService(Maths), TableauCardinal({tot, tard}));
    EXPECT_EQ(D.NombreDevoirsDeService(Maths), 2);
    const uint32_t algebre = SousService(Francais, u"ALG"_s);
    const uint32_t geometrie = SousService(Francais, u"GEO"_s);
    D.Creer(Devoir(algebre, 45002.0));
    // The only assessment under Francais sits in algebre. The answer for a service includes its
    // sub-services, so Francais is true, but nothing passes between sub-services of one parent, so
    // geometrie stays false.
    const struct {
        const char *cas;
        uint32_t service;
        bool attendu;
    } cas[] = {
        {"service avec devoirs", Maths, true},
        {"matière par son sous-service", Francais, true},
        {"sous-service", algebre, true},
        {"sous-service voisin sans devoir", geometrie, false},
        {"service sans devoir", Anglais, false},
        {"service absent", 999, false},
        {"service 0", 0, false},
    };
    for (const auto &c : cas) EXPECT_EQ(D.ServiceADesDevoirs(c.service), c.attendu) << c.cas;
}

// Date 0 switches the test off and gives true, even for the missing row 999. With a real date the
// bound is inclusive: for a publication at 45005.0, 45004.9 is too early and 45005.0 is enough. A
// missing row is then not published.
TEST_F(TDevoirsEssai, Publication) {
    TypeDevoir r = Devoir(Maths, 45000.0);
    r.DatePublication = 45005.0;
    const uint32_t n = D.Creer(r);
    const struct {
        uint32_t devoir;
        TDateTime date;
        bool attendu;
    } cas[] = {
        {999, 0.0, true},   {n, 0.0, true},     {n, 45004.9, false},
        {n, 45005.0, true}, {n, 45006.0, true}, {999, 45006.0, false},
    };
    for (const auto &c : cas)
        EXPECT_EQ(D.EstPublieALaDate(c.devoir, c.date), c.attendu) << c.devoir << " " << c.date;
}

// A creation date has to be unique among the assessments of one service, not in the whole table.
// The second argument of RendreDateCreationUnique is the row allowed to hold the date already; 0
// exempts none.
TEST_F(TDevoirsEssai, DateCreationUniqueDansLeService) {
    TypeDevoir r = Devoir(Maths, 45000.0);
    r.DateCreation = 45000.25;
    const uint32_t n = D.Creer(r);
    // Held by the row itself: kept.
    D.RendreDateCreationUnique(r, n);
    EXPECT_EQ(r.DateCreation, 45000.25);
    // Held by another assessment of another service: kept.
    TypeDevoir autre = Devoir(Anglais, 45000.0);
    autre.DateCreation = 45000.25;
    D.RendreDateCreationUnique(autre, 0);
    EXPECT_EQ(autre.DateCreation, 45000.25);
    // Held by another assessment of the service: replaced by the current time.
    TypeDevoir nouveau = Devoir(Maths, 45000.0);
    nouveau.DateCreation = 45000.25;
    // Taken before the call, so a date at or after it shows that the current time was read during
    // the call.
    const TDateTime avant = Maintenant();
    D.RendreDateCreationUnique(nouveau, 0);
    EXPECT_GE(nouveau.DateCreation, avant);
    // No row of Maths holds the new date: the method changes only the record it is given and
    // stores nothing.
    EXPECT_EQ(D.DevoirDeDateCreationEtService(nouveau.DateCreation, Maths), 0u);
    EXPECT_EQ(D.DevoirDeDateCreationEtService(45000.25, Maths), n);
    // autre kept this date but was never created, so Anglais has no row to find.
    EXPECT_EQ(D.DevoirDeDateCreationEtService(45000.25, Anglais), 0u);
}
} // namespace
