/*
 * Checks how attached documents, those of teachers and those of the school, are reported and
 * corrected when their file has the wrong genre, nothing refers to them or their owner is gone.
 * One fake object plays both document services, deletes from the tables of the base and notes each
 * call as text. SetUp registers it before every test, so a correcting pass finds its services and
 * the test can compare the noted calls with the rows that remain.
 */
#include "verify/cahierdetextes/VerificateursDocumentsJoints.h"

#include "school/BaseEcoleEssai.h"
#include "verify/VerificationEssai.h"

#include "verify/contrats/ServicesDocumentsJointsVerifies.h"

#include "school/cahierdetextes/DocumentJoint.h"
#include "school/communication/DocJointEtablissement.h"
#include "school/etablissement/FichierExterne.h"
#include "school/professeurs/Professeur.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The document services on the tables, each call noted.
class TFauxServicesDocuments : public TObjetInterfacable,
                               public IServiceDocumentJointVerifie,
                               public IServiceDocJointEtablissementVerifie {
    TAV_INTERFACES(TFauxServicesDocuments, TObjetInterfacable, IServiceDocumentJointVerifie,
                   IServiceDocJointEtablissementVerifie)
public:
    explicit TFauxServicesDocuments(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;

    void Supprimer(uint32_t ADocument, bool AFichier, bool AElement) override {
        // The two flags are written as 0 or 1, so "Supprimer 5 0 1" means document 5 with AFichier
        // false and AElement true. Only the document row is deleted here, whatever the flags say.
        Appels.append(u"Supprimer %1 %2 %3"_s.arg(ADocument).arg(AFichier).arg(AElement));
        FBase.XiDocumentJoint->SupprimerNumeros(TCardinalDynArray{ADocument});
    }
    void SupprimerTableau(const TCardinalDynArray &ADocuments, bool, bool,
                          TypeOptionOperationTableau) override {
        QStringList n;
        // The numbers are noted in the order received, so the test checks the order of the list as
        // well as its content.
        for (const uint32_t d : ADocuments) n.append(QString::number(d));
        Appels.append(u"SupprimerTableau "_s + n.join(u' '));
        FBase.XiDocumentJoint->SupprimerNumeros(ADocuments);
    }
    // This overload comes from the other interface and works on the other table. Its label differs
    // so that the two deletions cannot be confused in Appels.
    void Supprimer(uint32_t ADocument) override {
        Appels.append(u"SupprimerEtablissement %1"_s.arg(ADocument));
        FBase.XiDocJointEtablissement->SupprimerNumeros(TCardinalDynArray{ADocument});
    }

private:
    TBaseViVur &FBase;
};

struct DocumentsJoints : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TPtr<TFauxServicesDocuments> Faux;
    uint32_t Prof = 0;
    // Counts the links made so far in the test, to give each one its own label.
    int32_t FLibelles = 0;

    void SetUp() override {
        // The fake works on the tables of Base, which must therefore exist first. It is then
        // registered under both identifiers, each time through the matching interface base.
        Faux = Creer<TFauxServicesDocuments>(*Base);
        auto &extensions = Base->DictionnaireExtensions();
        extensions.AjouterExtension(
            IServiceDocumentJointVerifie::IID,
            TPtr<IInterface>(static_cast<IServiceDocumentJointVerifie *>(Faux.get())));
        extensions.AjouterExtension(
            IServiceDocJointEtablissementVerifie::IID,
            TPtr<IInterface>(static_cast<IServiceDocJointEtablissementVerifie *>(Faux.get())));
        Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"PIC"_s, u"Ana"_s));
    }
    uint32_t Fichier(uint32_t AGenre, const QString &AChemin) {
        TypeFichierExterne f = Base->XiFichierExterne->Defaut();
        f.Genre = AGenre;
        f.CheminRelatif_ = AChemin;
        return Base->XiFichierExterne->Creer(f);
    }
    TypeLienExterne Lien(TypeNatureLienExterne ANature, uint32_t AFichier) {
        TypeLienExterne l{};
        l.NatureDocument = ANature;
        // Incremented before use, so the labels run "Fiche 1", "Fiche 2" and so on.
        l.LibellePublie = u"Fiche %1"_s.arg(++FLibelles);
        l.NumeroFichierExterne = AFichier;
        return l;
    }
    // The file number stays 0 for links that name no file.
    uint32_t Document(TypeNatureLienExterne ANature, uint32_t AFichier = 0) {
        return Base->XiDocumentJoint->Creer(TypeDocumentJoint{0, Lien(ANature, AFichier), Prof});
    }
    uint32_t DocumentEtablissement(uint32_t AFichier, uint32_t AProprietaire = 0) {
        TypeDocJointEtablissement r{};
        r.LienExterne = Lien(DJ_Fichier, AFichier);
        // An owner number makes the owner a teacher; 0 gives a staff owner with number 0, which
        // the checker accepts.
        r.GenreProprietaire = AProprietaire ? GIA_Professeur : GIA_Personnel;
        r.NumeroProprietaire = AProprietaire;
        return Base->XiDocJointEtablissement->Creer(r);
    }
};

