/*
 * Tests that the default number kept by the header table leads to an existing header, and repairs
 * it when it does not. Corriger takes nothing from Tester: it looks for a header itself, writes
 * through the service, and only then moves the default number. A service that throws therefore
 * leaves that number as it was, and the failure comes back in AErreur.
 */
#include "verify/etablissement/VerificateurEntetePrincipal.h"

#include "verify/contrats/ServiceEntete.h"
#include "verify/tables/ServiceVerification.h"

#include "school/base/BaseViVur.h"
#include "school/etablissement/Entete.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/ChaineRessource.h"

#include <exception>

TAV_RESSOURCE(VerificateurEntetePrincipal, RS_Inexistant, "Entete principal inexistant")
TAV_RESSOURCE(VerificateurEntetePrincipal, RS_ModificationImpossible,
              "Impossible de modifier un entete \"utilisateur\" en \"principal\" alors que "
              "XiEntete.NumeroEntetePrincipal n'existe pas. XiEntete.NumeroEntetePrincipal "
              "invalide ?")
TAV_RESSOURCE(VerificateurEntetePrincipal, RS_CreationImpossible,
              "Impossible de créer un entete principal. Pathologique")

namespace {

// The cast is unchecked, so the verification must be attached to a TBaseViVur.
TXiEntete &Entetes(const TVerificationTable &AVerification) {
    return *static_cast<TBaseViVur *>(AVerification.BaseXi())->XiEntete;
}

} // namespace

void TVerificateurExistenceEntetePrincipal::Tester(TPtr<IErreur> &AErreur,
                                                   TOptionsVerificationArticle &) {
    AErreur = nullptr;
    const TXiEntete &entetes = Entetes(*this);
    const uint32_t principal = entetes.NumeroEnteteParDefaut();
    // Both cases count as missing: no default at all (0), and a default such as 12 whose row no
    // longer exists.
    if (principal == 0 || !entetes.Existe(principal))
        AErreur =
            GenerationErreurStandard(TexteVerificateur(VerificateurEntetePrincipal_RS_Inexistant));
}

void TVerificateurExistenceEntetePrincipal::Corriger(TPtr<IErreur> &AErreur,
                                                     TOptionsVerificationArticle &AOptions) {
    AErreur = nullptr;
    // At the bound only the retest is dropped; this last correction is still attempted below.
    if (AOptions.NombreCorrections >= TVerificationArticles::KMaxCorrectionsArticle)
        AOptions.SetReverifier(false);
    TBaseViVur &base = *static_cast<TBaseViVur *>(BaseXi());
    const TPtr<IServiceEntete> service =
        ServiceDeCorrection<IServiceEntete>(base, QStringLiteral("IServiceEntete"), AErreur);
    if (!service) {
        AOptions.SetReverifier(false);
        return;
    }
    TXiEntete &entetes = *base.XiEntete;
    const TIndexComparaison_ *ordre = entetes.PremiereCleUnique();
    // Ranks start at 1. A missing key or an empty one gives 0, which leads to the creation further
    // down.
    const uint32_t premier = ordre && ordre->Nombre() > 0 ? ordre->NumeroDeRang(1) : 0;
    if (premier != 0) {
        try {
            TypeEnteteCP entete = entetes.GetExistant(premier);
            entete.OrigineCreation = OCE_Pre_Principal;
            service->Modifier(premier, entete);
            entetes.SetNumeroEnteteParDefaut(premier);
        } catch (const std::exception &) {
            AErreur = GenerationErreurStandard(
                TexteVerificateur(VerificateurEntetePrincipal_RS_ModificationImpossible));
        }
        // This return also covers a refused change, so a failed promotion does not go on to create
        // a second header.
        return;
    }
    try {
        TypeEnteteCP entete = entetes.Defaut();
        entete.OrigineCreation = OCE_Pre_Principal;
        entete.Libelle = TXiEntete::LibelleEnteteParDefaut();
        // The new header's number is known only once Creer has filled it in, so the default is set
        // last.
        uint32_t cree = 0;
        service->Creer(entete, cree);
        entetes.SetNumeroEnteteParDefaut(cree);
    } catch (const std::exception &) {
        AErreur = GenerationErreurStandard(
            TexteVerificateur(VerificateurEntetePrincipal_RS_CreationImpossible));
    }
}
