/*
 * Checks how a joined document and its external link are stored. A document refers to a teacher
 * and, for some kinds of link, to an external file, which the stored form does not carry, so the
 * tests make that file themselves in each base that needs it. The round trip covers a file and a
 * kiosk link, the next test reads the older layout with each reference missing in turn, and the
 * last looks at which versions have the table.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/cahierdetextes/NetDocumentJoint.h"

#include "school/cahierdetextes/DocumentJoint.h"
#include "school/etablissement/FichierExterne.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

namespace {

const QString KTagDocumentJoint = QStringLiteral("DOCUMENTJOINT");

// The external files have no stored form yet: made alike in every base.
uint32_t FichierDocumentJoint(TBaseEcoleEssai &ABase) {
    return ABase.XiFichierExterne->Creer(
        TypeFichierExterne{0, 1, QStringLiteral("prof\\td.pdf"), 10, QStringLiteral("ab")});
}

} // namespace

TEST(NetDocumentJoint, AllerRetour) {
    TBasesEcole b;
    const uint32_t fichier = FichierDocumentJoint(*b.Base);
    const uint32_t prof = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    // This link refers to an external file and has no kiosk data; the next document is the
    // reverse, with kiosk data and file 0.
    b.Base->XiDocumentJoint->Creer(TypeDocumentJoint{
        0,
        {DJ_Fichier, QStringLiteral("TD 😀"), QStringLiteral("c:\\td.pdf"), QString(), fichier},
        prof});
    b.Base->XiDocumentJoint->Creer(
        TypeDocumentJoint{0,
                          {DJ_LienKiosque, QStringLiteral("Manuel"), QStringLiteral("https://k"),
                           QStringLiteral("{\"id\":3}"), 0},
                          prof});
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      // The target needs the same external file, since the first
                                      // document refers to it and the written data does not bring
                                      // it along.
                                      FichierDocumentJoint(*ACible.Base);
                                      RetirerFichiersExternes(ACible);
                                  })
                  .toStdString(),
              "");
}

// A file of 26 has no kiosk data; the teacher is required, the external file is not.
TEST(NetDocumentJoint, Avant27) {
    const struct {
        bool professeur;
        bool fichier;
        // An error is expected only in the case without a teacher.
        bool erreur;
    } cas[] = {{true, true, false}, {true, false, false}, {false, true, true}};
    for (const auto &c : cas) {
        TBasesEcole cible(true, {26, 0, 0, 0});
        // The file is made in every case, even when the record does not use it, so that only the
        // reference in the record changes from one case to the next.
        const uint32_t fichier = FichierDocumentJoint(*cible.Base);
        const uint32_t prof = cible.Base->XiProfesseur->NumeroProfesseurNonDesigne();
        // Identifiers are taken from the target itself, because that is where they are looked up
        // on reading; 0 stands for a missing reference.
        const TypeNetDocumentJointAvant27 d{
            2,
            c.professeur ? cible.Base->XiProfesseur->IdentDeNumero(prof) : 0,
            {DJ_Fichier, QStringLiteral("TD"), QStringLiteral("c:\\td.pdf"),
             c.fichier ? cible.Base->XiFichierExterne->IdentDeNumero(fichier) : 0}};
        const QString erreurs =
            cible.Lire(FichierAncien<TypeNetDocumentJointAvant27>(KTagDocumentJoint, {d}));
        // The second case also holds a 0, for its external file, and must not report it, so the
        // text can only come from the teacher.
        EXPECT_EQ(erreurs.contains(QStringLiteral("IDENT = 0")), c.erreur) << erreurs.toStdString();
        const TCardinalDynArray n = cible.Base->XiDocumentJoint->TousLesNumeros();
        // Where the teacher is missing only the error is checked; nothing is claimed about the
        // row.
        if (c.erreur) continue;
        ASSERT_EQ(n.size(), 1);
        const TypeDocumentJoint *lu = cible.Base->XiDocumentJoint->GetArticleExistant(n.first());
        EXPECT_EQ(lu->NumeroProfesseur, prof);
        EXPECT_EQ(lu->LienExterne.NumeroFichierExterne, c.fichier ? fichier : 0u);
        EXPECT_EQ(lu->LienExterne.AdressePhysique, QStringLiteral("c:\\td.pdf"));
        // The older record has no field for the kiosk data, so the row gets an empty string.
        EXPECT_EQ(lu->LienExterne.DataLienKiosque, QString());
    }
}

TEST(NetDocumentJoint, VersionsSelonProduit) {
    const struct {
        TypeProduitOrlek produit;
        TypeVersion version;
        bool stocke;
    } cas[] = {{PKV_DIZUDO, {19, 0, 0, 0}, false},
               {PKV_DIZUDO, {20, 0, 0, 0}, true},
               {PKV_TAV, {19, 0, 0, 0}, false},
               {PKV_DORVANE, {11, 0, 0, 0}, true}};
    for (const auto &c : cas) {
        TBasesEcole b(true, c.version, c.produit);
        // The count of the major version is not common to all products: 19 is too low for two of
        // them, yet 11 is enough for the last.
        EXPECT_EQ(b.Net->Table(KTagDocumentJoint) != nullptr, c.stocke)
            << int(c.produit) << " " << c.version.EnChaine().toStdString();
    }
}
