#include "services/familles/ServiceFamilleGenerique.h"

#include "services/contrats/ServiceAppreciationGenerique.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/notation/AppreciationGenerique.h"
#include "school/professeurs/Professeur.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceFamilleGenerique::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    TXiClientServeur_ *familles = base.XiFamilleGenerique;
    const auto info = InfoServiceInvocableAuto<IServiceFamilleGenerique>();
    info->GetMethodeDeNom(QStringLiteral("CreerSurModele"))
        ->AffecterSerialisateurParametre(QStringLiteral("AFamilleGenerique"),
                                         ::Creer<TSerialisateurParametreArticle>(familles));
    LierNumerosArticle(*info, {"CreerSurModele", "Creer"}, "ANumeroCree", familles);
    LierNumerosArticle(*info, {"Creer"}, "ANumeroProfesseur", base.XiProfesseur);
    LierNumerosArticle(*info, {"ModifierLibelle", "Supprimer"}, "ANumeroFamilleGenerique",
                       familles);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceFamilleGenerique::CreerSurModele(TypeFamilleGenerique &AFamilleGenerique,
                                              uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    ANumeroCree = BaseViVur()->XiFamilleGenerique->Creer(AFamilleGenerique);
}

void TServiceFamilleGenerique::Creer(TypeGenreFamilleGenerique AGenre, const QString &ALibelle,
                                     uint32_t ANumeroProfesseur, uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    TBaseViVur &base = *BaseViVur();
    if (ANumeroProfesseur != 0) base.XiProfesseur->VerifierExistence(ANumeroProfesseur);
    ANumeroCree = base.XiFamilleGenerique->Creer(
        TypeFamilleGenerique{0, AGenre, ANumeroProfesseur, ALibelle});
}

void TServiceFamilleGenerique::ModifierLibelle(uint32_t ANumeroFamilleGenerique,
                                               const QString &ALibelle) {
    ModifierArticle(*BaseViVur()->XiFamilleGenerique, ANumeroFamilleGenerique,
                    [&](TypeFamilleGenerique &F) { F.Libelle = ALibelle; });
}

void TServiceFamilleGenerique::Supprimer(uint32_t ANumeroFamilleGenerique) {
    TBaseViVur &base = *BaseViVur();
    base.XiFamilleGenerique->VerifierExistence(ANumeroFamilleGenerique);
    TGardeTransaction transaction(base);
    const TCardinalDynArray appreciations =
        base.XiAppreciationGenerique->AppreciationsDeFamille(ANumeroFamilleGenerique);
    DonnerService<IServiceAppreciationGenerique>(base)->SupprimerTableau(appreciations,
                                                                         OOT_AnnulerSiErreur);
    base.XiFamilleGenerique->Supprimer({ANumeroFamilleGenerique});
    transaction.Valider();
}
