/*
 * Checks how locker documents are stored, in the current layout and in the two older ones, before
 * 26 and before 27. A shared builder makes a plain document that each test adjusts; the section is
 * then written, or assembled from an old record, and read into another base. Two people are
 * tracked separately, the depositor and the last modifier, and each has its own set of accepted
 * genres. The older layouts lack some of the current fields, so their tests mostly pin down the
 * values that reading puts in their place.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/communication/NetDocumentCasier.h"

#include "school/communication/DocumentCasier.h"
#include "school/cours/Matiere.h"
#include "school/etablissement/FichierExterne.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

namespace {

const QString KTagDocumentCasier = QStringLiteral("DOCUMENTCASIER");
const QString KRefusDocumentCasier =
    QStringLiteral("Article IndividuAuteur inexistant pour le genre");

// The external files have no stored form yet: made alike in every base.
uint32_t FichierCasier(TBaseEcoleEssai &ABase) {
    return ABase.XiFichierExterne->Creer(
        TypeFichierExterne{0, 1, QStringLiteral("casier\\cours.pdf"), 10, QStringLiteral("ab")});
}

// NumeroModifiant stays at 0 from the value initialisation, so a caller who wants a real last
// modifier must set it afterwards. Modifiable is true and the genre is GDC_DocPartage, which
// differ from what the older layouts are expected to give.
TypeDocumentCasier DocumentCasier(TypeGenreIndividuAuteur ADepositaire, uint32_t ANumero,
                                  TypeGenreIndividuAuteur AModifiant) {
    TypeDocumentCasier d{};
    d.Date = 45000;
    d.GenreDepositaire = ADepositaire;
    d.NumeroDepositaire = ANumero;
    d.Memo = QStringLiteral("À lire 😀");
    d.LienExterne.NatureDocument = DJ_URL;
    d.LienExterne.LibellePublie = QStringLiteral("Cours");
    d.GenreDocument = GDC_DocPartage;
    d.Modifiable = true;
    d.GenreModifiant = AModifiant;
    return d;
}

// Null is returned for no document and also for several, so a caller's check against null also
// proves that exactly one was read.
const TypeDocumentCasier *SeulDocumentCasier(const TBasesEcole &AB) {
    const TCardinalDynArray n = AB.Base->XiDocumentCasier->TousLesNumeros();
    return n.size() == 1 ? AB.Base->XiDocumentCasier->GetArticleExistant(n.first()) : nullptr;
}

// Subjects whose ident is 0 are skipped because an old record uses 0 to say that there is no
// subject; such a subject could not be told apart from none. The result is 0 when no subject
// qualifies.
uint32_t UneMatiere(const TBaseEcoleEssai &ABase) {
    for (const uint32_t m : ABase.XiMatiere->TousLesNumeros())
        if (m != 0 && ABase.XiMatiere->IdentDeNumero(m) != 0) return m;
    return 0;
}

} // namespace

TEST(NetDocumentCasier, AllerRetour) {
    TBasesEcole b;
    const uint32_t fichier = FichierCasier(*b.Base);
    const uint32_t prof = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    // This first document fills the links that the builder leaves empty: a numbered modifier, an
    // external file and a subject. The nature must become DJ_Fichier along with the file number.
    TypeDocumentCasier d = DocumentCasier(GIA_Professeur, prof, GIA_Professeur);
    d.NumeroModifiant = prof;
    d.LienExterne.NatureDocument = DJ_Fichier;
    d.LienExterne.NumeroFichierExterne = fichier;
    d.NumeroMatiere = UneMatiere(*b.Base);
    d.GenreDocument = GDC_DocPedagogique;
    b.Base->XiDocumentCasier->Creer(d);
    // These two documents have genres without a person on both sides, number 0 throughout, and
    // include the two historical genres; the genres must travel even though nobody is designated.
    b.Base->XiDocumentCasier->Creer(DocumentCasier(GIA_Administratif, 0, GIA_ProfesseurHistorique));
    b.Base->XiDocumentCasier->Creer(DocumentCasier(GIA_PersonnelHistorique, 0, GIA_Personnel));
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      FichierCasier(*ACible.Base);
                                      RetirerFichiersExternes(ACible);
                                  })
                  .toStdString(),
              "");
}

// Neither the physical address nor the kiosk data of a locker document is stored.
TEST(NetDocumentCasier, AdressePerdue) {
    TBasesEcole source;
    // The administration as depositor with a staff modifier is a pair accepted without error, as
    // the last case of GenresRefuses shows, so the empty error text expected below concerns
    // nothing but the link.
    TypeDocumentCasier d = DocumentCasier(GIA_Administratif, 0, GIA_Personnel);
    d.LienExterne.AdressePhysique = QStringLiteral("https://x/cours");
    d.LienExterne.DataLienKiosque = QStringLiteral("kiosque");
    source.Base->XiDocumentCasier->Creer(d);
    const QByteArray section = source.Ecrire();
    EXPECT_FALSE(TableDeSection(section, KTagDocumentCasier).contains("https://x/cours"));
    TBasesEcole cible(false);
    EXPECT_EQ(cible.Lire(section).toStdString(), "");
    const TypeDocumentCasier *lu = SeulDocumentCasier(cible);
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->LienExterne.AdressePhysique, QString());
    EXPECT_EQ(lu->LienExterne.DataLienKiosque, QString());
    // The label is the control: it shows that the link itself was read and that only the address
    // and the kiosk data were dropped.
    EXPECT_EQ(lu->LienExterne.LibellePublie, QStringLiteral("Cours"));
}

// The administration may deposit but not be the last modifier: the modifier's genre error at
// every writing and reading, none for the depositor; a pupil may do neither.
TEST(NetDocumentCasier, GenresRefuses) {
    // The count adds one error per refused role. A pupil depositing with a staff modifier gives 1,
    // and a pupil with an inspector as modifier gives 2, since neither role accepts its genre.
    const struct {
        TypeGenreIndividuAuteur depositaire, modifiant;
        int refus;
    } cas[] = {{GIA_Administratif, GIA_Administratif, 1},
               {GIA_Eleve, GIA_Personnel, 1},
               {GIA_Eleve, GIA_Inspecteur, 2},
               {GIA_Administratif, GIA_Personnel, 0}};
    for (const auto &c : cas) {
        TBasesEcole source;
        // A depositary the checked creation refuses: made as a reading would, for its writing.
        CreerSansVerification(*source.Base->XiDocumentCasier,
                              DocumentCasier(c.depositaire, 0, c.modifiant));
        QString erreurs;
        const QByteArray section = source.Ecrire(&erreurs);
        EXPECT_EQ(erreurs.count(KRefusDocumentCasier), c.refus) << erreurs.toStdString();
        // The same bytes are read twice, each time into a new base, to show that the error comes
        // back at each reading and is not reported only once.
        for (int lecture = 0; lecture < 2; ++lecture) {
            TBasesEcole cible(false);
            erreurs = cible.Lire(section);
            EXPECT_EQ(erreurs.count(KRefusDocumentCasier), c.refus) << erreurs.toStdString();
            const TypeDocumentCasier *lu = SeulDocumentCasier(cible);
            ASSERT_NE(lu, nullptr);
            // A refused modifier keeps its genre and has the number 0, so the document is still
            // read and not discarded.
            EXPECT_EQ(lu->GenreModifiant, c.modifiant);
            EXPECT_EQ(lu->NumeroModifiant, 0u);
        }
    }
}

// A file of 25: a file link with the old displayed label, no subject, a locker document, the
// depositor as last modifier; the file is required.
TEST(NetDocumentCasier, Avant26) {
    // The second pass stores the file ident 0: the error must name IDENT = 0, yet the document
    // must still be read, with no file.
    for (const bool avecFichier : {true, false}) {
        TBasesEcole cible(true, {25, 0, 0, 0});
        const uint32_t fichier = FichierCasier(*cible.Base);
        const uint32_t prof = cible.Base->XiProfesseur->NumeroProfesseurNonDesigne();
        // The record has a single person, the depositor, and no modifier, subject, nature or
        // document genre. Those fields must therefore be supplied by the reading, and they are
        // what the checks below look at.
        const TypeNetDocumentCasierAvant26 d{
            3,
            44000.5,
            GIA_Professeur,
            cible.Base->XiProfesseur->IdentDeNumero(prof),
            QStringLiteral("Mémo"),
            avecFichier ? cible.Base->XiFichierExterne->IdentDeNumero(fichier) : 0,
            QStringLiteral("Ancien libellé")};
        const QString erreurs =
            cible.Lire(FichierAncien<TypeNetDocumentCasierAvant26>(KTagDocumentCasier, {d}));
        // The comparison works in both directions: with a file the text must be absent, without
        // one it must be present.
        EXPECT_EQ(erreurs.contains(QStringLiteral("IDENT = 0")), !avecFichier)
            << erreurs.toStdString();
        const TypeDocumentCasier *lu = SeulDocumentCasier(cible);
        ASSERT_NE(lu, nullptr);
        EXPECT_EQ(lu->LienExterne.NatureDocument, DJ_Fichier);
        EXPECT_EQ(lu->LienExterne.LibellePublie, QStringLiteral("Ancien libellé"));
        EXPECT_EQ(lu->LienExterne.NumeroFichierExterne, avecFichier ? fichier : 0u);
        EXPECT_EQ(lu->NumeroMatiere, 0u);
        EXPECT_EQ(lu->GenreDocument, GDC_DocCasier);
        EXPECT_FALSE(lu->Modifiable);
        EXPECT_EQ(lu->NumeroDepositaire, prof);
        EXPECT_EQ(lu->GenreModifiant, GIA_Professeur);
        // The modifier is copied from the depositor, number included, so it is the same teacher
        // and not merely the same genre.
        EXPECT_EQ(lu->NumeroModifiant, prof);
        EXPECT_EQ(lu->Memo, QStringLiteral("Mémo"));
        EXPECT_EQ(lu->Date, 44000.5);
    }
}

// A file of 26: a document of a subject is a teaching one; only a file link names its file.
TEST(NetDocumentCasier, Avant27) {
    // The document genre follows the subject alone: the same DJ_Fichier nature gives
    // GDC_DocPedagogique with a subject and GDC_DocCasier without one.
    const struct {
        bool matiere;
        TypeNatureLienExterne nature;
        TypeGenreDocumentCasier genre;
        bool fichier;
    } cas[] = {{true, DJ_Fichier, GDC_DocPedagogique, true},
               {false, DJ_Fichier, GDC_DocCasier, true},
               {false, DJ_URL, GDC_DocCasier, false}};
    for (const auto &c : cas) {
        TBasesEcole cible(true, {26, 0, 0, 0});
        const uint32_t fichier = FichierCasier(*cible.Base);
        const uint32_t matiere = c.matiere ? UneMatiere(*cible.Base) : 0;
        // Guards the first case: if the base had no usable subject, the record would say 0 and the
        // test would no longer exercise a document with a subject.
        ASSERT_TRUE(!c.matiere || matiere != 0);
        // The file ident is stored in all cases, even for DJ_URL, so that the third case proves
        // the reading ignores it. The depositor ident 9 stands beside GIA_Administratif, which
        // designates nobody.
        const TypeNetDocumentCasierAvant27 d{
            3,
            44000,
            GIA_Administratif,
            9,
            c.matiere ? cible.Base->XiMatiere->IdentDeNumero(matiere) : 0,
            QString(),
            {uint16_t(c.nature), QStringLiteral("Cours"), QStringLiteral("c:\\cours.pdf"),
             cible.Base->XiFichierExterne->IdentDeNumero(fichier)}};
        EXPECT_EQ(cible.Lire(FichierAncien<TypeNetDocumentCasierAvant27>(KTagDocumentCasier, {d}))
                      .toStdString(),
                  "");
        const TypeDocumentCasier *lu = SeulDocumentCasier(cible);
        ASSERT_NE(lu, nullptr);
        EXPECT_EQ(lu->NumeroMatiere, matiere);
        EXPECT_EQ(lu->GenreDocument, c.genre);
        EXPECT_EQ(lu->LienExterne.NumeroFichierExterne, c.fichier ? fichier : 0u);
        // The record does carry the address c:\cours.pdf; reading drops it, in line with the
        // current layout, which does not store it either.
        EXPECT_EQ(lu->LienExterne.AdressePhysique, QString());
        // The stored 9 becomes 0, and the empty error text above shows that this happens silently.
        EXPECT_EQ(lu->NumeroDepositaire, 0u);
        EXPECT_EQ(lu->GenreModifiant, GIA_Administratif);
        EXPECT_FALSE(lu->Modifiable);
    }
}

TEST(NetDocumentCasier, Versions) {
    // The two versions frame the threshold: no table at 24, a table at 25.
    for (const auto &[version, stocke] :
         {std::pair{TypeVersion{24, 0, 0, 0}, false}, std::pair{TypeVersion{25, 0, 0, 0}, true}}) {
        TBasesEcole b(true, version);
        EXPECT_EQ(b.Net->Table(KTagDocumentCasier) != nullptr, stocke)
            << version.EnChaine().toStdString();
    }
}