TEST_F(DocumentsJoints, LesCorrecteursTrouventLeursChamps) {
    EXPECT_EQ(CorrecteursRetenus<TVerificateurDocumentJoint>(*Base, Base->XiDocumentJoint), 2);
    EXPECT_EQ(CorrecteursRetenus<TVerificateurDocJointEtablissement>(*Base,
                                                                     Base->XiDocJointEtablissement),
              2);
}

TEST_F(DocumentsJoints, UnDocumentSurLeFichierDUnAutreGenreEstDetacheEtSupprime) {
    // Genre 1 is the one accepted for these documents, so the file of genre 7 is the mismatch. The
    // school documents tested further down expect the reverse.
    const uint32_t autre = Fichier(7, u"etab.pdf"_s), sien = Fichier(1, u"prof.pdf"_s);
    const uint32_t mauvais = Document(DJ_Fichier, autre), bon = Document(DJ_Fichier, sien);
    // A web or cloud link names no file: its number is never read.
    const uint32_t url = Document(DJ_URL), nuage = Document(DJ_LienCloud);
    TPtr<IErreur> resultat;
    // This check is called alone rather than through the whole table pass. None of these documents
    // is referenced, so a full correcting pass would also delete the good ones and hide the
    // result.
    TVerificateurDocumentJoint::VerifierGenreFichierExterneAssocieAuDocumentJoint(*Base, resultat);
    const QString texte = TexteErreur(resultat);
    EXPECT_TRUE(texte.contains(u"Suppression du DocumentJoint de numéro %1"_s.arg(mauvais)))
        << texte.toStdString();
    // The 0 says that the file is not to be deleted with the document: it belongs to another genre
    // and its row must survive, as the next line confirms.
    EXPECT_EQ(Faux->Appels, QStringList{u"Supprimer %1 0 1"_s.arg(mauvais)});
    EXPECT_TRUE(Base->XiFichierExterne->Existe(autre));
    for (const uint32_t d : {bon, url, nuage}) EXPECT_TRUE(Base->XiDocumentJoint->Existe(d)) << d;
}

TEST_F(DocumentsJoints, LesDocumentsNonReferencesSontListesPuisSupprimes) {
    // Web links name no file, so the genre check has nothing to say and only the missing
    // references are reported.
    const uint32_t a = Document(DJ_URL), b = Document(DJ_URL);
    const QString test =
        VerifierTable<TVerificateurDocumentJoint>(*Base, Base->XiDocumentJoint, false);
    EXPECT_TRUE(test.contains(
        u"Les TDocumentJoint  %1 %2 ne sont pas référencés dans TRelationDocJointTAF"_s.arg(a).arg(
            b)))
        << test.toStdString();
    EXPECT_TRUE(Faux->Appels.isEmpty());
    const QString texte =
        VerifierTable<TVerificateurDocumentJoint>(*Base, Base->XiDocumentJoint, true);
    EXPECT_TRUE(texte.contains(u"Les TDocumentJoint ont été supprimés"_s)) << texte.toStdString();
    // Both documents go in one call, in the order they were created, and the reporting pass before
    // it added nothing to the list.
    EXPECT_EQ(Faux->Appels, QStringList{u"SupprimerTableau %1 %2"_s.arg(a).arg(b)});
}

TEST_F(DocumentsJoints, UnDocumentDEtablissement) {
    // Here genre 7 is right and genre 1 is wrong.
    const uint32_t sien = Fichier(7, u"etab.pdf"_s), autre = Fichier(1, u"prof.pdf"_s);
    const uint32_t bon = DocumentEtablissement(sien), mauvais = DocumentEtablissement(autre);
    const QString test = VerifierTable<TVerificateurDocJointEtablissement>(
        *Base, Base->XiDocJointEtablissement, false);
    EXPECT_TRUE(test.contains(u"FEX_DocJointEtablissement > N° = %1 - Genre = 1"_s.arg(mauvais)))
        << test.toStdString();
    VerifierTable<TVerificateurDocJointEtablissement>(*Base, Base->XiDocJointEtablissement, true);
    // Only the document with the wrong genre is deleted; the file it pointed to stays, as checked
    // below.
    EXPECT_EQ(Faux->Appels, QStringList{u"SupprimerEtablissement %1"_s.arg(mauvais)});
    EXPECT_TRUE(Base->XiDocJointEtablissement->Existe(bon));
    EXPECT_TRUE(Base->XiFichierExterne->Existe(autre));

    // A lost owner: without a connected user, staff 0.
    const uint32_t perdu = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"ROY"_s, u"Léo"_s));
    // It uses the file of the right genre, so the owner is the only thing wrong with this
    // document.
    const uint32_t orphelin = DocumentEtablissement(sien, perdu);
    // The teacher is deleted after the document was created, which leaves the document with an
    // owner number that leads nowhere.
    Base->XiProfesseur->SupprimerNumeros(TCardinalDynArray{perdu});
    CorrigerTableEntiere<TVerificateurDocJointEtablissement>(*Base, Base->XiDocJointEtablissement);
    // Read after the correction: the document must still exist, with its owner replaced rather
    // than the row deleted.
    const TypeDocJointEtablissement &r = Base->XiDocJointEtablissement->GetExistant(orphelin);
    EXPECT_EQ(r.GenreProprietaire, GIA_Personnel);
    EXPECT_EQ(r.NumeroProprietaire, 0u);
}

} // namespace
