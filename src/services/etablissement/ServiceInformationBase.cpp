#include "services/etablissement/ServiceInformationBase.h"

#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceInformationBase::DefinirProxies() {
    TXiClientServeur_ *informations = BaseViVur()->XiInformationBase;
    const auto info = InfoServiceInvocableAuto<IServiceInformationBase>();
    const auto lier = [&](const char *AMethode, const char *AParametre) {
        info->GetMethodeDeNom(QString::fromLatin1(AMethode))
            ->AffecterSerialisateurParametre(QString::fromLatin1(AParametre),
                                             ::Creer<TSerialisateurNumeroArticle>(informations));
    };
    info->GetMethodeDeNom(QStringLiteral("CreerSurModele"))
        ->AffecterSerialisateurParametre(QStringLiteral("AInformationBase"),
                                         ::Creer<TSerialisateurParametreArticle>(informations));
    lier("CreerSurModele", "ANumeroCree");
    lier("Creer", "ANumeroCree");
    lier("CreerEnErreur", "ANumeroCree");
    lier("ModifierResultatOperation", "ANumeroInformationBase");
    lier("Supprimer", "ANumeroInformationBase");
    lier("SupprimerTableau", "ATableauInformationsBase.Elements");
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

bool TServiceInformationBase::EstCreationDeBase(TypeInfoBaseOperation AOperation) {
    switch (AOperation) {
    case IBO_Creation:
    case IBO_CreationDepuisAncienneBase:
    case IBO_CreationGEP:
    case IBO_CreationTAV:
    case IBO_CreationQa:
    case IBO_CreationSTS: return true;
    default: return false;
    }
}

void TServiceInformationBase::CreerSurModele(TypeInformationBase &AInformationBase,
                                             uint32_t &ANumeroCree) {
    TXiInformationBase &informations = *BaseViVur()->XiInformationBase;
    TGardeTransaction transaction(*BaseXi());
    if (AInformationBase.ResultatOperation == IBR_Ok &&
        EstCreationDeBase(AInformationBase.Operation)) {
        const TCardinalDynArray tous = informations.TousLesNumeros();
        SupprimerTableau(std::span(tous.constData(), size_t(tous.size())), OOT_AnnulerSiErreur);
    }
    ANumeroCree = informations.Creer(AInformationBase);
    transaction.Valider();
}

void TServiceInformationBase::Creer(TypeInfoBaseOperation AOperation, uint32_t &ANumeroCree) {
    TypeInformationBase i = BaseViVur()->XiInformationBase->Defaut();
    i.Operation = AOperation;
    CreerSurModele(i, ANumeroCree);
}

void TServiceInformationBase::CreerEnErreur(TypeInfoBaseOperation AOperation,
                                            uint32_t &ANumeroCree) {
    TypeInformationBase i = BaseViVur()->XiInformationBase->Defaut();
    i.Operation = AOperation;
    i.ResultatOperation = IBR_Echec;
    CreerSurModele(i, ANumeroCree);
}

void TServiceInformationBase::ModifierResultatOperation(
    uint32_t ANumeroInformationBase, TypeInfoBaseResultatOperation AResultatOperation) {
    TXiInformationBase &informations = *BaseViVur()->XiInformationBase;
    VerifierArticleModifiable(&informations, ANumeroInformationBase);
    ModifierArticle(informations, ANumeroInformationBase,
                    [&](TypeInformationBase &I) { I.ResultatOperation = AResultatOperation; });
}

void TServiceInformationBase::Supprimer(uint32_t ANumeroInformationBase) {
    TXiInformationBase &informations = *BaseViVur()->XiInformationBase;
    informations.VerifierExistence(ANumeroInformationBase, false);
    informations.Supprimer({ANumeroInformationBase});
}

TPtr<IResultat>
TServiceInformationBase::SupprimerTableau(std::span<const uint32_t> ATableauInformationsBase,
                                          TypeOptionOperationTableau AOption) {
    return ParcourirTableau(
        [this](uint32_t ANumero) { Supprimer(ANumero); }, ATableauInformationsBase, AOption,
        CreerResultatSuppressionTableauPartielle(false), BaseViVur()->XiInformationBase);
}

TPtr<IResultat> TServiceInformationBase::SupprimerToutes(TypeOptionOperationTableau AOption) {
    const TCardinalDynArray tous = BaseViVur()->XiInformationBase->TousLesNumeros();
    return SupprimerTableau(std::span(tous.constData(), size_t(tous.size())), AOption);
}
