#include "services/responsables/ServiceResponsableGEP.h"

#include "services/responsables/ServiceRelationEleveGEPResponsableGEP.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/ResultatBase.h"

#include "school/base/BaseViVur.h"
#include "school/familles/RelationEleveGEPResponsableGEP.h"

#include "data/base/ServicesBase.h"

void TServiceResponsableGEP::DefinirProxies() {
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceResponsableGEP::IID));
}

template <class F>
void TServiceResponsableGEP::Changer(uint32_t ANumeroResponsableGEP, F AChanger) {
    ModifierArticle(*BaseViVur()->XiResponsableGEP, ANumeroResponsableGEP, AChanger);
}

void TServiceResponsableGEP::CreerSurModele(TypeResponsableGEP &AResponsableGEP,
                                            uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    ANumeroCree = BaseViVur()->XiResponsableGEP->Creer(AResponsableGEP);
}

void TServiceResponsableGEP::ModifierSurModele(uint32_t ANumeroResponsableGEP,
                                               TypeResponsableGEP &AResponsableGEP) {
    BaseViVur()->XiResponsableGEP->Modifier(ANumeroResponsableGEP, AResponsableGEP);
}

#define TAV_CHAMP_GEP(NOM, CHAMP, TYPE)                                                            \
    void TServiceResponsableGEP::NOM(uint32_t ANumeroResponsableGEP, TYPE AValeur) {               \
        Changer(ANumeroResponsableGEP, [&](TypeResponsableGEP &R) { R.CHAMP = AValeur; });         \
    }
// A number naming a row of another table: 0 or an existing row.
#define TAV_REFERENCE_GEP(NOM, CHAMP, TABLE)                                                       \
    void TServiceResponsableGEP::NOM(uint32_t ANumeroResponsableGEP, uint32_t AValeur) {           \
        if (AValeur != 0) BaseViVur()->TABLE->VerifierExistence(AValeur);                          \
        Changer(ANumeroResponsableGEP, [&](TypeResponsableGEP &R) { R.CHAMP = AValeur; });         \
    }
TAV_CHAMP_GEP(ModifierAdresse1, Adresse1, const QString &)
TAV_CHAMP_GEP(ModifierAdresse2, Adresse2, const QString &)
TAV_CHAMP_GEP(ModifierAdresse3, Adresse3, const QString &)
TAV_CHAMP_GEP(ModifierAdresse4, Adresse4, const QString &)
TAV_CHAMP_GEP(ModifierCodePostal, CodePostal, const QString &)
TAV_CHAMP_GEP(ModifierLibelleVille, Ville, const QString &)
TAV_CHAMP_GEP(ModifierDepartement, Departement, const QString &)
TAV_CHAMP_GEP(ModifierEmail, Email, const QString &)
TAV_CHAMP_GEP(ModifierTelephone, Telephone, const QString &)
TAV_CHAMP_GEP(ModifierTelephonePortable, TelephonePortable, const QString &)
TAV_CHAMP_GEP(ModifierAutreTelephone, AutreTelephone, const QString &)
TAV_CHAMP_GEP(ModifierAvecSMS, AvecSMS, bool)
TAV_CHAMP_GEP(ModifierAdressePrivee, AdressePrivee, bool)
TAV_CHAMP_GEP(ModifierIdPrv, IdPrv, uint32_t)
TAV_CHAMP_GEP(ModifierIdentSconet, IdentSconet, uint32_t)
TAV_REFERENCE_GEP(ModifierPays, NumeroPays, XiPays)
TAV_REFERENCE_GEP(ModifierVille, NumeroVille, XiVille)
TAV_REFERENCE_GEP(ModifierProfession, NumeroProfession, XiProfession)
TAV_REFERENCE_GEP(ModifierSituation, NumeroSituation, XiSituation)
TAV_REFERENCE_GEP(ModifierCivilite, NumeroCivilite, XiCivilite)
#undef TAV_REFERENCE_GEP
#undef TAV_CHAMP_GEP

#define TAV_TABLEAU_GEP(NOM, SETTER)                                                               \
    TPtr<IResultat> TServiceResponsableGEP::NOM(std::span<const uint32_t> ATableauResponsablesGEP, \
                                                uint32_t AValeur,                                  \
                                                TypeOptionOperationTableau AOption) {              \
        return ParcourirTableau(                                                                   \
            [&](uint32_t ANumero) { SETTER(ANumero, AValeur); }, ATableauResponsablesGEP, AOption, \
            CreerResultatModificationTableauPartielle(false), BaseViVur()->XiResponsableGEP);      \
    }
TAV_TABLEAU_GEP(ModifierProfessionTableau, ModifierProfession)
TAV_TABLEAU_GEP(ModifierSituationTableau, ModifierSituation)
TAV_TABLEAU_GEP(ModifierCiviliteTableau, ModifierCivilite)
#undef TAV_TABLEAU_GEP

void TServiceResponsableGEP::Supprimer(uint32_t ANumeroResponsableGEP) {
    TBaseViVur &base = *BaseViVur();
    base.XiResponsableGEP->VerifierExistence(ANumeroResponsableGEP);
    TGardeTransaction transaction(base);
    // His imported pupils keep their links, with no guardian.
    DonnerService<IServiceRelationEleveGEPResponsableGEP>(base)->ModifierResponsableGEPTableau(
        base.XiRelationEleveGEPResponsableGEP->LiensDeResponsable(ANumeroResponsableGEP), 0,
        OOT_AnnulerSiErreur);
    base.XiResponsableGEP->Supprimer({ANumeroResponsableGEP});
    transaction.Valider();
}

TPtr<IResultat>
TServiceResponsableGEP::SupprimerTableau(std::span<const uint32_t> ATableauResponsablesGEP,
                                         TypeOptionOperationTableau AOption) {
    return ParcourirTableau([&](uint32_t ANumero) { Supprimer(ANumero); }, ATableauResponsablesGEP,
                            AOption, CreerResultatSuppressionTableauPartielle(false),
                            BaseViVur()->XiResponsableGEP);
}

TPtr<IResultat> TServiceResponsableGEP::SupprimerTous(TypeOptionOperationTableau AOption) {
    return SupprimerTableau(BaseViVur()->XiResponsableGEP->TousLesNumeros(), AOption);
}
