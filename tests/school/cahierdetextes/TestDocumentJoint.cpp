/*
 * Checks the documents a teacher can attach and the relations that attach them to homework or to
 * course contents. A document is either an address or a link to an external file, and belongs to a
 * teacher whose identifier names the folder. Relations name a document, a kind of target and a
 * target number, so both ends must exist before the relation is created. Once linked, files,
 * documents and homework can no longer be deleted.
 */
#include "school/cahierdetextes/ContenuDeCours.h"
#include "school/cahierdetextes/DocumentJoint.h"
#include "school/cahierdetextes/RelationDocumentJointTAF.h"
#include "school/cahierdetextes/TravailAFaire.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/etablissement/FichierExterne.h"
#include "school/professeurs/Professeur.h"
#include "school/suivi/LienExterne.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TDocumentJointEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiDocumentJoint &D = *Base->XiDocumentJoint;
    TXiRelationDocumentJointTAF &R = *Base->XiRelationDocumentJointTAF;
    // This initialiser uses Base, so it must stay after it. Every document made by the helper
    // belongs to this teacher.
    uint32_t Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Pic"_s, u"A"_s));

    // By default the document is an address with no file; for DJ_Fichier the caller passes the
    // number of an existing external file.
    uint32_t Document(const QString &ALibelle, const QString &AAdresse,
                      TypeNatureLienExterne ANature = DJ_URL, uint32_t AFichier = 0) {
        TypeDocumentJoint r{};
        r.LienExterne.NatureDocument = ANature;
        r.LienExterne.LibellePublie = ALibelle;
        r.LienExterne.AdressePhysique = AAdresse;
        r.LienExterne.NumeroFichierExterne = AFichier;
        r.NumeroProfesseur = Prof;
        return D.Creer(r);
    }
    uint32_t Travail() {
        TypeTravailAFaire r{};
        return Base->XiTravailAFaire->Creer(r);
    }
};
} // namespace

TEST_F(TDocumentJointEssai, DocumentsDuProfesseur) {
    const uint32_t fichier =
        Base->XiFichierExterne->Creer(TypeFichierExterne{0, 1, u"fiche.pdf"_s, 10, u"ab"_s});
    const uint32_t site = Document(u"Site"_s, u"https://a"_s);
    const uint32_t fiche = Document(u"Fiche"_s, u"fiche.pdf"_s, DJ_Fichier, fichier);
    // One per label, address and kiosk data, case ignored.
    EXPECT_THROW(Document(u"SITE"_s, u"https://A"_s), EExceptionCreationImpossible);
    // A different address is enough for a repeated label to be accepted.
    EXPECT_NE(Document(u"Site"_s, u"https://b"_s), 0u);
    EXPECT_THROW(Document(u"X"_s, u"x"_s, DJ_Fichier, 999), EExceptionReferencementInvalide);

    // The three are Fiche and the two called Site; the refused creations add nothing. Fiche comes
    // first although it was created second, so the list is not in creation order.
    EXPECT_EQ(D.NumerosDeProfesseur(Prof).size(), 3);
    EXPECT_EQ(D.NumerosDeProfesseur(Prof).first(), fiche);
    EXPECT_TRUE(D.EstUnFichier(fiche));
    EXPECT_FALSE(D.EstUnFichier(site));
    // Absent documents give neutral answers, false here and an empty link below, rather than
    // raising.
    EXPECT_FALSE(D.EstUnFichier(999));
    EXPECT_EQ(D.GetLienExterne(fiche).NumeroFichierExterne, fichier);
    EXPECT_EQ(D.GetLienExterne(999).LibellePublie, QString());
    EXPECT_THROW(Base->XiFichierExterne->Supprimer(TableauCardinal({fichier})),
                 EExceptionReferencementArticleSurSuppression);

    // The folder is the identifier and a backslash; an absent teacher raises.
    TypeProfesseur p = *Base->XiProfesseur->Get(Prof);
    // The folder comes from Ident, not from the article number used to find the teacher.
    EXPECT_EQ(D.DossierDuProfesseur(Prof), QString::number(p.Ident) + u'\\');
    EXPECT_THROW(D.DossierDuProfesseur(999), EExceptionArticleInexistant);
}

