/*
 * Extends the common verifier with the remaining entries of the verifier list, extra checks on
 * some tables and two global verifiers. Table verifiers have to be registered first, because the
 * global step looks them up and adds the extra checks to those it finds. CreerVerificateurBaseVuz
 * builds the verifier and picks its flags, and whether it starts active, by the kind of base.
 */
#include "verify/base/VerificateurBaseVuz.h"

#include "verify/base/BaseVerifieeVuz.h"
#include "verify/base/EntetesVerificateurs.h"
#include "verify/base/ListeVerificateurs.h"
#include "verify/base/VerificateursDomainesFrequences.h"
#include "verify/communication/VerificationsEcoleCommunes.h"

#include "school/base/BaseViVur.h"

#include "core/options/OptionsLibrairies.h"

TVerificateurBaseVuz::TVerificateurBaseVuz(TBaseViVur &ABase, uint8_t AFlags,
                                           bool AVerifierFinLecture,
                                           const TPtr<IJournalErreursVerification> &AJournal)
    : TVerificateurBaseCP(std::make_unique<TBaseVerifieeVuz>(ABase), AFlags, AVerifierFinLecture,
                          AJournal),
      FBaseVuz(ABase) {}

void TVerificateurBaseVuz::AjouterVerificateursTables() {
    TVerificateurBaseCP::AjouterVerificateursTables();
// The test is the exact complement of the parent's: entry number KNombreVerificateursCP goes to
// the parent and the next one to this class, so no entry is registered by both.
#define TAV_ENREGISTRER_REEL(N, ENTITE, ENTETE, ...)                                               \
    if constexpr (N > KNombreVerificateursCP)                                                      \
        EnregistrerVerificateur<TVerificateur##ENTITE>(                                            \
            NomTableVerifiee(QStringLiteral("TXi" #ENTITE), QStringLiteral(#__VA_ARGS__)));
#define TAV_ENREGISTRER_ATTENTE(N, ENTITE)
    TAV_LISTE_VERIFICATEURS(TAV_ENREGISTRER_REEL, TAV_ENREGISTRER_ATTENTE)
#undef TAV_ENREGISTRER_REEL
#undef TAV_ENREGISTRER_ATTENTE
}

void TVerificateurBaseVuz::AjouterVerificateursGlobaux() {
    TVerificateurBaseCP::AjouterVerificateursGlobaux();
// Tables are looked up here under the TXi name alone, without the verifier list's table override;
// an entry with no verifier found is skipped.
#define TAV_AJOUTER_REEL(N, ENTITE)                                                                \
    if (TVerificateurTable *v =                                                                    \
            TrouverVerificateurTable(TableDeClasse(QStringLiteral("TXi" #ENTITE))))                \
        AjouterVerificationsEcoleCommunes(*v);
#define TAV_AJOUTER_ATTENTE(N, ENTITE)
    TAV_LISTE_VERIFICATIONS_ECOLE_COMMUNES(TAV_AJOUTER_REEL, TAV_AJOUTER_ATTENTE)
#undef TAV_AJOUTER_REEL
#undef TAV_AJOUTER_ATTENTE
    AjouterVerificateurGlobal(
        TPtr<TVerificateurGlobal>(Creer<TVerificateurDomaineFrequenceAvecDomaineFerie>().get()));
    AjouterVerificateurGlobal(
        TPtr<TVerificateurGlobal>(Creer<TVerificateurDomainesFrequencesQuinzaines>().get()));
}

TPtr<TVerificateurBaseVuz>
CreerVerificateurBaseVuz(TBaseViVur &ABase, bool AAuxiliaire,
                         const TPtr<IJournalErreursVerification> &AJournal,
                         uint8_t AGenreConstruction) {
    const TPtr<TVerificateurBaseVuz> v = Creer<TVerificateurBaseVuz>(
        ABase, AAuxiliaire ? KFlagsVeilleBaseAuxiliaire : KFlagsVeilleBaseAffichee,
        OptionsLibrairies.netbase.verificationpostlecture, AJournal);
    // An auxiliary verifier keeps the active state it was built with. Otherwise both conditions
    // must hold: construction kind 1 turns it off even when affichageTrace is set.
    if (!AAuxiliaire)
        v->SetActif(AGenreConstruction == 0 && OptionsLibrairies.netbase.affichageTrace);
    return v;
}
