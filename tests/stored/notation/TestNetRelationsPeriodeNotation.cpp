/*
 * Checks how marking-period rows, teachers' reference marks and pupils' credits are read from
 * stored files, mostly from the layouts used below version 26. A typical test builds a base of the
 * wanted version, has Cibles create the rows a relation points to, fills one old record by hand,
 * reads it through FichierAncien and Lire, and inspects the row that reaches the table. Cibles has
 * to run before the record is filled, because the record names its targets by identifiers that
 * IdentDeNumero looks up from those rows. Another test writes the current layouts out and reads
 * them back with VerifierAllerRetour.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/conseils/NetRelationPeriodeNotationClasse.h"
#include "stored/notation/NetECTSEleve.h"
#include "stored/notation/NetRelationPeriodeNotationService.h"
#include "stored/notation/NetRelationProfMetaMatiere.h"
#include "stored/socle/ValeursAnciennes.h"

#include "school/classes/Classe.h"
#include "school/classes/Niveau.h"
#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/cours/Matiere.h"
#include "school/cours/MetaMatiere.h"
#include "school/enseignements/Service.h"
#include "school/etablissement/Bulletin.h"
#include "school/notation/ECTSEleve.h"
#include "school/notation/RelationPeriodeNotationService.h"
#include "school/notation/RelationProfMetaMatiere.h"
#include "school/personnels/ContraintesProfesseur.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>

namespace {

// Gives the row only when the table holds exactly one, so the callers' ASSERT_NE against nullptr
// fails both for a record that was dropped and for one that was read twice.
template <class T> const T *SeuleLigneDe(TXiClientServeur<T> *ATable) {
    const TCardinalDynArray n = ATable->TousLesNumeros();
    return n.size() == 1 ? ATable->GetArticleExistant(n.first()) : nullptr;
}

// Marks compared by their bits: the special marks are NaNs of their own.
uint64_t BitsNote(double AValeur) { return std::bit_cast<uint64_t>(AValeur); }

// Each tag serves to look the table up in the base and to label the hand-made file. The tests also
// search the error text for it, to tell a complaint about this table from one about another.
const QString KTagClasse = QStringLiteral("RELATIONPERIODENOTATIONCLASSE");
const QString KTagService = QStringLiteral("RELATIONPERIODENOTATIONSERVICE");
const QString KTagProfMetaMatiere = QStringLiteral("RELATIONPROFMETAMATIERE");

// The rows a relation names, made in the base read into.
struct TCibles {
    // These are row numbers in the base, not stored identifiers. An old record needs IdentDeNumero
    // applied to them, while the row that was read is compared with them directly.
    uint32_t Classe, Bulletin, Service, Professeur, MetaMatiere, Niveau;
};
// Creates the rows in dependency order and returns their numbers, none of which is stored in the
// relation tables under test, so those tables still start without the row being read.
TCibles Cibles(TBaseEcoleEssai &ABase) {
    TCibles c{};
    c.Classe = CreerClasseStockable(ABase, QStringLiteral("3A"));
    // Nothing here creates a bulletin: the base must already hold one, since first() needs a list
    // that is not empty.
    c.Bulletin = ABase.XiBulletin->TousLesNumeros().first();
    TypeProfesseur p = ABase.NouveauProfesseur(QStringLiteral("Roux"), QStringLiteral("Ana"));
    p.Ident = 900;
    c.Professeur = ABase.XiProfesseur->CreerArticle(&p);
    TypeMatiere m;
    ABase.XiMatiere->ValeursParDefautDe(m);
    m.Code = m.Libelle = QStringLiteral("MATHS");
    TypeService s;
    ABase.XiService->ValeursParDefautDe(s);
    // The service refers to the class, the teacher and a subject, so it comes after the first two;
    // the subject is created in passing and its number goes straight into the service.
    s.GenreService = GS_Matiere;
    s.NumeroMatiere = ABase.XiMatiere->Creer(m);
    s.NumeroClasse = c.Classe;
    s.NumeroProfesseur = c.Professeur;
    c.Service = ABase.XiService->Creer(s);
    c.MetaMatiere = PremiereMetaMatiere(ABase);
    // A result of 0 means that the base has no such level; the branch below then creates one,
    // because the teacher's reference marks need a level to name.
    c.Niveau = ABase.XiNiveau->NumeroNiveau3EME();
    if (!c.Niveau) { // a bare base: the levels are stored
        TypeNiveau n;
        ABase.XiNiveau->ValeursParDefautDe(n);
        n.Libelle = QStringLiteral("Prépa");
        c.Niveau = ABase.XiNiveau->Creer(n);
    }
    return c;
}

// The teacher's logins have no stored form yet: the base read into makes the same ones.
void PreparerCible(TBasesEcole &ACible) {
    // The teacher carries the same name as the one Cibles makes, so the base that reads holds a
    // counterpart for him.
    ACible.Base->NouveauProfesseur(QStringLiteral("Roux"), QStringLiteral("Ana"));
    // Empties the constraints, so that no row made before the read is left among those that come
    // from the file.
    ACible.Base->XiContraintesProfesseur->Vider();
}

} // namespace

// The old seven roundings, each to the current one of its name; an eighth is refused.
TEST(ValeursAnciennes, ArrondisAvant26) {
    const struct {
        uint8_t ancien;
        TypeArrondi courant;
        bool connu;
    } cas[] = {{0, PasDArrondi, true},
               {1, DemiPointSuperieur, true},
               {2, PointSuperieur, true},
               {3, DixiemePointSuperieur, true},
               {4, DemiPointLePlusProche, true},
               {5, PointLePlusProche, true},
               {6, DixiemePointLePlusProche, true},
               {7, PasDArrondi, false},
               {255, PasDArrondi, false}};
    for (const auto &c : cas) {
        SCOPED_TRACE(int(c.ancien));
        // Starts from a value other than PasDArrondi, so the refused codes 7 and 255 show that the
        // function itself writes the fallback and does not merely leave the variable alone.
        TypeArrondi lu = PointLePlusProche;
        EXPECT_EQ(ArrondiDeArrondiAvant26(c.ancien, lu), c.connu);
        EXPECT_EQ(lu, c.courant);
    }
}

// The packed 32-bit marks and coefficients: the whole part above the low byte, no sign, the
// special codes as in 16 bits (empty coefficients: their low bytes are 100 or more), a low
// byte of 100 or more empty.
TEST(ValeursAnciennes, NotesEtCoefficientsSur32Bits) {
    const struct {
        // The low byte counts hundredths: (12 << 8) | 50 is 3122 and reads as 12.5, and (300 << 8)
        // | 7 is 76807 and reads as 300.07, a whole part too large for one byte.
        uint32_t stocke;
        // The two columns part on the special codes. 65517 is (255 << 8) | 237: as a mark it is a
        // code of its own, but as a coefficient its low byte 237 is not below 100, so it reads as
        // empty.
        double note, coefficient;
    } cas[] = {
        {(12u << 8) | 50, 12.5, 12.5},         {(300u << 8) | 7, 300.07, 300.07},
        {(1u << 8) | 100, NoteVide, NoteVide}, {65534, NoteVide, NoteVide},
        {65535, NoteVide, NoteVide},           {65529, NoteNonRendu, NoteVide},
        {65517, NoteNonRenduZero, NoteVide},   {65518, NoteAbsentZero, NoteVide},
        {65530, NoteInapte, NoteVide},         {65531, NoteNonNote, NoteVide},
        {65532, NoteDispense, NoteVide},       {65533, NoteAbsent, NoteVide},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.stocke);
        const double note = NoteDeLongNoteV1(c.stocke);
        // NaN compares unequal even to itself, so an expected special mark is matched by its bits.
        // Ordinary values get a tolerance, since hundredths such as 0.07 have no exact binary
        // form.
        if (std::isnan(c.note))
            EXPECT_EQ(BitsNote(note), BitsNote(c.note));
        else
            EXPECT_NEAR(note, c.note, 1e-9);
        const double coefficient = CoefficientDeLongCoefficientV1(c.stocke);
        // The only NaN a coefficient may give is the empty one, so NoteVide is named here whatever
        // special mark the same stored value gives.
        if (std::isnan(c.coefficient))
            EXPECT_EQ(BitsNote(coefficient), BitsNote(NoteVide));
        else
            EXPECT_NEAR(coefficient, c.coefficient, 1e-9);
    }
}

// A class's marking period below 26: the packed coefficient, each rounding mapped (an unknown
// one reported and read as none), no class rounding, the one closing date for both closings.
TEST(NetRelationPeriodeNotationClasse, Avant26) {
    const struct {
        uint8_t arrondi;
        TypeArrondi lu;
        // True only for 9, which lies outside the old codes 0 to 6. Even then the row has to
        // arrive, with PasDArrondi in place of the unknown rounding.
        bool erreur;
    } cas[] = {{3, DixiemePointSuperieur, false},
               {6, DixiemePointLePlusProche, false},
               {2, PointSuperieur, false},
               {9, PasDArrondi, true}};
    for (const auto &c : cas) {
        SCOPED_TRACE(int(c.arrondi));
        // Version 25.4 is below 26, so the table registered under the tag is the old one and
        // expects the record type filled below.
        TBasesEcole cible(false, TypeVersion{25, 4, 0, 0});
        const TCibles n = Cibles(*cible.Base);
        // The empty braces leave no field indeterminate, so the fields not set below are written
        // the same on every run.
        TypeNetRelationPeriodeNotationClasseAvant26 r{};
        r.Ident = 7;
        r.IdentClasse = cible.Base->XiClasse->IdentDeNumero(n.Classe);
        r.IdentBulletin = cible.Base->XiBulletin->IdentDeNumero(n.Bulletin);
        // (2 << 8) | 50 is 562: whole part 2 and 50 hundredths, read as 2.5.
        r.Coefficient = (2u << 8) | 50;
        r.Arrondi = c.arrondi;
        r.NoteCloturee = true;
        r.B2ICloture = true;
        // The only closing date set in the record; the row must repeat it for the marks and for
        // AppCloturee's date. Its fraction .75 is exact in binary, which lets the dates be
        // compared with EXPECT_EQ.
        r.DateClotureVS = 45123.75;
        r.DatePublicationBulletin = 45200;
        r.RelevePublie = true;
        r.DateConseilSaisie = 45210.5;
        const QString erreurs =
            cible.Lire(FichierAncien<TypeNetRelationPeriodeNotationClasseAvant26>(KTagClasse, {r}));
        EXPECT_EQ(erreurs.contains(QStringLiteral("Arrondi : arrondi inconnu")), c.erreur)
            << erreurs.toStdString();
        // With a known rounding the table's tag must not appear in the errors at all. With 9 an
        // error is expected, so the tag is not looked for.
        if (!c.erreur) {
            EXPECT_FALSE(erreurs.contains(KTagClasse)) << erreurs.toStdString();
        }
        const TypeRelationPeriodeNotationClasse *lu =
            SeuleLigneDe(cible.Base->XiRelationPeriodeNotationClasse);
        ASSERT_NE(lu, nullptr);
        EXPECT_EQ(lu->Ident, 7u);
        EXPECT_EQ(lu->NumeroClasse, n.Classe);
        EXPECT_EQ(lu->NumeroPeriodeNotation, 0u);
        EXPECT_EQ(lu->NumeroBulletin, n.Bulletin);
        EXPECT_DOUBLE_EQ(lu->Coefficient, 2.5);
        EXPECT_EQ(lu->Arrondi, c.lu);
        EXPECT_EQ(lu->ArrondiMoyClasse, PasDArrondi);
        EXPECT_TRUE(lu->NoteCloturee);
        // Sharing the date does not share the state: NoteCloturee arrives as true, while
        // AppCloturee stays false although DateAppCloture is filled.
        EXPECT_FALSE(lu->AppCloturee);
        EXPECT_TRUE(lu->B2ICloture);
        EXPECT_EQ(lu->DateNoteCloture, 45123.75);
        EXPECT_EQ(lu->DateAppCloture, 45123.75);
        EXPECT_EQ(lu->DateClotureVS, 45123.75);
        EXPECT_EQ(lu->DatePublicationBulletin, 45200);
        EXPECT_EQ(lu->DatePublicationReleve, 0);
        EXPECT_TRUE(lu->RelevePublie);
        EXPECT_FALSE(lu->BulletinPublie);
        EXPECT_EQ(lu->DateConseilSaisie, 45210.5);
    }
}

// Which layout a version reads: below 26 the older one, 26.0.0.0 itself the current one.
TEST(NetRelationsPeriodeNotation, FormeSelonVersion) {
    const struct {
        TypeVersion version;
        bool ancienne;
    } cas[] = {{{25, 9, 9, 9}, true}, {{26}, false}, {{26, 0, 0, 0}, false}, {{2017}, false}};
    for (const auto &c : cas) {
        SCOPED_TRACE(c.version.EnChaine().toStdString());
        TBasesEcole b(false, c.version);
        // The layout is settled when the base is built from its version, so the class of the
        // object found under each tag is enough to tell and no file has to be read.
        EXPECT_EQ(dynamic_cast<TNetRelationPeriodeNotationClasseAvant26 *>(
                      b.Net->Table(KTagClasse)) != nullptr,
                  c.ancienne);
        EXPECT_EQ(dynamic_cast<TNetRelationPeriodeNotationServiceAvant26_0_0 *>(
                      b.Net->Table(KTagService)) != nullptr,
                  c.ancienne);
        EXPECT_EQ(dynamic_cast<TNetRelationProfMetaMatiereAvant26_0_0 *>(
                      b.Net->Table(KTagProfMetaMatiere)) != nullptr,
                  c.ancienne);
    }
}

// A service's marking period below 26: both roundings mapped apart, the three coefficients
// and the credits' threshold unpacked, the rest copied.
TEST(NetRelationPeriodeNotationService, Avant26) {
    TBasesEcole cible(false, TypeVersion{25, 4, 0, 0});
    const TCibles n = Cibles(*cible.Base);
    TypeNetRelationPeriodeNotationServiceAvant26_0_0 r{};
    r.Ident = 3;
    r.IdentService = cible.Base->XiService->IdentDeNumero(n.Service);
    r.PeriodeActive = true;
    r.AvecBonus = true;
    r.RefBulletinSurLaClasse = true;
    // The three coefficients cover three shapes of the packed form: 768 gives 3 with no
    // hundredths, 281 gives 1.25, and 65535 gives the empty value.
    r.CoefficientService = (3u << 8) | 0;
    r.CoefficientNoteHaute = (1u << 8) | 25;
    r.CoefficientNoteBasse = 65535;
    // Two different old codes, 2 and 4, so a conversion that took both roundings from one field
    // would fail one of the checks below.
    r.Arrondi = 2;
    r.ArrondiMoyClasseGroupe = 4;
    r.VolumeHoraire = 36;
    // A negative count shows that the sign survives the read.
    r.NombreECTS = -2;
    // The threshold is unpacked as a mark, not as a coefficient: 65533 must give NoteAbsent, where
    // the coefficient rule would give NoteVide.
    r.SeuilAcquisitionECTS = 65533;
    const QString erreurs = cible.Lire(
        FichierAncien<TypeNetRelationPeriodeNotationServiceAvant26_0_0>(KTagService, {r}));
    // Searches for this table's tag and does not require an empty text, so messages about other
    // tables do not fail the test.
    EXPECT_FALSE(erreurs.contains(KTagService)) << erreurs.toStdString();
    const TypeRelationPeriodeNotationService *lu =
        SeuleLigneDe(cible.Base->XiRelationPeriodeNotationService);
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->NumeroService, n.Service);
    EXPECT_TRUE(lu->PeriodeActive);
    EXPECT_FALSE(lu->MoyenneParSousMatiere);
    EXPECT_TRUE(lu->AvecBonus);
    EXPECT_FALSE(lu->UniquementNotesSupA10);
    EXPECT_TRUE(lu->RefBulletinSurLaClasse);
    EXPECT_DOUBLE_EQ(lu->CoefficientService, 3.0);
    EXPECT_DOUBLE_EQ(lu->CoefficientNoteHaute, 1.25);
    EXPECT_EQ(BitsNote(lu->CoefficientNoteBasse), BitsNote(NoteVide));
    EXPECT_EQ(lu->Arrondi, PointSuperieur);
    EXPECT_EQ(lu->ArrondiMoyClasseGroupe, DemiPointLePlusProche);
    EXPECT_EQ(lu->VolumeHoraire, 36u);
    EXPECT_EQ(lu->NombreECTS, -2);
    EXPECT_EQ(BitsNote(lu->SeuilAcquisitionECTS), BitsNote(NoteAbsent));
}

// A teacher's reference marks below 26, in their 32-bit packed forms.
TEST(NetRelationProfMetaMatiere, Avant26) {
    TBasesEcole cible(false, TypeVersion{25, 4, 0, 0});
    const TCibles n = Cibles(*cible.Base);
    TypeNetRelationProfMetaMatiereAvant26_0_0 r{};
    r.Ident = 4;
    r.IdentProfesseur = cible.Base->XiProfesseur->IdentDeNumero(n.Professeur);
    r.IdentMetaMatiere = cible.Base->XiMetaMatiere->IdentDeNumero(n.MetaMatiere);
    r.IdentNiveau = cible.Base->XiNiveau->IdentDeNumero(n.Niveau);
    // 2856, that is 11 and 40 hundredths, read as 11.4.
    r.Moyennes = (11u << 8) | 40;
    // One of the special codes, which must arrive as NoteAbsentZero and not as 255 and some
    // hundredths.
    r.EcartsSup = 65518;
    // The low byte 150 is not a valid count of hundredths, so the whole value reads as empty; it
    // is not carried over into 3.5.
    r.EcartsInf = (2u << 8) | 150;
    // The low byte 5 means five hundredths: the result is 4.05, not 4.5.
    r.Coefficients = (4u << 8) | 5;
    const QString erreurs = cible.Lire(
        FichierAncien<TypeNetRelationProfMetaMatiereAvant26_0_0>(KTagProfMetaMatiere, {r}));
    EXPECT_FALSE(erreurs.contains(KTagProfMetaMatiere)) << erreurs.toStdString();
    const TypeRelationProfMetaMatiere *lu = SeuleLigneDe(cible.Base->XiRelationProfMetaMatiere);
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->NumeroProfesseur, n.Professeur);
    EXPECT_EQ(lu->NumeroMetaMatiere, n.MetaMatiere);
    EXPECT_EQ(lu->NumeroNiveau, n.Niveau);
    EXPECT_DOUBLE_EQ(lu->Moyennes, 11.4);
    EXPECT_EQ(BitsNote(lu->EcartsSup), BitsNote(NoteAbsentZero));
    EXPECT_EQ(BitsNote(lu->EcartsInf), BitsNote(NoteVide));
    EXPECT_DOUBLE_EQ(lu->Coefficients, 4.05);
}

// The class's and the teacher's tables written and read back in their current layouts, every
// field set. (The teaching services have no stored form yet: a service's marking period could
// name none in the base read into.)
TEST(NetRelationsPeriodeNotation, AllerRetour) {
    TBasesEcole b;
    TBaseEcoleEssai &e = *b.Base;
    const TCibles n = Cibles(e);
    TypeRelationPeriodeNotationClasse c;
    e.XiRelationPeriodeNotationClasse->ValeursParDefautDe(c);
    c.NumeroClasse = n.Classe;
    c.NumeroBulletin = n.Bulletin;
    c.Coefficient = 1.5;
    // The quarter-point roundings have no code among the old seven, so only the current layout can
    // carry them.
    c.Arrondi = QuartPointLePlusProche;
    c.ArrondiMoyClasse = QuartPointSuperieur;
    c.NoteCloturee = c.AppCloturee = c.AppConseilCloturee = c.B2ICloture = true;
    // Each date has its own value, so two fields exchanged on the way out or in would show as a
    // difference.
    c.DateNoteCloture = 45001;
    c.DateAppCloture = 45002;
    c.DateClotureVS = 45003;
    c.DatePublicationReleve = 45004;
    c.DatePublicationBulletin = 45005;
    c.DatePublicationBulletinCompetence = 45006;
    c.BulletinPublie = c.RelevePublie = c.BulletinCompetencePublie = true;
    c.DateConseilSaisie = 45007.25;
    e.XiRelationPeriodeNotationClasse->Creer(c);
    // Mixes ordinary numbers with NoteNonNote, so a special mark makes the round trip beside plain
    // ones.
    e.XiRelationProfMetaMatiere->Creer(TypeRelationProfMetaMatiere{
        0, n.Professeur, n.MetaMatiere, n.Niveau, 12.5, NoteNonNote, 1.75, 3});
    // PreparerCible is handed over to ready the base that reads. An empty text means that nothing
    // went wrong, and the conversion to std::string lets a failure print the text.
    EXPECT_EQ(VerifierAllerRetour(b, PreparerCible).toStdString(), "");
}

// A pupil's credits name the pupil and the service's marking period, both required; stored from
// 21.
TEST(NetECTSEleve, ReferencesRequisesEtVersionMinimale) {
    const QString tag = QStringLiteral("ECTSELEVE");
    TBasesEcole cible(false);
    const uint32_t eleve = cible.Base->CreerEleve(QStringLiteral("Morel"));
    TypeRelationPeriodeNotationService r;
    cible.Base->XiRelationPeriodeNotationService->ValeursParDefautDe(r);
    // The identifier is chosen by hand because the first record below names the relation by 30.
    // CreerArticle returns the row number, which is what the credits read must hold.
    r.Ident = 30;
    const uint32_t relation = cible.Base->XiRelationPeriodeNotationService->CreerArticle(&r);
    const uint32_t identEleve = cible.Base->XiEleve->IdentDeNumero(eleve);
    // The first record names the existing relation 30, the second names 31, which no row has. Both
    // name a real pupil, so the relation is the only reference that can fail.
    const QString erreurs = cible.Lire(FichierAncien<TypeNetECTSEleve>(
        tag, {TypeNetECTSEleve{1, identEleve, 30, 6}, TypeNetECTSEleve{2, identEleve, 31, 2}}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiRelationPeriodeNotationService - IDENT = 31")))
        << erreurs.toStdString();
    // The error on the second record must not cost the first: its row is looked up by identifier 1
    // and must exist with both references resolved to row numbers.
    const uint32_t n = cible.Base->XiECTSEleve->NumeroDeIdent(1);
    ASSERT_NE(n, 0u);
    const TypeECTSEleve *lu = cible.Base->XiECTSEleve->GetArticleExistant(n);
    EXPECT_EQ(lu->NumeroEleve, eleve);
    EXPECT_EQ(lu->NumeroRelationPeriodeNotationService, relation);
    EXPECT_EQ(lu->NbECTS, 6);
    // Brackets the limit: a base of version 20 has no table under this tag, a base of version 21
    // has one.
    for (const auto &[version, stockee] :
         {std::pair{TypeVersion{20, 0, 0, 0}, false}, std::pair{TypeVersion{21, 0, 0, 0}, true}}) {
        TBasesEcole b(false, version);
        EXPECT_EQ(b.Net->Table(tag) != nullptr, stockee) << version.EnChaine().toStdString();
    }
}
