#include "services/matieres/ServiceContrainteMatiereClasse.h"

#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/cours/ContrainteMatiereClasse.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceContrainteMatiereClasse::DefinirProxies() {
    const auto info = InfoServiceInvocableAuto<IServiceContrainteMatiereClasse>();
    LierNumerosArticle(*info, {"InitialiserDeLaClasse"}, "ANumeroClasse", BaseViVur()->XiClasse);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceContrainteMatiereClasse::InitialiserDeLaClasse(uint32_t ANumeroClasse) {
    TBaseViVur &base = *BaseViVur();
    if (ANumeroClasse != 0) VerifierArticleModifiable(base.XiClasse, ANumeroClasse);
    TGardeTransaction transaction(base);
    TXiContrainteMatiereClasse &contraintes = *base.XiContrainteMatiereClasse;
    for (const uint32_t n : contraintes.ListeDeClasse(0)) {
        TypeContrainteMatiereClasse c = contraintes.GetExistant(n);
        if (contraintes.ExisteContrainte(ANumeroClasse, c.NumeroMatiere1, c.NumeroMatiere2,
                                         c.Incompatibilite))
            continue;
        c.NumeroClasse = ANumeroClasse;
        contraintes.Creer(c);
    }
    transaction.Valider();
}
