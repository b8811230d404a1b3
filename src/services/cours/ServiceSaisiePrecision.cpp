#include "services/cours/ServiceSaisiePrecision.h"

#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

#include <optional>

void TServiceSaisiePrecision::DefinirProxies() {
    TBaseViVur &base = *BaseViVur();
    TXiClientServeur_ *saisies = base.XiSaisiePrecision;
    const auto info = InfoServiceInvocableAuto<IServiceSaisiePrecision>();
    const auto lier = [&](std::initializer_list<const char *> AMethodes, const char *AParametre,
                          TXiClientServeur_ *ATable) {
        LierNumerosArticle(*info, AMethodes, AParametre, ATable);
    };
    for (const char *m : {"CreerSurModele", "ModifierSurModele"})
        info->GetMethodeDeNom(QString::fromLatin1(m))
            ->AffecterSerialisateurParametre(QStringLiteral("ASaisiePrecision"),
                                             ::Creer<TSerialisateurParametreArticle>(saisies));
    lier({"CreerSurModele"}, "ANumeroCree", saisies);
    lier({"ModifierSurModele", "ModifierFormePrecision", "ModifierPartition", "ModifierMatiere",
          "ModifierAlternance", "ModifierPonderation", "Supprimer"},
         "ANumeroSaisiePrecision", saisies);
    lier({"ModifierPartitionTableau", "ModifierMatiereTableau", "ModifierAlternanceTableau",
          "ModifierPonderationTableau", "SupprimerTableau"},
         "ATableauSaisiePrecisions.Elements", saisies);
    lier({"ModifierPartition", "ModifierPartitionTableau"}, "ANumeroPartitionImposee",
         base.XiPartition);
    lier({"ModifierMatiere", "ModifierMatiereTableau"}, "ANumeroMatiere", base.XiMatiere);
    lier({"ModifierAlternance", "ModifierAlternanceTableau"}, "ANumeroAlternance",
         base.XiAlternance);
    lier({"ModifierPonderation", "ModifierPonderationTableau"}, "ANumeroPonderation",
         base.XiPonderation);
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceSaisiePrecision::CreerSurModele(TypeSaisiePrecision &ASaisiePrecision,
                                             uint32_t &ANumeroCree) {
    ANumeroCree = BaseViVur()->XiSaisiePrecision->Creer(ASaisiePrecision);
}

void TServiceSaisiePrecision::ModifierSurModele(uint32_t ANumeroSaisiePrecision,
                                                TypeSaisiePrecision &ASaisiePrecision) {
    TXiSaisiePrecision &saisies = *BaseViVur()->XiSaisiePrecision;
    TypeSaisiePrecision stockee;
    saisies.LireExistant(ANumeroSaisiePrecision, stockee);
    ASaisiePrecision.Ident = stockee.Ident;
    saisies.Modifier(ANumeroSaisiePrecision, ASaisiePrecision);
}

void TServiceSaisiePrecision::ModifierFormePrecision(uint32_t ANumeroSaisiePrecision,
                                                     TypeFormePrecision AFormePrecision) {
    ModifierArticle(*BaseViVur()->XiSaisiePrecision, ANumeroSaisiePrecision,
                    [&](TypeSaisiePrecision &S) { S.FormePrecision = AFormePrecision; });
}

void TServiceSaisiePrecision::ModifierPartition(uint32_t ANumeroSaisiePrecision,
                                                uint32_t ANumeroPartitionImposee) {
    ModifierArticle(
        *BaseViVur()->XiSaisiePrecision, ANumeroSaisiePrecision,
        [&](TypeSaisiePrecision &S) { S.NumeroPartitionImposee = ANumeroPartitionImposee; });
}

void TServiceSaisiePrecision::ModifierMatiere(uint32_t ANumeroSaisiePrecision,
                                              uint32_t ANumeroMatiere) {
    ModifierArticle(*BaseViVur()->XiSaisiePrecision, ANumeroSaisiePrecision,
                    [&](TypeSaisiePrecision &S) { S.NumeroMatierePrecisee = ANumeroMatiere; });
}

void TServiceSaisiePrecision::ModifierAlternance(uint32_t ANumeroSaisiePrecision,
                                                 uint32_t ANumeroAlternance) {
    ModifierArticle(
        *BaseViVur()->XiSaisiePrecision, ANumeroSaisiePrecision,
        [&](TypeSaisiePrecision &S) { S.NumeroAlternancePrecisee = ANumeroAlternance; });
}

void TServiceSaisiePrecision::ModifierPonderation(uint32_t ANumeroSaisiePrecision,
                                                  uint32_t ANumeroPonderation) {
    ModifierArticle(
        *BaseViVur()->XiSaisiePrecision, ANumeroSaisiePrecision,
        [&](TypeSaisiePrecision &S) { S.NumeroPonderationPrecisee = ANumeroPonderation; });
}

TPtr<IResultat> TServiceSaisiePrecision::ModifierTableau(
    std::span<const uint32_t> ANumeros,
    void (TServiceSaisiePrecision::*AModifier)(uint32_t, uint32_t), uint32_t AValeur,
    TypeOptionOperationTableau AOption) {
    return ParcourirTableau([&](uint32_t ANumero) { (this->*AModifier)(ANumero, AValeur); },
                            ANumeros, AOption, CreerResultatModificationTableauPartielle(false),
                            BaseViVur()->XiSaisiePrecision);
}

TPtr<IResultat> TServiceSaisiePrecision::ModifierPartitionTableau(
    std::span<const uint32_t> ATableauSaisiePrecisions, uint32_t ANumeroPartitionImposee,
    TypeOptionOperationTableau AOption) {
    return ModifierTableau(ATableauSaisiePrecisions, &TServiceSaisiePrecision::ModifierPartition,
                           ANumeroPartitionImposee, AOption);
}

TPtr<IResultat>
TServiceSaisiePrecision::ModifierMatiereTableau(std::span<const uint32_t> ATableauSaisiePrecisions,
                                                uint32_t ANumeroMatiere,
                                                TypeOptionOperationTableau AOption) {
    return ModifierTableau(ATableauSaisiePrecisions, &TServiceSaisiePrecision::ModifierMatiere,
                           ANumeroMatiere, AOption);
}

TPtr<IResultat> TServiceSaisiePrecision::ModifierAlternanceTableau(
    std::span<const uint32_t> ATableauSaisiePrecisions, uint32_t ANumeroAlternance,
    TypeOptionOperationTableau AOption) {
    return ModifierTableau(ATableauSaisiePrecisions, &TServiceSaisiePrecision::ModifierAlternance,
                           ANumeroAlternance, AOption);
}

TPtr<IResultat> TServiceSaisiePrecision::ModifierPonderationTableau(
    std::span<const uint32_t> ATableauSaisiePrecisions, uint32_t ANumeroPonderation,
    TypeOptionOperationTableau AOption) {
    return ModifierTableau(ATableauSaisiePrecisions, &TServiceSaisiePrecision::ModifierPonderation,
                           ANumeroPonderation, AOption);
}

void TServiceSaisiePrecision::Supprimer(uint32_t ANumeroSaisiePrecision) {
    TXiSaisiePrecision &saisies = *BaseViVur()->XiSaisiePrecision;
    saisies.VerifierExistence(ANumeroSaisiePrecision, false);
    saisies.Supprimer({ANumeroSaisiePrecision});
}

TPtr<IResultat>
TServiceSaisiePrecision::SupprimerTableau(std::span<const uint32_t> ATableauSaisiePrecisions,
                                          TypeOptionOperationTableau AOption) {
    std::optional<TGardeTransaction> transaction;
    if (AOption == OOT_AnnulerSiErreur) transaction.emplace(*BaseXi());
    TPtr<IResultat> r = ParcourirTableau(
        [this](uint32_t ANumero) { Supprimer(ANumero); }, ATableauSaisiePrecisions, AOption,
        CreerResultatSuppressionTableauPartielle(false), BaseViVur()->XiSaisiePrecision);
    if (transaction) transaction->Valider();
    return r;
}

TPtr<IResultat> TServiceSaisiePrecision::SupprimerToutes(TypeOptionOperationTableau AOption) {
    const TCardinalDynArray tous = BaseViVur()->XiSaisiePrecision->TousLesNumeros();
    return SupprimerTableau(std::span(tous.constData(), size_t(tous.size())), AOption);
}
