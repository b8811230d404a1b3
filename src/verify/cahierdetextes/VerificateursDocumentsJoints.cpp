/*
 * Checks and repairs attached documents of two tables, teachers' documents and establishment
 * documents, in the same way. Each table verifier registers its reference correctors and a check
 * that the linked external file has the genre of the owning table; a document that fails is
 * detached from the file, then deleted through its service. Teachers' documents also get a
 * table-wide check that deletes those with no homework relation, using the list its Tester left in
 * FOrphelins. The genre checks can also be run alone through the two static methods. Corriger
 * reports success as well as failure through AErreur.
 */
#include "verify/cahierdetextes/VerificateursDocumentsJoints.h"

#include "verify/contrats/ServicesDocumentsJointsVerifies.h"
#include "verify/tables/CorrecteurAuteurPerdu.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/cahierdetextes/DocumentJoint.h"
#include "school/cahierdetextes/RelationDocumentJointTAF.h"
#include "school/communication/DocJointEtablissement.h"
#include "school/etablissement/FichierExterne.h"
#include "school/requetes/RequetesPersonnel.h"

#include "data/verification/EcrituresVerification.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <algorithm>
#include <exception>

// Texts ending in a space get the document's number appended by concatenation, so that space must
// stay; those with %s go through Format.
TAV_RESSOURCE(VerificateursDocumentsJoints, RS_GenreDocument,
              "DocumentJoint lié à un fichier externe dont le genre <> FEX_DocumentJoint > ")
TAV_RESSOURCE(VerificateursDocumentsJoints, RS_SuppressionDocument,
              "Suppression du DocumentJoint de numéro ")
TAV_RESSOURCE(VerificateursDocumentsJoints, RS_SuppressionDocumentImpossible,
              "Suppression du document joint impossible")
TAV_RESSOURCE(VerificateursDocumentsJoints, RS_GenreEtablissement,
              "DocJointEtablissement lié à un fichier externe dont le genre <> "
              "FEX_DocJointEtablissement > N° = %s - Genre = %s")
TAV_RESSOURCE(VerificateursDocumentsJoints, RS_SuppressionEtablissement,
              "Suppression du DocJointEtablissement de numéro ")
TAV_RESSOURCE(VerificateursDocumentsJoints, RS_SuppressionEtablissementImpossible,
              "Suppression du DocJointEtablissement impossible")
TAV_RESSOURCE(VerificateursDocumentsJoints, RS_NonReferences,
              "Les TDocumentJoint %s ne sont pas référencés dans TRelationDocJointTAF")
TAV_RESSOURCE(VerificateursDocumentsJoints, RS_Supprimes, "Les TDocumentJoint ont été supprimés")
TAV_RESSOURCE(VerificateursDocumentsJoints, RS_ModificationImpossible,
              "Modification article impossible")

namespace {

// The genres of external files that name these owner tables.
constexpr uint32_t KGenreDocumentJoint = 1;
constexpr uint32_t KGenreDocJointEtablissement = 7;

// The genre of the file a file link names; 0 when the link is no file or the file is gone.
template <class T> uint32_t GenreDuFichierLie(const TBaseViVur &ABase, const T *ADocument) {
    // 0 stands for nothing to compare, which is why both genre tests exclude it before looking for
    // a mismatch. Without that, a bare address or a vanished file would be reported as a wrong
    // genre. A null document is accepted, so the result of Get can be passed directly.
    if (!ADocument || !ADocument->LienExterne.EstUnFichier()) return 0;
    const TypeFichierExterne *f =
        ABase.XiFichierExterne->Get(ADocument->LienExterne.NumeroFichierExterne);
    return f ? f->Genre : 0;
}

// The document detached from its file (the link made a bare address) and written back, so
// that its deletion cannot take the file of its other owner.
template <class T, class X> void DetacherDuFichier(X &ATable, uint32_t ANumero) {
    // Works on a copy and changes nature and number together, so that no file number remains
    // behind a link that is now an address. The document must exist, hence the Existe test before
    // both calls.
    T r = ATable.GetExistant(ANumero);
    r.LienExterne.NatureDocument = DJ_URL;
    r.LienExterne.NumeroFichierExterne = 0;
    ATable.Modifier(ANumero, r);
}

} // namespace

// --- teachers' documents ---

TAV_CORPS_VERIFICATEUR_REFERENCES_BASE(TVerificateurDocumentJoint,
                                       TAV_SUPPR("LienExterne.NumeroFichierExterne"),
                                       TAV_SUPPR("NumeroProfesseur"))
TAV_INITIALISER_VERIFICATEUR(TVerificateurDocumentJoint)

