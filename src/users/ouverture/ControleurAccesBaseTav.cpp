/*
 * Accepts or refuses a school base just read: Controler returning means accepted, throwing means
 * refused. The single-seat class tests for a granted consultation when its mode is in
 * consultation, and otherwise falls back on its parent's login test.
 */
#include "users/ouverture/ControleurAccesBaseTav.h"

#include "users/base/BaseUtilisateurDeBaseDodudadivTav.h"

#include "data/base/BaseXi.h"
#include "data/net/ExceptionsNetBase.h"

void TControleurAccesBaseTav::Controler(TNetBase *) {
    const TBaseUtilisateur *utilisateurs = FBase->Get<TBaseUtilisateur>();
    const TInfoUtilisateurLogue *info = utilisateurs->GetInfoUtilisateurLogue();
    if (!info || !info->EstLogue()) throw EExceptionControlePostLecture();
}

void TControleurAccesBaseDodudadivTav::Controler(TNetBase *ABase) {
    if (!FMode || !FMode->EstEnConsultation()) {
        TControleurAccesBaseTav::Controler(ABase);
        return;
    }
    // A users base of another class makes the cast nil, and the base is refused.
    auto *utilisateurs = dynamic_cast<TBaseUtilisateurDeBaseDodudadivTav *>(
        FBase->PrmGet(TBaseUtilisateur::ClassType()));
    if (!utilisateurs) throw EExceptionControlePostLecture();
    const TInfoUtilisateurLogue *info =
        utilisateurs->InfoUtilisateurConsultation(FMode->GetConsultationDemandee());
    if (!info || info->GetConnexionObtenue() != AutoriseConsult)
        throw EExceptionControlePostLecture();
}
