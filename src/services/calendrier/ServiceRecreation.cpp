#include "services/calendrier/ServiceRecreation.h"

#include "services/socle/ResultatBase.h"
#include "services/socle/SerialisateursArticles.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresGrille.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"

#include <optional>

TAV_RESSOURCE(ServiceRecreation, RS_PasDePlace,
              "Problème pour trouver une nouvelle place à une récréation pré-définie")

void TServiceRecreation::DefinirProxies() {
    TXiClientServeur_ *recreations = BaseViVur()->XiRecreation;
    const auto info = InfoServiceInvocableAuto<IServiceRecreation>();
    const auto lier = [&](const char *AMethode, const char *AParametre) {
        info->GetMethodeDeNom(QString::fromLatin1(AMethode))
            ->AffecterSerialisateurParametre(QString::fromLatin1(AParametre),
                                             ::Creer<TSerialisateurNumeroArticle>(recreations));
    };
    lier("Creer", "ANumeroCree");
    for (const char *m : {"ModifierLibelle", "ModifierPlace", "ModifierActive",
                          "ModifierPlaceDePreexistante", "Supprimer"})
        lier(m, "ANumeroRecreation");
    lier("SupprimerTableau", "ATableauRecreation.Elements");
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceRecreation::Creer(const QString &ALibelle, uint32_t APlace, bool AActive,
                               TypeOrigineCreationRecre AOrigineCreation, uint32_t &ANumeroCree) {
    ANumeroCree = 0;
    TXiRecreation &recreations = *BaseViVur()->XiRecreation;
    TypeRecreation r = recreations.Defaut();
    r.Libelle = ALibelle;
    r.Place = APlace;
    r.Active = AActive;
    r.OrigineCreation = AOrigineCreation;
    ANumeroCree = recreations.Creer(r);
}

void TServiceRecreation::ModifierLibelle(uint32_t ANumeroRecreation, const QString &ALibelle) {
    TXiRecreation &recreations = *BaseViVur()->XiRecreation;
    VerifierArticleModifiable(&recreations, ANumeroRecreation);
    ModifierArticle(recreations, ANumeroRecreation,
                    [&](TypeRecreation &R) { R.Libelle = ALibelle; });
}

void TServiceRecreation::ModifierPlace(uint32_t ANumeroRecreation, uint32_t APlace) {
    TXiRecreation &recreations = *BaseViVur()->XiRecreation;
    VerifierArticleModifiable(&recreations, ANumeroRecreation);
    ModifierArticle(recreations, ANumeroRecreation, [&](TypeRecreation &R) { R.Place = APlace; });
}

void TServiceRecreation::ModifierActive(uint32_t ANumeroRecreation, bool AActive) {
    TXiRecreation &recreations = *BaseViVur()->XiRecreation;
    VerifierArticleModifiable(&recreations, ANumeroRecreation);
    ModifierArticle(recreations, ANumeroRecreation, [&](TypeRecreation &R) { R.Active = AActive; });
}

void TServiceRecreation::ModifierPlaceDePreexistante(uint32_t ANumeroRecreation, uint32_t APlace) {
    TXiRecreation &recreations = *BaseViVur()->XiRecreation;
    const uint32_t N = BaseViVur()->ParametresGrille->GetPlacesParJour();
    const bool montee = APlace < N / 2;
    // The candidates from APlace on, in the search direction, N and 0 included.
    const auto parcourir = [&](auto AAccepter) -> std::optional<uint32_t> {
        for (int64_t p = APlace; montee ? p <= int64_t(N) : p >= 0; p += montee ? 1 : -1)
            if (AAccepter(uint32_t(p))) return uint32_t(p);
        return std::nullopt;
    };
    // Its own place is free to it: a move there changes nothing.
    const auto libre = [&](uint32_t P) {
        const uint32_t r = recreations.NumeroDePlace(P);
        return r == 0 || r == ANumeroRecreation;
    };
    std::optional<uint32_t> cible = parcourir(libre);
    if (!cible) {
        cible = parcourir([&](uint32_t P) {
            const uint32_t occupante = recreations.NumeroDePlace(P);
            if (occupante == 0 || occupante == ANumeroRecreation ||
                !recreations.EstSupprimable(occupante))
                return false;
            Supprimer(occupante);
            return true;
        });
    }
    if (!cible)
        throw EErreurAnormale(ChargerChaineRessourceTraduite(ServiceRecreation_RS_PasDePlace));
    ModifierPlace(ANumeroRecreation, *cible);
}

void TServiceRecreation::Supprimer(uint32_t ANumeroRecreation) {
    TXiRecreation &recreations = *BaseViVur()->XiRecreation;
    VerifierArticleSupprimable(&recreations, ANumeroRecreation);
    recreations.Supprimer({ANumeroRecreation});
}

TPtr<IResultat> TServiceRecreation::SupprimerTableau(std::span<const uint32_t> ATableauRecreation,
                                                     TypeOptionOperationTableau AOption) {
    return ParcourirTableau([this](uint32_t ANumero) { Supprimer(ANumero); }, ATableauRecreation,
                            AOption, CreerResultatSuppressionTableauPartielle(false),
                            BaseViVur()->XiRecreation);
}