void TVerificateurDocumentJoint::AjouterVerificateurs() {
    // The inherited registrations come first. The genre check then looks at one document at a
    // time, while the homework check covers the table as a whole, because it deletes its finds in
    // a single call.
    TVerificateurDocumentJoint_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurGenreFichierExterneDeDocumentJoint>());
    AjouterVerificationTable(
        TPtr<TVerificationTable>(Creer<TVerificateurRelationTAFExiste>().get()));
}

// Runs the genre check by itself over the documents: the list handed to CorrigerUnitaire holds
// that one check, so neither the reference correctors nor the search for documents without
// homework takes part. What it finds goes to AResultat.
void TVerificateurDocumentJoint::VerifierGenreFichierExterneAssocieAuDocumentJoint(
    TBaseViVur &ABase, TPtr<IErreur> &AResultat) {
    TVerificateurTable::CorrigerUnitaire<TVerificateurDocumentJoint>(
        &ABase, ABase.XiDocumentJoint,
        {TPtr<TVerificationUnitaire>(
            Creer<TVerificateurGenreFichierExterneDeDocumentJoint>().get())},
        AResultat);
}

// A document linked to a file of genre 7 is reported; one linked to a file of genre 1, or for
// which GenreDuFichierLie gives 0, is not.
void TVerificateurGenreFichierExterneDeDocumentJoint::Tester(TPtr<IErreur> &AErreur,
                                                             uint32_t ANumero,
                                                             TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const uint32_t genre = GenreDuFichierLie(base, base.XiDocumentJoint->Get(ANumero));
    if (genre != 0 && genre != KGenreDocumentJoint)
        GenerationErreurStandard(AErreur,
                                 TexteVerificateur(VerificateursDocumentsJoints_RS_GenreDocument) +
                                     QString::number(ANumero),
                                 ANumero);
}

void TVerificateurGenreFichierExterneDeDocumentJoint::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    // Set before anything can fail, so the stop request holds on each way out: missing service,
    // successful deletion or exception.
    AOptions.SetArret(true);
    TBaseViVur &base = *BaseViVur();
    const TPtr<IServiceDocumentJointVerifie> service =
        ServiceDeCorrection<IServiceDocumentJointVerifie>(
            base, QStringLiteral("IServiceDocumentJointVerifie"), AErreur);
    if (!service) return;
    try {
        // The order matters: the link has to be cut before Supprimer, or the deletion could take
        // along a file that belongs to another table. A document already gone skips the detaching,
        // as there is no record to rewrite.
        if (base.XiDocumentJoint->Existe(ANumero))
            DetacherDuFichier<TypeDocumentJoint>(*base.XiDocumentJoint, ANumero);
        service->Supprimer(ANumero, false, true);
        GenerationErreurStandard(
            AErreur,
            TexteVerificateur(VerificateursDocumentsJoints_RS_SuppressionDocument) +
                QString::number(ANumero),
            ANumero);
    } catch (const std::exception &) {
        // Reached when either the detaching or the deletion throws; the text of the exception is
        // not reported.
        GenerationErreurStandard(
            AErreur,
            TexteVerificateur(VerificateursDocumentsJoints_RS_SuppressionDocumentImpossible),
            ANumero);
    }
}

// Gathers the documents that no homework relation names. The list is a member read later by
// Corriger, so it is cleared before each search, and an empty result leaves AErreur null.
void TVerificateurRelationTAFExiste::Tester(TPtr<IErreur> &AErreur, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    FOrphelins.clear();
    const TBaseViVur &base = *static_cast<TBaseViVur *>(BaseXi());
    QString liste;
    for (const uint32_t d : base.XiDocumentJoint->TousLesNumeros())
        if (base.XiRelationDocumentJointTAF->NumerosDuDocument(d).isEmpty()) FOrphelins.append(d);
    if (FOrphelins.isEmpty()) return;
    // Sorting makes the message and the deletion follow ascending numbers, whatever order the
    // table gives. Orphans 9 and 4 are listed as " 4 9", each number with its own leading space.
    std::ranges::sort(FOrphelins);
    for (const uint32_t d : FOrphelins) liste += QStringLiteral(" ") + QString::number(d);
    AErreur = GenerationErreurStandard(
        Format(TexteVerificateur(VerificateursDocumentsJoints_RS_NonReferences), liste));
}

// Acts on the list of the last Tester without searching again; with no orphan it returns before
// asking for the service.
void TVerificateurRelationTAFExiste::Corriger(TPtr<IErreur> &AErreur,
                                              TOptionsVerificationArticle &) {
    AErreur = nullptr;
    if (FOrphelins.isEmpty()) return;
    const TPtr<IServiceDocumentJointVerifie> service =
        ServiceDeCorrection<IServiceDocumentJointVerifie>(
            *static_cast<TBaseViVur *>(BaseXi()), QStringLiteral("IServiceDocumentJointVerifie"),
            AErreur);
    if (!service) return;
    try {
        service->SupprimerTableau(FOrphelins, false, false, OOT_ContinuerSiErreur);
        // A deletion that does not throw is announced through AErreur too, so callers can't take a
        // non-null value as a failure.
        AErreur =
            GenerationErreurStandard(TexteVerificateur(VerificateursDocumentsJoints_RS_Supprimes));
    } catch (const std::exception &e) {
        AErreur = GenerationErreurStandard(QString::fromUtf8(e.what()));
    }
}

