/*
 * Checks the documents attached to pupils: the bytes of their external link, the round trip, the
 * conversion of owners from before 27, the refused or missing references and the first version
 * with the table. One helper creates the pupil, file and people that a document can name, always
 * in the same order, so that a second base gives them the same identifiers. Owners are stored as a
 * genre and an identifier, and the genre decides in which table the identifier is looked up, if in
 * any. Most tests put a single record in a file and examine what remains after reading.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/suivi/NetDocJointEleve.h"
#include "stored/suivi/NetLienExterne.h"

#include "school/classes/Eleve.h"
#include "school/etablissement/FichierExterne.h"
#include "school/familles/Responsable.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/suivi/DocJointEleve.h"

#include <gtest/gtest.h>

namespace {

const QString KTagDocJointEleve = QStringLiteral("DOCJOINTELEVE");
const QString KRefusDocJointEleve =
    QStringLiteral("Article IndividuAuteur inexistant pour le genre");

// What the pupils' documents name beyond the stored tables, made in the same order in every
// base so that they get the same identifiers. The guardian is stored: a base that reads one
// (AResponsable false) gets only its login.
struct TAppuisDocJointEleve {
    // Numbers in the tables of the base that made them, not file identifiers. Responsable stays 0
    // when the guardian is not created.
    uint32_t Eleve, Fichier, Responsable, Personnel, Professeur;
};

// The order of the creations matters, since identifiers have to match between the writing and the
// reading base. ABase must already hold the undesignated teacher, who is only looked up here and
// not created.
TAppuisDocJointEleve AppuisDocJointEleve(TBaseEcoleEssai &ABase, bool AResponsable = true) {
    TAppuisDocJointEleve a{};
    a.Eleve = ABase.CreerEleve(QStringLiteral("Durand"));
    a.Fichier = ABase.XiFichierExterne->Creer(
        TypeFichierExterne{0, 1, QStringLiteral("eleves\\bilan.pdf"), 10, QStringLiteral("ab")});
    TypeResponsable r;
    ABase.XiResponsable->ValeursParDefautDe(r);
    // The guardian's login is created even when the guardian is not, because the guardian read
    // from the file refers to it.
    r.Nom = QStringLiteral("Parent");
    r.NumeroAuthentifiant = r.NumeroAuthentifiantENT =
        ABase.CreerAuthentifiant(QStringLiteral("parent"));
    if (AResponsable) a.Responsable = ABase.XiResponsable->Creer(r);
    TypePersonnel p;
    ABase.XiPersonnel->ValeursParDefautDe(p);
    p.Nom = QStringLiteral("Roux");
    p.NumeroAuthentifiant = p.NumeroAuthentifiantENT =
        ABase.CreerAuthentifiant(QStringLiteral("roux"));
    a.Personnel = ABase.XiPersonnel->Creer(p);
    a.Professeur = ABase.XiProfesseur->NumeroProfesseurNonDesigne();
    return a;
}

// Gives the only document of the base, or null when there are none or several, so a caller that
// asserts a non-null result also checks the count. The pointer refers to the table's own row and
// must not be used after the table is emptied.
const TypeDocJointEleve *SeulDocJointEleve(const TBasesEcole &AB) {
    const TCardinalDynArray n = AB.Base->XiDocJointEleve->TousLesNumeros();
    return n.size() == 1 ? AB.Base->XiDocJointEleve->GetArticleExistant(n.first()) : nullptr;
}

} // namespace

TEST(NetLienExterne, OctetsDeLEnregistrement) {
    const TypeNetLienExterne lien{1, QStringLiteral("Bilan"), QStringLiteral("c:\\x"),
                                  QStringLiteral("k"), 9};
    // The nature takes two bytes, low byte first, so 1 gives 01 00. The length 2 is passed
    // explicitly, because a QByteArray built from the literal alone would stop at the zero byte.
    EXPECT_EQ(OctetsEnregistrement(lien).toHex().toStdString(),
              (QByteArray("\x01\x00", 2) + OctetsChaine(QStringLiteral("Bilan")) +
               OctetsChaine(QStringLiteral("c:\\x")) + OctetsChaine(QStringLiteral("k")) +
               OctetsU32(9))
                  .toHex()
                  .toStdString());
    // The older record has one string fewer, the kiosk data, and ends with the same four-byte file
    // identifier.
    const TypeNetLienExterneAvant27 ancien{3, QStringLiteral("a"), QString(), 0};
    EXPECT_EQ(OctetsEnregistrement(ancien).toHex().toStdString(),
              (QByteArray("\x03\x00", 2) + OctetsChaine(QStringLiteral("a")) +
               OctetsChaine(QString()) + OctetsU32(0))
                  .toHex()
                  .toStdString());
}

TEST(NetDocJointEleve, AllerRetour) {
    TBasesEcole b;
    const TAppuisDocJointEleve a = AppuisDocJointEleve(*b.Base);
    // Each row pairs an owner genre with a different link nature. Only the DJ_Fichier row names an
    // external file, and the administration goes with owner 0.
    const struct {
        TypeGenreIndividuAuteur genre;
        uint32_t proprietaire;
        TypeNatureLienExterne nature;
        uint32_t fichier;
    } lignes[] = {{GIA_Responsable, a.Responsable, DJ_Fichier, a.Fichier},
                  {GIA_Administratif, 0, DJ_URL, 0},
                  {GIA_Personnel, a.Personnel, DJ_LienKiosque, 0},
                  {GIA_Professeur, a.Professeur, DJ_LienCloud, 0}};
    for (const auto &l : lignes) {
        TypeDocJointEleve d{};
        d.NumeroEleve = a.Eleve;
        // The address and the kiosk data are filled in whatever the nature, so the round trip also
        // shows that they are kept for links that have no obvious use for them.
        d.LienExterne = {l.nature, QStringLiteral("Bilan 😀"), QStringLiteral("https://x/y"),
                         QStringLiteral("kiosque"), l.fichier};
        d.GenreProprietaire = l.genre;
        d.NumeroProprietaire = l.proprietaire;
        // The fraction .625 is 5/8 and exact in binary, so the date can be compared without
        // rounding.
        d.DateCreation = 45000.625;
        b.Base->XiDocJointEleve->Creer(d);
    }
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      // The guardian is not made here, as it comes from the file;
                                      // creating it as well would leave two of them in the reading
                                      // base.
                                      AppuisDocJointEleve(*ACible.Base, false);
                                      RetirerEleves(ACible);
                                      RetirerPersonnels(ACible);
                                      RetirerFichiersExternes(ACible);
                                  })
                  .toStdString(),
              "");
}

// A file of 26: the old owners' genres become the authors' and are looked up in their
// tables; a value beyond the five leaves the record's default genre (the administration).
TEST(NetDocJointEleve, ProprietairesAvant27) {
    const struct {
        TypeGenreProprietaireDocJointEleveAvant27 stocke;
        TypeGenreIndividuAuteur genre;
        // A pointer to member picks the expected owner from the fixture made later for each case;
        // null means that nobody is expected.
        uint32_t TAppuisDocJointEleve::*proprietaire;
    } cas[] = {{GPDJE_Responsable, GIA_Responsable, &TAppuisDocJointEleve::Responsable},
               {GPDJE_Professeur, GIA_Professeur, &TAppuisDocJointEleve::Professeur},
               {GPDJE_Personnel, GIA_Personnel, &TAppuisDocJointEleve::Personnel},
               {GPDJE_Administratif, GIA_Administratif, nullptr},
               {TypeGenreProprietaireDocJointEleveAvant27(9), GIA_Administratif, nullptr}};
    for (const auto &c : cas) {
        // Initialised: the teacher is the fixture's, not the file's.
        TBasesEcole cible(true, {26, 0, 0, 0});
        const TAppuisDocJointEleve a = AppuisDocJointEleve(*cible.Base);
        // Turns the chosen member into a number of this base, or 0 for the administration and for
        // the unknown genre 9.
        const uint32_t attendu = c.proprietaire ? a.*c.proprietaire : 0;
        TXiClientServeur_ *table = cible.Base->XiDeGenreIndividuAuteur(c.genre);
        TypeNetDocJointEleveAvant27 d{};
        d.Ident = 1;
        // The nature's high byte is not the nature's.
        d.LienExterne = {uint16_t(0x0100 | DJ_Fichier), QStringLiteral("Bilan"),
                         QStringLiteral("x"),
                         cible.Base->XiFichierExterne->IdentDeNumero(a.Fichier)};
        d.IdentEleve = cible.Base->XiEleve->IdentDeNumero(a.Eleve);
        d.GenreProprietaire = c.stocke;
        // When nobody is expected the record still carries identifier 77, so the test shows that
        // it is ignored without an error. The null test on the table comes before its use for the
        // same reason of genres without one.
        d.IdentProprietaire = attendu && table ? table->IdentDeNumero(attendu) : 77;
        d.DateCreation = 44000.5;
        EXPECT_EQ(cible.Lire(FichierAncien<TypeNetDocJointEleveAvant27>(KTagDocJointEleve, {d}))
                      .toStdString(),
                  "")
            << int(c.stocke);
        const TypeDocJointEleve *lu = SeulDocJointEleve(cible);
        ASSERT_NE(lu, nullptr) << int(c.stocke);
        EXPECT_EQ(lu->GenreProprietaire, c.genre) << int(c.stocke);
        EXPECT_EQ(lu->NumeroProprietaire, attendu) << int(c.stocke);
        EXPECT_EQ(lu->NumeroEleve, a.Eleve);
        EXPECT_EQ(lu->LienExterne.NatureDocument, DJ_Fichier);
        EXPECT_EQ(lu->LienExterne.NumeroFichierExterne, a.Fichier);
        EXPECT_EQ(lu->LienExterne.AdressePhysique, QStringLiteral("x"));
        // The older link has no kiosk data, so the field is read as empty.
        EXPECT_EQ(lu->LienExterne.DataLienKiosque, QString());
        EXPECT_EQ(lu->DateCreation, 44000.5);
    }
}

// An inspector owns no pupil's document: nobody, with one genre error at every reading; an
// owner of an accepted genre and a pupil are required.
TEST(NetDocJointEleve, ProprietaireRefuseOuAbsent) {
    // For each case, refus is the exact number of genre refusals and autreErreur tells whether a
    // missing reference is reported. A guardian with identifier 0 gives the second kind, and so
    // does the administration's document without a pupil, whose owner identifier 5 is ignored.
    const struct {
        TypeGenreIndividuAuteur genre;
        uint32_t identProprietaire;
        bool eleve;
        int refus;
        bool autreErreur;
    } cas[] = {{GIA_Inspecteur, 5, true, 1, false},
               {GIA_Eleve, 5, true, 1, false},
               {GIA_Responsable, 0, true, 0, true},
               {GIA_Administratif, 5, false, 0, true}};
    for (const auto &c : cas) {
        TBasesEcole cible(false);
        const TAppuisDocJointEleve a = AppuisDocJointEleve(*cible.Base);
        TypeNetDocJointEleve d{};
        d.Ident = 1;
        d.LienExterne.LibellePublie = QStringLiteral("Site");
        d.IdentEleve = c.eleve ? cible.Base->XiEleve->IdentDeNumero(a.Eleve) : 0;
        d.GenreProprietaire = c.genre;
        d.IdentProprietaire = c.identProprietaire;
        const QByteArray fichier = FichierAncien<TypeNetDocJointEleve>(KTagDocJointEleve, {d});
        // The pupils are stored: emptied with the other stored tables, the pupil is put back.
        const TypeEleve eleve = *cible.Base->XiEleve->GetArticleExistant(a.Eleve);
        // The same file is read twice to show that the errors are counted afresh: a refusal found
        // once in the first reading must be found once again in the second.
        for (int lecture = 0; lecture < 2; ++lecture) {
            const QString erreurs = cible.Lire(fichier);
            EXPECT_EQ(erreurs.count(KRefusDocJointEleve), c.refus)
                << int(c.genre) << erreurs.toStdString();
            EXPECT_EQ(erreurs.contains(QStringLiteral("IDENT = ")), c.autreErreur)
                << int(c.genre) << erreurs.toStdString();
            ViderTablesStockees(*cible.Base, cible.Net->Tables);
            // The file was built with the identifier of the original pupil, so the saved row is
            // put back rather than a new pupil created, or the second reading could report a
            // missing pupil.
            cible.Base->XiEleve->Ajouter(eleve);
        }
    }
}

TEST(NetDocJointEleve, Versions) {
    // Version 23 has no table for these documents and 24 has one.
    for (const auto &[version, stocke] :
         {std::pair{TypeVersion{23, 0, 0, 0}, false}, std::pair{TypeVersion{24, 0, 0, 0}, true}}) {
        TBasesEcole b(true, version);
        EXPECT_EQ(b.Net->Table(KTagDocJointEleve) != nullptr, stocke)
            << version.EnChaine().toStdString();
    }
}
