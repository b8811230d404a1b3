#include "users/base/BaseUtilisateurDeBaseDodudadivTav.h"

#include "users/contrats/DemandeAccesConsultationBase.h"

#include "core/objets/DictionnaireExtensions.h"

namespace {

// The users base's default record for a local connection.
constexpr uint8_t CasConnexionLocale = 1;
// The access of a consultation the user chose.
constexpr int32_t AccesConsultationDemandee = 3;

} // namespace

TInfoUtilisateurLogue *
TBaseUtilisateurDeBaseDodudadivTav::InfoUtilisateurConsultation(bool AConsultationDemandee) {
    int32_t acces = AccesConsultationDemandee;
    if (!AConsultationDemandee) {
        TPtr<IDemandeAccesConsultationBase> fenetre;
        acces = TryGetExtension(fenetre) && fenetre
                    ? fenetre->DemanderAccesConsultationBase(FNumeroBase)
                    : -1;
        if (acces < 0 || acces > 2)
            return TInfoUtilisateurLogue::CreerInfoUtilisateurLogue(CasConnexionLocale, this,
                                                                    NonAutorise);
    }
    TypeInfosLoginUtilisateur infos;
    TInfoUtilisateurLogue::InitialiserInfosLogin(CasConnexionLocale, infos);
    infos.ModeDeLogin = ML_DirIzirorar;
    infos.StatutDemande = DemandeConsult;
    infos.ConnexionObtenue = AutoriseConsult;
    infos.NumeroAccesBaseConsult = acces;
    TInfoUtilisateurLogue *r = Creer<TInfoUtilisateurLogue>(this, infos).get();
    r->AttacherABase(this);
    return r;
}
