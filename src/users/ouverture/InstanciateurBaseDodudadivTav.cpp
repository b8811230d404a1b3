/*
 * Builds a stored base and the school base under it as one set, and makes verifiers for bases
 * already built. CreerBase asks the factory for the school base first, then fits the stored base
 * with its formatters, file, controller, verifier and synchroniser, and hands both back only when
 * every step has passed.
 */
#include "users/ouverture/InstanciateurBaseDodudadivTav.h"

#include "users/ouverture/ControleurAccesBaseTav.h"
#include "users/ouverture/GestionSynchronisationAdministreUtilisateur.h"

#include "verify/base/VerificateurBaseVuz.h"
#include "verify/patchs/ListePatcheursNetBaseDizudo.h"

#include "stored/base/NetBaseClientServeurVuz.h"

#include "school/base/BaseViVur.h"

TInstanciateurBaseDodudadivTav::TInstanciateurBaseDodudadivTav(
    const TypeCollaborateursInstanciateurBaseDodudadivTav &A, TFabriqueBaseEcole AFabrique)
    : FCollaborateurs(A), FFabrique(std::move(AFabrique)) {
    SetFabriqueListePatcheurs(&CreerListePatcheursVuz);
}

TPtr<TNetBase> TInstanciateurBaseDodudadivTav::CreerBase(uint32_t ANumero,
                                                         TPtr<IInterface> &ABaseXi) {
    // An empty std::function throws when called, so a missing factory is tested first and ends
    // like a refused number, with ABaseXi untouched.
    const TPtr<TBaseViVur> base = FFabrique ? FFabrique(ANumero) : TPtr<TBaseViVur>();
    if (!base) return {};
    const TPtr<TNetBaseClientServeurVuz> net = Creer<TNetBaseClientServeurVuz>();
    try {
        net->SetNumeroBase(ANumero);
        net->SetPersonnalisation(TPtr<IPersonnalisationNetBase>(this));
        net->SetInformationApplication(FCollaborateurs.Information);
        net->SetListeNetFormatterClass(CreerListeFormatters());
        net->AffecterBaseXi(base.get());
        net->SetContexteSerialisation(CreerContexteSerialisation(net.get()));
        // A base made here starts with its origin version and its own version equal, both the
        // current one.
        net->SetVersionOrigine(net->VersionBaseCourante());
        net->SetVersionBase(net->VersionBaseCourante());
        net->PrendreFichier(CreerFichierNetBase(net.get()));
        net->AjouterControleurPostLecture(TPtr<IControleurPostLecture>(
            Creer<TControleurAccesBaseDodudadivTav>(*base, FCollaborateurs.Mode).get()));
        // Number 0 passes false and a number such as 3 passes true; CreerVerificateur must derive
        // the flag the same way.
        net->SetVerificateur(TPtr<TVerificateurBase>(
            CreerVerificateurBaseVuz(*base, ANumero != 0, FCollaborateurs.Journal).get()));
        // Owned by the school base from here.
        Creer<TGestionSynchronisationAdministreUtilisateurDodudadiv>(
            FCollaborateurs.Information, FCollaborateurs.AccesUtilisateurs, *base, net.get());
    } catch (...) {
        net->Free();
        throw;
    }
    ABaseXi = TPtr<IInterface>(base->CommeInterface());
    return TPtr<TNetBase>(net.get());
}

TPtr<IInterface> TInstanciateurBaseDodudadivTav::CreerVerificateur(TNetBase *ABase) {
    // A nil stored base, one without a school base and one over another kind of base all end as
    // nil here.
    TBaseViVur *base = ABase ? dynamic_cast<TBaseViVur *>(ABase->BaseXi()) : nullptr;
    if (!base) return {};
    return TPtr<IInterface>(
        CreerVerificateurBaseVuz(*base, ABase->NumeroBase() != 0, FCollaborateurs.Journal)
            ->CommeInterface());
}
