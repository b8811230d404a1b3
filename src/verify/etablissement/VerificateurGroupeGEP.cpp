/*
 * Verifies the group rows: lost base and contract references get replacement numbers, and names
 * with surrounding blanks are reported and corrected. Tester and Corriger share no state; each
 * reads the row again and trims its name with the same function, so they agree on what is faulty.
 * The writes go through IServiceGroupeGEP, while CorrigerNomTronque decides which of the supplied
 * actions to run.
 */
#include "verify/etablissement/VerificateurGroupeGEP.h"

#include "verify/contrats/ServiceGroupeGEP.h"
#include "verify/tables/CorrectionNomTronque.h"
#include "verify/tables/NomsUniques.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/etablissement/Contrat.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/GroupeGEP.h"

#include "data/verification/CorrecteurArticle.h"
#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(VerificateurGroupeGEP, RS_Groupe, "Le nom du groupe gep numéro ")
TAV_RESSOURCE(VerificateurGroupeGEP, RS_ExisteDeja, " existe déjà sans espace")
TAV_RESSOURCE(VerificateurGroupeGEP, RS_Espaces, " contient des espaces")
TAV_RESSOURCE(VerificateurGroupeGEP, RS_Correction, "Correction Nom pour le groupe GEP numéro ")
TAV_RESSOURCE(VerificateurGroupeGEP, RS_Suppression, "Suppression du GroupeGEP numéro ")
TAV_RESSOURCE(VerificateurGroupeGEP, RS_SansNomLibre,
              "Aucun nom libre pour corriger le groupe GEP numéro ")

void TVerificateurGroupeGEP_Base::AjouterVerificateurs() {
    const TBaseViVur &base = *static_cast<TBaseViVur *>(BaseXi());
    // Both fallback numbers are queried during declaration, so the establishment bases and
    // contracts must be available before Initialiser is called.
    DeclarerCorrecteurReference(Creer<TCorrecteurModification>(
        QStringLiteral("NumeroEtablissementBase"),
        base.XiEtablissementBase->NumeroEtablissementBasePrincipal()));
    DeclarerCorrecteurReference(Creer<TCorrecteurModification>(
        QStringLiteral("NumeroContrat"), base.XiContrat->NumeroContratInitial()));
}

void TVerificateurGroupeGEP::Initialiser() {
    // Table-level initialisation precedes the virtual call, which adds the correctors and then the
    // name check.
    TVerificateurTable::Initialiser();
    AjouterVerificateurs();
}

void TVerificateurGroupeGEP::AjouterVerificateurs() {
    TVerificateurGroupeGEP_Base::AjouterVerificateurs();
    AjouterVerificationArticle(NouvelleVerificationArticle<TVerificateurNomSansTrimDeGroupeGEP>());
}

void TVerificateurNomSansTrimDeGroupeGEP::Tester(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                 TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TXiGroupeGEP &groupes = *BaseViVur()->XiGroupeGEP;
    const TypeGroupeGEP *g = groupes.Get(ANumero);
    if (!g) return;
    const QString nom = SansBlancsAutour(g->Nom);
    // A name equal to its trimmed form ends the test with AErreur null, as does a missing row.
    if (nom == g->Nom) return;
    // The search is limited to the group's own establishment base: for "G1 ", a "G1" in another
    // base does not count and the message only mentions blanks.
    const bool pris = groupes.NumeroDeGroupeGEP(g->NumeroEtablissementBase, nom) != 0;
    GenerationErreurStandard(AErreur,
                             TexteVerificateur(VerificateurGroupeGEP_RS_Groupe) +
                                 QString::number(ANumero) +
                                 TexteVerificateur(pris ? VerificateurGroupeGEP_RS_ExisteDeja
                                                        : VerificateurGroupeGEP_RS_Espaces),
                             ANumero);
}

void TVerificateurNomSansTrimDeGroupeGEP::Corriger(TPtr<IErreur> &AErreur, uint32_t ANumero,
                                                   TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    TBaseViVur &base = *BaseViVur();
    const TXiGroupeGEP &groupes = *base.XiGroupeGEP;
    const TypeGroupeGEP *g = groupes.Get(ANumero);
    if (!g) return;
    const TPtr<IServiceGroupeGEP> service =
        ServiceDeCorrection<IServiceGroupeGEP>(base, QStringLiteral("IServiceGroupeGEP"), AErreur);
    // AErreur keeps whatever ServiceDeCorrection put in it, and the stop avoids going on with a
    // row that cannot be changed.
    if (!service) {
        AOptions.SetArret(true);
        return;
    }
    // Read before any write, since the service may alter or remove the row behind g; the callbacks
    // rely on these locals alone.
    const uint32_t etablissement = g->NumeroEtablissementBase;
    const QString nom = SansBlancsAutour(g->Nom);
    // The helper receives the actions as callbacks and runs them before this method returns, which
    // their captures by reference require. The three texts match the outcomes of deletion, no free
    // name and correction, in that order.
    CorrigerNomTronque(AErreur, AOptions, ANumero,
                       {[&] { service->Supprimer(ANumero, true); },
                        [&] {
                            // A candidate is taken when the lookup gives a non-zero number. With
                            // "G1" already in this base, "G1 " becomes "G1_1", or "G1_2" if that
                            // one exists too.
                            return NomLibreApresTrim(nom, [&](const QString &ACandidat) {
                                return groupes.NumeroDeGroupeGEP(etablissement, ACandidat) != 0;
                            });
                        },
                        [&](const QString &ALibre) { service->ModifierNom(ANumero, ALibre); },
                        TexteVerificateur(VerificateurGroupeGEP_RS_Suppression),
                        TexteVerificateur(VerificateurGroupeGEP_RS_SansNomLibre),
                        TexteVerificateur(VerificateurGroupeGEP_RS_Correction)});
}