// --- establishment documents ---

void TVerificateurDocJointEtablissement_Base::AjouterVerificateurs() {
    // Two correctors with different outcomes: the first handles the link to the external file, the
    // second keeps the document and gives it a new owner.
    DeclarerCorrecteursReferences(*this, {TAV_SUPPR("LienExterne.NumeroFichierExterne")});
    // Read at the correction, never kept: 0 without a connected user.
    DeclarerCorrecteurReference(Creer<TCorrecteurAuteurPerdu>(
        QStringLiteral("NumeroProprietaire"),
        TCorrecteurAuteurPerdu::Sur<TypeDocJointEtablissement>(
            [](TBaseXi &ABase, TypeDocJointEtablissement &ARecord) {
                // Genre and number are written together because they designate the owner as a
                // pair: the number now comes from the staff, and an old genre left beside it would
                // point to another kind of person.
                ARecord.GenreProprietaire = GIA_Personnel;
                ARecord.NumeroProprietaire =
                    static_cast<TBaseViVur &>(ABase).RequetesPersonnel->PersonnelConnecte();
            }),
        TexteModificationEffectuee(),
        TexteVerificateur(VerificateursDocumentsJoints_RS_ModificationImpossible)));
}
TAV_INITIALISER_VERIFICATEUR(TVerificateurDocJointEtablissement)

void TVerificateurDocJointEtablissement::AjouterVerificateurs() {
    // The base must be called, since it alone declares the correctors for the file link and the
    // owner; the genre check is added after them.
    TVerificateurDocJointEtablissement_Base::AjouterVerificateurs();
    AjouterVerificationArticle(
        NouvelleVerificationArticle<TVerificateurGenreFichierExterneDeDocJointEtablissement>());
}

// Runs only the genre check over the establishment documents, leaving out the link and owner
// correctors, and puts its findings in AResultat.
void TVerificateurDocJointEtablissement::VerifierGenreFichierExterneAssocieAuDocJointEtablissement(
    TBaseViVur &ABase, TPtr<IErreur> &AResultat) {
    TVerificateurTable::CorrigerUnitaire<TVerificateurDocJointEtablissement>(
        &ABase, ABase.XiDocJointEtablissement,
        {TPtr<TVerificationUnitaire>(
            Creer<TVerificateurGenreFichierExterneDeDocJointEtablissement>().get())},
        AResultat);
}

// Here the expected genre is 7, so a file of genre 1 is reported. The message gives the document's
// number, then the genre found; both are passed as strings to match the two %s.
void TVerificateurGenreFichierExterneDeDocJointEtablissement::Tester(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TBaseViVur &base = *BaseViVur();
    const uint32_t genre = GenreDuFichierLie(base, base.XiDocJointEtablissement->Get(ANumero));
    if (genre != 0 && genre != KGenreDocJointEtablissement)
        GenerationErreurStandard(
            AErreur,
            Format(TexteVerificateur(VerificateursDocumentsJoints_RS_GenreEtablissement),
                   QString::number(ANumero), QString::number(genre)),
            ANumero);
}

// Follows the same steps as the correction of teachers' documents: request the stop, obtain the
// service, cut the link, delete. If the service is missing, the document keeps its link and stays
// in the table.
void TVerificateurGenreFichierExterneDeDocJointEtablissement::Corriger(
    TPtr<IErreur> &AErreur, uint32_t ANumero, TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    AOptions.SetArret(true);
    TBaseViVur &base = *BaseViVur();
    const TPtr<IServiceDocJointEtablissementVerifie> service =
        ServiceDeCorrection<IServiceDocJointEtablissementVerifie>(
            base, QStringLiteral("IServiceDocJointEtablissementVerifie"), AErreur);
    if (!service) return;
    try {
        // Detaching comes first so that the file, whose genre names another owner, outlives the
        // document.
        if (base.XiDocJointEtablissement->Existe(ANumero))
            DetacherDuFichier<TypeDocJointEtablissement>(*base.XiDocJointEtablissement, ANumero);
        service->Supprimer(ANumero);
        GenerationErreurStandard(
            AErreur,
            TexteVerificateur(VerificateursDocumentsJoints_RS_SuppressionEtablissement) +
                QString::number(ANumero),
            ANumero);
    } catch (const std::exception &) {
        GenerationErreurStandard(
            AErreur,
            TexteVerificateur(VerificateursDocumentsJoints_RS_SuppressionEtablissementImpossible),
            ANumero);
    }
}