TEST_F(TDocumentJointEssai, DossierDeIdent42) {
    // Identifiers are handed out in turn: make teachers until one has 42.
    uint32_t prof = Prof;
    // The loop ends because identifiers grow. Each name includes the number of the teacher made
    // just before, which keeps the names distinct, and the assertion below catches a jump past 42.
    while (Base->XiProfesseur->Get(prof)->Ident < 42)
        prof = Base->XiProfesseur->Creer(
            Base->NouveauProfesseur(u"P"_s + QString::number(prof), u"A"_s));
    ASSERT_EQ(Base->XiProfesseur->Get(prof)->Ident, 42u);
    EXPECT_EQ(D.DossierDuProfesseur(prof), u"42\\"_s);
}

TEST_F(TDocumentJointEssai, Attachements) {
    const uint32_t a = Document(u"A"_s, u"a"_s), b = Document(u"B"_s, u"b"_s);
    const uint32_t travail = Travail();
    const uint32_t contenu =
        Base->XiContenuDeCours->Creer(TypeContenuDeCours{0, 0, u"C"_s, QString()});
    // b is attached before a on purpose, so that attachment order and document order differ in the
    // checks below.
    const uint32_t tb = R.Creer(TypeRelationDocumentJointTAF{0, b, tGECDT_TravailAFaire, travail});
    const uint32_t ta = R.Creer(TypeRelationDocumentJointTAF{0, a, tGECDT_TravailAFaire, travail});
    const uint32_t ca = R.Creer(TypeRelationDocumentJointTAF{0, a, tGECDT_ContenuDeCours, contenu});
    // The same document, kind and target are refused together, while ca shares its document with
    // ta and is accepted because its target is of another kind.
    EXPECT_THROW(R.Creer(TypeRelationDocumentJointTAF{0, a, tGECDT_TravailAFaire, travail}),
                 EExceptionCreationImpossible);
    // The kind selects the table in which the target number must exist; here no content has that
    // number.
    EXPECT_THROW(R.Creer(TypeRelationDocumentJointTAF{0, a, tGECDT_ContenuDeCours, contenu + 99}),
                 EExceptionReferencementInvalide);
    EXPECT_THROW(R.Creer(TypeRelationDocumentJointTAF{0, 999, tGECDT_TravailAFaire, travail}),
                 EExceptionReferencementInvalide);

    EXPECT_EQ(R.NumerosDuTravail(travail), TableauCardinal({tb, ta}));
    EXPECT_EQ(R.NumerosDuContenu(contenu), TableauCardinal({ca}));
    EXPECT_EQ(R.NombreDocumentsDuTravail(travail), 2);
    EXPECT_EQ(R.NombreDocumentsDuContenu(999), 0);
    // In the order of the attachments, not of the documents.
    EXPECT_EQ(R.DocumentsDuTravail(travail), TypeListeCardinal({b, a}));
    EXPECT_EQ(R.DocumentsDuContenu(contenu), TypeListeCardinal({a}));
    // The content attachment is expected first although ta was created before it, so this list
    // does not follow creation.
    EXPECT_EQ(R.NumerosDuDocument(a), TableauCardinal({ca, ta}));
    EXPECT_EQ(R.GetNumeroDocumentJoint(tb), b);
    // An attachment holds both of its ends: the document here and the homework in the next check.
    EXPECT_THROW(D.Supprimer(TableauCardinal({a})), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(Base->XiTravailAFaire->Supprimer(TableauCardinal({travail})),
                 EExceptionReferencementArticleSurSuppression);
}
