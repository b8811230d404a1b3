#include "services/nomenclatures/ServiceLienParente.h"

#include "services/contrats/ServicesResponsables.h"
#include "services/responsables/ServiceRelationEleveGEPResponsableGEP.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/familles/RelationEleveGEPResponsableGEP.h"
#include "school/familles/RelationEleveResponsable.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceLienParente::DefinirProxies() {
    TXiClientServeur_ *liens = BaseViVur()->XiLienParente;
    const auto info = InfoServiceInvocableAuto<IServiceLienParente>();
    info->GetMethodeDeNom(QStringLiteral("CreerSurModele"))
        ->AffecterSerialisateurParametre(QStringLiteral("ALienParente"),
                                         ::Creer<TSerialisateurParametreArticle>(liens));
    LierNumerosArticle(*info, {"CreerSurModele", "Creer"}, "ANumeroCree", liens);
    LierNumerosArticle(
        *info, {"ModifierLibelleLong", "ModifierLibelleCourt", "ModifierCodeSconet", "Supprimer"},
        "ANumeroLienParente", liens);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceLienParente::CreerSurModele(TypeLienParente &ALienParente, uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    ANumeroCree = BaseViVur()->XiLienParente->Creer(ALienParente);
}

void TServiceLienParente::Creer(const QString &ALibelleLong, uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    TXiLienParente &liens = *BaseViVur()->XiLienParente;
    TypeLienParente l = liens.Defaut();
    l.LibelleLong = ALibelleLong;
    ANumeroCree = liens.Creer(l);
}

void TServiceLienParente::ModifierLibelleLong(uint32_t ANumeroLienParente,
                                              const QString &ALibelleLong) {
    ModifierArticle(*BaseViVur()->XiLienParente, ANumeroLienParente,
                    [&](TypeLienParente &L) { L.LibelleLong = ALibelleLong; });
}

void TServiceLienParente::ModifierLibelleCourt(uint32_t ANumeroLienParente,
                                               const QString &ALibelleCourt) {
    ModifierArticle(*BaseViVur()->XiLienParente, ANumeroLienParente,
                    [&](TypeLienParente &L) { L.LibelleCourt = ALibelleCourt; });
}

void TServiceLienParente::ModifierCodeSconet(uint32_t ANumeroLienParente,
                                             const QString &ACodeSconet) {
    ModifierArticle(*BaseViVur()->XiLienParente, ANumeroLienParente,
                    [&](TypeLienParente &L) { L.CodeSconet = ACodeSconet; });
}

void TServiceLienParente::Supprimer(uint32_t ANumeroLienParente) {
    TBaseViVur &base = *BaseViVur();
    base.XiLienParente->VerifierExistence(ANumeroLienParente);
    TGardeTransaction transaction(base);
    const TCardinalDynArray importes =
        base.XiRelationEleveGEPResponsableGEP->LiensDeLienParente(ANumeroLienParente);
    DonnerService<IServiceRelationEleveGEPResponsableGEP>(base)->ModifierLienParenteTableau(
        std::span<const uint32_t>(importes.constData(), size_t(importes.size())), 0,
        OOT_AnnulerSiErreur);
    const TCardinalDynArray scolaires =
        base.XiRelationEleveResponsable->RelationsDeLienParente(ANumeroLienParente);
    DonnerService<IServiceRelationEleveResponsable>(base)->ModifierLienParenteTableau(
        std::span<const uint32_t>(scolaires.constData(), size_t(scolaires.size())), 0,
        OOT_AnnulerSiErreur);
    base.XiLienParente->Supprimer({ANumeroLienParente});
    transaction.Valider();
}
