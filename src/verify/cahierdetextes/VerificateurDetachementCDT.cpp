/*
 * Finds the detachments that no homework-book entry refers to and has them deleted through a
 * service. The table verifier registers this check after the correction of lost subjects, and a
 * static entry point runs the check alone. The check looks at the whole table at once: Tester
 * stores the orphans' numbers in FOrphelins and Corriger deletes just those, so the two must run
 * in that order on the same object.
 */
#include "verify/cahierdetextes/VerificateurDetachementCDT.h"

#include "verify/contrats/ServicesCahierDeTexteVerifies.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/cahierdetextes/DetachementCDT.h"
#include "school/cours/Matiere.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <algorithm>
#include <exception>

TAV_RESSOURCE(VerificateurDetachementCDT, RS_Orphelins,
              "%d TDetachementCDT ne sont pas référencés par des CDTs : %s.")
TAV_RESSOURCE(VerificateurDetachementCDT, RS_Supprimes,
              "Les TDetachementCDT orphelins ont été supprimés")

namespace {

// The cast is unchecked and the result dereferenced, so the check must already be attached to a
// school base.
TBaseViVur &BaseDe(const TVerificationUnitaire &AVerification) {
    return *static_cast<TBaseViVur *>(AVerification.BaseXi());
}

} // namespace

void TVerificateurDetachementCDT_Base::AjouterVerificateurs() {
    // The empty subject's number is read from the base here, so the verifier needs its base, with
    // its subject table, before this runs.
    const auto &base = *static_cast<TBaseViVur *>(BaseXi());
    DeclarerCorrecteurReference(Creer<TCorrecteurModification>(
        QStringLiteral("NumeroMatiere"), base.XiMatiere->NumeroMatiereVide()));
}

void TVerificateurDetachementCDT::Initialiser() {
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

void TVerificateurDetachementCDT::AjouterVerificateurs() {
    TVerificateurDetachementCDT_Base::AjouterVerificateurs();
    AjouterVerificationTable(
        TPtr<TVerificationTable>(Creer<TVerificateurDetachemenCDTReference>().get()));
}

// Runs the orphan check without the reference correction. The check object is new at each call, so
// it starts with no orphans from an earlier run.
void TVerificateurDetachementCDT::VerifierPresenceDetachementsCDTsOrphelins(
    TBaseViVur &ABase, TPtr<IErreur> &AResultat) {
    TVerificateurTable::CorrigerUnitaire<TVerificateurDetachementCDT>(
        &ABase, ABase.XiDetachementCDT,
        {TPtr<TVerificationUnitaire>(Creer<TVerificateurDetachemenCDTReference>().get())},
        AResultat);
}

void TVerificateurDetachemenCDTReference::Tester(TPtr<IErreur> &AErreur,
                                                 TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // The list outlives the call, so without this a second test on the same object would add to
    // the orphans of the first.
    FOrphelins.clear();
    TBaseViVur &base = BaseDe(*this);
    for (const uint32_t d : base.XiDetachementCDT->TousLesNumeros())
        if (base.XiCahierDeTexte->NumerosDuDetachement(d).isEmpty()) FOrphelins.append(d);
    if (FOrphelins.isEmpty()) return;
    // Gives the message and the later deletion an ascending order, whatever order the table
    // returns its numbers in.
    std::sort(FOrphelins.begin(), FOrphelins.end());
    const QString liste = TDynArray::ChaineDesLibellesArticles(
        std::span<const uint32_t>(FOrphelins),
        [](uint32_t ANumero) { return QString::number(ANumero); }, QStringLiteral(", "), false);
    // Orphans found as 12 then 7 give a count of 2 and a list with 7 before 12.
    AErreur =
        GenerationErreurStandard(Format(TexteVerificateur(VerificateurDetachementCDT_RS_Orphelins),
                                        int64_t(FOrphelins.size()), liste));
}

void TVerificateurDetachemenCDTReference::Corriger(TPtr<IErreur> &AErreur,
                                                   TOptionsVerificationArticle &) {
    AErreur = nullptr;
    // Relies on the list from the last Tester and searches nothing itself, so without a test first
    // there is nothing to delete.
    if (FOrphelins.isEmpty()) return;
    const TPtr<IServiceDetachementCDTVerifie> service =
        ServiceDeCorrection<IServiceDetachementCDTVerifie>(
            BaseDe(*this), QStringLiteral("IServiceCahierDeTexte"), AErreur);
    // AErreur was passed to the lookup, so nothing is added to it here.
    if (!service) return;
    try {
        service->SupprimerDetachementsCDTsOrphelins(FOrphelins);
        // Success also fills AErreur, with a text saying that the orphans were deleted.
        AErreur =
            GenerationErreurStandard(TexteVerificateur(VerificateurDetachementCDT_RS_Supprimes));
    } catch (const std::exception &e) {
        // The exception stops here and its own text becomes the error, so the run goes on.
        AErreur = GenerationErreurStandard(QString::fromUtf8(e.what()));
    }
}
