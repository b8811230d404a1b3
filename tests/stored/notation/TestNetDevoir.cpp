/*
 * Checks the stored form of class tests, from full round trips to single record bytes, older
 * layouts, the client's change mark and a damaged record. Two helpers do the groundwork: one makes
 * the service and the external file that a test refers to, the other builds a test with its fields
 * filled, creating a kiosk run and an evaluation on the way. A base read into must be given the
 * rows the file does not bring before Lire is called. Records of older layouts are built by hand
 * and read into a base of the matching version, which decides how the bytes are understood.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/notation/NetDevoir.h"

#include "school/enseignements/Service.h"
#include "school/etablissement/FichierExterne.h"
#include "school/notation/Devoir.h"
#include "school/notation/Evaluation.h"
#include "school/notation/ExecutionDevoirKiosque.h"
#include "school/parametres/ParametresVelmar.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

namespace {

const QString KTagDevoir = QStringLiteral("DEVOIR");

// Gives the raw bits of a mark. Needed for special marks that are NaN: NaN never equals itself, so
// only the bits can tell one such mark from another.
uint64_t Bits(double AValeur) { return std::bit_cast<uint64_t>(AValeur); }

// The rows a test names, made alike (same identifiers) in the source and in the base read
// into: the external file is not stored yet; the service, made straight into the table, is
// given what its stored form needs before a round trip and comes from the file.
struct TCiblesDevoir {
    uint32_t Service, Fichier;
};
// Must be called on a fresh base in the same way on both sides, so that the external file draws
// the same identifier; the service has the fixed identifier 4000.
TCiblesDevoir CiblesNonStockees(TBaseEcoleEssai &ABase) {
    TCiblesDevoir c{};
    TypeService s;
    ABase.XiService->ValeursParDefautDe(s);
    // The service is its own parent, so the reference to the parent finds a row without a second
    // service.
    s.Ident = s.IdentServicePere = 4000; // straight into the table: no identifier drawn
    c.Service = ABase.XiService->CreerArticle(&s);
    c.Fichier = ABase.XiFichierExterne->Creer(
        TypeFichierExterne{0, 1, QStringLiteral("prof\\corrige.pdf"), 10, QStringLiteral("ab")});
    return c;
}

// Not a pure builder: each call also adds a kiosk run and an evaluation to ABase. The test itself
// is not inserted, which lets callers change fields before they create it.
TypeDevoir DevoirComplet(TBaseEcoleEssai &ABase, const TCiblesDevoir &ACibles) {
    TypeDevoir d;
    ABase.XrEverer->ValeursParDefautDe(d);
    d.NumeroService = ACibles.Service;
    // The halves and quarters used here are exact in binary, so a comparison after the round trip
    // needs no tolerance.
    d.DateDevoir = 45001.5;
    d.Coefficient = 2.5;
    d.NatureDevoir = QStringLiteral("Contrôle 😀");
    d.Moyenne = 11.25;
    d.EcartSup = 18;
    // A special mark is placed among ordinary ones, so that both kinds pass through the current
    // layout.
    d.EcartInf = NoteAbsent;
    d.Verrouille = d.Facultatif = d.Bonus = d.RamenerSur20 = true;
    d.Commentaire = QStringLiteral("Chapitre 3");
    d.Bareme = 40;
    d.ModificationClient = true;
    d.DateCreation = 45000.25;
    d.DatePublication = 45002;
    d.DateOrigine = 44999;
    d.NumeroFichierExterneCorrige = ACibles.Fichier;
    d.LibelleCorrige = QStringLiteral("Corrigé");
    d.NumeroExecutionDevoirKiosque = ABase.XiExecutionDevoirKiosque->Creer(
        TypeExecutionDevoirKiosque{0, 45000, 45010, QStringLiteral("{}"), QString()});
    TypeEvaluation e;
    ABase.XiEvaluation->ValeursParDefautDe(e);
    // The evaluation's own references are taken from rows the base already has, so no further
    // table needs filling.
    e.NumeroIndividu = ABase.XiProfesseur->NumeroProfesseurNonDesigne();
    e.Libelle = QStringLiteral("Compétences");
    e.NumeroPeriodeNotation = ABase.XiPeriodeNotation->TousLesNumeros().first();
    d.NumeroEvaluation = ABase.XiEvaluation->Creer(e);
    return d;
}

// Looks a test up by the identifier in the file. Callers check the result for null before using
// it.
const TypeDevoir *DevoirDIdent(const TBasesEcole &ABases, uint32_t AIdent) {
    return ABases.Base->XrEverer->Get(ABases.Base->XrEverer->NumeroDeIdent(AIdent));
}

} // namespace

// Every field written and read back; the two extraction flags are not stored: a test read
// from the file is in the list and out of any period's extraction.
TEST(NetDevoir, AllerRetour) {
    TBasesEcole b;
    const TCiblesDevoir c = CiblesNonStockees(*b.Base);
    TypeDevoir d = DevoirComplet(*b.Base, c);
    d.EstExtraitListe = true;
    d.EstExtraitPeriode = false;
    const uint32_t numero = b.Base->XrEverer->Creer(d);
    TypeDevoir extrait = DevoirComplet(*b.Base, c);
    // A second test of the same service needs its own creation stamp: the first has 45000.25, and
    // two tests may not share both service and stamp.
    extrait.DateCreation = 45003;
    // Clears the three optional references at once, to cover their empty form. The kiosk run and
    // the evaluation made by the helper stay in the base, with nothing pointing to them from this
    // test.
    extrait.NumeroFichierExterneCorrige = extrait.NumeroExecutionDevoirKiosque =
        extrait.NumeroEvaluation = 0;
    extrait.EstExtraitListe = true;
    extrait.EstExtraitPeriode = false;
    b.Base->XrEverer->Creer(extrait);
    // Run on the source only, and before it is written, since the service was inserted without
    // going through the usual creation.
    RendreServicesStockables(*b.Base);
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      // The service is made and then its table emptied, as the
                                      // service is read from the file; the external file follows
                                      // its own helper.
                                      CiblesNonStockees(*ACible.Base);
                                      ViderTablesDeTags(ACible, {QStringLiteral("SERVICE")});
                                      RetirerFichiersExternes(ACible);
                                  })
                  .toStdString(),
              "");

    TBasesEcole cible(false);
    CiblesNonStockees(*cible.Base);
    ViderTablesDeTags(cible, {QStringLiteral("SERVICE")});
    RetirerFichiersExternes(cible);
    // Works on a copy, then writes it back with both flags reversed. If the flags were stored, the
    // target would show false and true instead of the true and false checked below.
    TypeDevoir periode = *b.Base->XrEverer->Get(numero);
    periode.EstExtraitListe = false;
    periode.EstExtraitPeriode = true;
    b.Base->XrEverer->Modifier(numero, periode);
    EXPECT_EQ(cible.Lire(b.Ecrire()).toStdString(), "");
    for (const uint32_t n : cible.Base->XrEverer->TousLesNumeros()) {
        EXPECT_TRUE(cible.Base->XrEverer->Get(n)->EstExtraitListe);
        EXPECT_FALSE(cible.Base->XrEverer->Get(n)->EstExtraitPeriode);
    }
}

// The service is required; the record's bytes as the file holds them.
TEST(NetDevoir, ServiceObligatoireEtOctets) {
    // A single file holds two records, one without a service and one with, to show that the fault
    // of the first does not stop the second from being read.
    TBasesEcole cible(false);
    const TCiblesDevoir c = CiblesNonStockees(*cible.Base);
    TypeNetDevoir sans{};
    sans.Ident = 7;
    // The GUID is varied along with the identifier, so the two records do not share one.
    sans.IdentifiantGUID.D1 = 7;
    TypeNetDevoir avec = sans;
    avec.Ident = avec.IdentifiantGUID.D1 = 8;
    // The record needs the identifier; c.Service is the row number and is used again below to
    // compare with the row read.
    avec.IdentService = cible.Base->XiService->IdentDeNumero(c.Service);
    const QString erreurs = cible.Lire(FichierAncien<TypeNetDevoir>(KTagDevoir, {sans, avec}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("Article inexistant TXiService - IDENT = 0")))
        << erreurs.toStdString();
    ASSERT_NE(DevoirDIdent(cible, 8), nullptr);
    EXPECT_EQ(DevoirDIdent(cible, 8)->NumeroService, c.Service);

    TypeNetDevoir n{};
    n.Ident = 3;
    n.IdentService = 5;
    n.NatureDevoir = QStringLiteral("DS");
    n.IdentEvaluation = 9;
    const QByteArray octets = OctetsEnregistrement(n);
    // Ident, the GUID's 16 bytes, the service, the date, the coefficient, then the nature.
    EXPECT_EQ(octets.left(4 + 16 + 4).toHex().toStdString(),
              (OctetsU32(3) + QByteArray(16, char(0)) + OctetsU32(5)).toHex().toStdString());
    // The text starts at byte 40: 24 bytes checked above, then 8 for the date and 8 for the
    // coefficient. It takes 6 bytes, 4 ahead of the two letters.
    EXPECT_EQ(octets.mid(24 + 8 + 8, 4 + 2).toHex().toStdString(),
              OctetsChaine(QStringLiteral("DS")).toHex().toStdString());
    // The evaluation closes the record; the four bytes before it belong to a reference left at 0.
    EXPECT_EQ(octets.right(8).toHex().toStdString(),
              (OctetsU32(0) + OctetsU32(9)).toHex().toStdString());
}

// Below 26 the coefficient and the four marks packed in two bytes: the hundredths in the low
// byte, the top bit of the high byte the sign, the reserved codes the special marks.
TEST(NetDevoir, NotesAvant26) {
    // 3122 is 12 * 256 + 50, hence 12.50. A high byte of 140 is 128 + 12, so the sign bit is set
    // and 50 hundredths give -12.50. A low byte of 100 cannot be hundredths, which go up to 99,
    // and reads as the empty mark. The reserved codes from 65517 up all have 255 as their high
    // byte, so they must be recognised before the sign and the hundredths are taken apart.
    const struct {
        uint16_t stocke;
        TypeNote attendue;
    } cas[] = {
        {(12u << 8) | 14, 12.14},
        {3122, 12.5},
        {(140u << 8) | 50, -12.5},
        {(0u << 8) | 0, 0.0},
        {(12u << 8) | 100, NoteVide},
        {65533, NoteAbsent},
        {65535, NoteVide},
        {65534, NoteVide},
        {65529, NoteNonRendu},
        {65530, NoteInapte},
        {65531, NoteNonNote},
        {65532, NoteDispense},
        {65517, NoteNonRenduZero},
        {65518, NoteAbsentZero},
    };
    TBasesEcole cible(false, {25, 0, 0, 0});
    const TCiblesDevoir c = CiblesNonStockees(*cible.Base);
    QList<TypeNetDevoirAvant26_0_0> lignes;
    // One record is made per case, with identifier i + 1, because 0 stands for no row.
    for (uint32_t i = 0; i < std::size(cas); ++i) {
        TypeNetDevoirAvant26_0_0 r{};
        r.Ident = r.IdentifiantGUID.D1 = i + 1;
        r.IdentService = cible.Base->XiService->IdentDeNumero(c.Service);
        r.DateCreation = 45000 + i; // one test per creation stamp and service
        // 256 + 50 is one unit and 50 hundredths, which gives the 1.5 expected below.
        r.Coefficient = (1u << 8) | 50;
        // The same code goes into all four marks, so each case tests the unpacking of each of
        // these fields.
        r.Moyenne = r.EcartSup = r.EcartInf = r.Bareme = cas[i].stocke;
        r.APSABrevet = true;
        r.IdentFichierExterne = cible.Base->XiFichierExterne->IdentDeNumero(c.Fichier);
        r.LibelleCorrige = QStringLiteral("Corrigé");
        lignes.append(r);
    }
    EXPECT_EQ(cible.Lire(FichierAncien<TypeNetDevoirAvant26_0_0>(KTagDevoir, lignes)).toStdString(),
              "");
    for (uint32_t i = 0; i < std::size(cas); ++i) {
        SCOPED_TRACE(i);
        const TypeDevoir *d = DevoirDIdent(cible, i + 1);
        ASSERT_NE(d, nullptr);
        EXPECT_DOUBLE_EQ(d->Coefficient, 1.5);
        for (const TypeNote note : {d->Moyenne, d->EcartSup, d->EcartInf, d->Bareme}) {
            // Equality on doubles fails for NaN, even between two identical marks, so those are
            // compared by bits; that also tells an absent mark from an empty one if both are NaN.
            if (std::isnan(cas[i].attendue))
                EXPECT_EQ(Bits(note), Bits(cas[i].attendue));
            else
                EXPECT_DOUBLE_EQ(note, cas[i].attendue);
        }
        EXPECT_EQ(d->NumeroFichierExterneCorrige, c.Fichier);
        EXPECT_EQ(d->LibelleCorrige, QStringLiteral("Corrigé"));
        // The record has no such flags: these are the values given to a test on reading, as with
        // the current layout.
        EXPECT_TRUE(d->EstExtraitListe);
        EXPECT_FALSE(d->EstExtraitPeriode);
    }
}

// The layouts of 26 to 2017.0.1: the corrected copy kept throughout, the kiosk run from 2017,
// the evaluation only in the current layout.
TEST(NetDevoir, FormesIntermediaires) {
    // 27.0 and 2017.0 need different record types; the flag tells both which record to build and
    // whether the kiosk run must be found again.
    const struct {
        TypeVersion version;
        bool execution;
    } cas[] = {{{27, 0, 0, 0}, false}, {{2017, 0, 0, 0}, true}};
    for (const auto &v : cas) {
        SCOPED_TRACE(v.version.EnChaine().toStdString());
        TBasesEcole cible(false, v.version);
        const TCiblesDevoir c = CiblesNonStockees(*cible.Base);
        // Made for both versions. At 27.0 the run therefore exists in the base, and the 0 expected
        // below comes from the layout and not from a missing row.
        const uint32_t execution = cible.Base->XiExecutionDevoirKiosque->Creer(
            TypeExecutionDevoirKiosque{0, 45000, 45010, QString(), QString()});
        const uint32_t service = cible.Base->XiService->IdentDeNumero(c.Service);
        const uint32_t fichier = cible.Base->XiFichierExterne->IdentDeNumero(c.Fichier);
        QString erreurs;
        if (v.execution) {
            TypeNetDevoirAvant2017_0_1_0 r{};
            r.Ident = r.IdentifiantGUID.D1 = 4;
            r.IdentService = service;
            r.Moyenne = 9.5;
            r.IdentFichierExterne = fichier;
            r.IdentExecutionDevoirKiosque =
                cible.Base->XiExecutionDevoirKiosque->IdentDeNumero(execution);
            erreurs = cible.Lire(FichierAncien<TypeNetDevoirAvant2017_0_1_0>(KTagDevoir, {r}));
        } else {
            // This layout has no place for the kiosk run, so nothing is set for it.
            TypeNetDevoirAvant2017 r{};
            r.Ident = r.IdentifiantGUID.D1 = 4;
            r.IdentService = service;
            r.Moyenne = 9.5;
            r.APSABrevet = true;
            r.IdentFichierExterne = fichier;
            erreurs = cible.Lire(FichierAncien<TypeNetDevoirAvant2017>(KTagDevoir, {r}));
        }
        // Only messages that mention the table under test count here; reports on other tables do
        // not fail the case.
        EXPECT_FALSE(erreurs.contains(KTagDevoir)) << erreurs.toStdString();
        const TypeDevoir *d = DevoirDIdent(cible, 4);
        ASSERT_NE(d, nullptr);
        EXPECT_DOUBLE_EQ(d->Moyenne, 9.5);
        EXPECT_EQ(d->NumeroFichierExterneCorrige, c.Fichier);
        EXPECT_EQ(d->NumeroExecutionDevoirKiosque, v.execution ? execution : 0u);
        // Neither layout has the evaluation, so it must be 0 in both cases.
        EXPECT_EQ(d->NumeroEvaluation, 0u);
    }
}

// In a base exchanged with the teachers' product a test made there is the client's change,
// and so is a change to one the base of origin knew; nothing in any other base.
TEST(NetDevoir, ModificationClient) {
    // The counter stands for the highest identifier the base of origin knew. At 100 the new test
    // falls within it and its change is marked; at 0 it lies beyond, so only its creation is. The
    // first case has the same counter of 100 but no exchange, and nothing is marked.
    const struct {
        bool echange;
        uint32_t compteurOrigine;
        bool creation, modification;
    } cas[] = {
        {false, 100, false, false},
        {true, 100, true, true},
        {true, 0, true, false},
    };
    for (const auto &k : cas) {
        SCOPED_TRACE(k.echange);
        SCOPED_TRACE(k.compteurOrigine);
        TBasesEcole b;
        // Both the exchange flag and the counter are set before the first row is created, because
        // the creation already depends on them.
        b.Net->EchangeProfesseur = k.echange;
        b.Base->ParametresVelmar->GetCompteurIdentBaseDOrigine().SetValeur(
            QStringLiteral("TXrEverer"), k.compteurOrigine);
        // The cast gives null both for a missing table and for one of another type, so the check
        // below covers the two.
        auto *net = dynamic_cast<TNetXiTrans *>(b.Net->Table(KTagDevoir));
        ASSERT_NE(net, nullptr);
        const TCiblesDevoir c = CiblesNonStockees(*b.Base);
        TypeDevoir d = DevoirComplet(*b.Base, c);
        // Cleared because the helper sets it to true; a mark found afterwards can then only come
        // from the stored table.
        d.ModificationClient = false;
        // Goes through the stored table and not through XrEverer, as it is this path that decides
        // on the mark.
        const uint32_t n = net->CreerArticleNet(&d);
        EXPECT_EQ(b.Base->XrEverer->Get(n)->ModificationClient, k.creation);

        TypeDevoir change = *b.Base->XrEverer->Get(n);
        // Clears the mark left by the creation, so that the next check sees the effect of the
        // change alone.
        change.ModificationClient = false;
        change.Commentaire = QStringLiteral("Revu");
        net->ModifierArticleNet(n, &change);
        EXPECT_EQ(b.Base->XrEverer->Get(n)->ModificationClient, k.modification);
        // The change itself must be applied in each case, whether or not it is marked.
        EXPECT_EQ(b.Base->XrEverer->Get(n)->Commentaire, QStringLiteral("Revu"));
    }
}

// A damaged record is refused under the table's tag; the other tables read whole.
TEST(NetDevoir, ArticleEndommage) {
    TBasesEcole b;
    const TCiblesDevoir c = CiblesNonStockees(*b.Base);
    b.Base->XrEverer->Creer(DevoirComplet(*b.Base, c));
    // Spoils the record at index 0 of the DEVOIR table in the written bytes, and leaves the source
    // base as it was.
    const QByteArray section = Endommager<TypeNetDevoir>(b.Ecrire(), KTagDevoir, 0);
    TBasesEcole cible(false);
    CiblesNonStockees(*cible.Base);
    const QString erreurs = cible.Lire(section);
    EXPECT_TRUE(erreurs.contains(QStringLiteral("DEVOIR - Canary article non vérifié")))
        << erreurs.toStdString();
    // The helper for the full test made one kiosk run in the source and none is made in the
    // target, so equal counts show that this table was read from the file in spite of the damage.
    EXPECT_EQ(cible.Base->XiExecutionDevoirKiosque->NombreArticles(),
              b.Base->XiExecutionDevoirKiosque->NombreArticles());
}
