/*
 * Links classes to a meeting session and, on request, has the meeting service update the meetings
 * of a class just linked. Creer and Supprimer handle the link alone, while
 * CreerEtActualiserRencontres chains the link and the update. The table forms apply the single
 * operations to each entry and return one result for the whole.
 */
#include "services/rencontres/ServiceRelationClasseSessionRencontre.h"

#include "services/rencontres/DescriptionRencontres.h"
#include "services/socle/ResultatBase.h"

#include "calc/contrats/ServiceRencontre.h"

#include "school/agenda/RelationClasseSessionRencontre.h"
#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"

#include "data/base/ServicesBase.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

// The names are those of the interface's parameters, with .Elements for the entries of an array,
// and must follow any renaming there. AClasses.Elements and ANumeroClasse both lead to the class
// table.
void TServiceRelationClasseSessionRencontre::DefinirProxies() {
    TBaseViVur &b = *BaseViVur();
    const auto info = InfoServiceInvocableAuto<IServiceRelationClasseSessionRencontre>();
    LierNumerosParNom(
        *info,
        {{"AClasses.Elements", b.XiClasse},
         {"ANumeroClasse", b.XiClasse},
         {"ANumeroSession", b.XiSessionRencontre},
         {"ANumeroCree", b.XiRelationClasseSessionRencontre},
         {"ANumeroRelationClasseSessionRencontre", b.XiRelationClasseSessionRencontre},
         {"ATableauRelationsClasseSessionRencontre.Elements", b.XiRelationClasseSessionRencontre}});
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

TPtr<IResultat> TServiceRelationClasseSessionRencontre::CreerTableauEtActualiserRencontres(
    std::span<const uint32_t> AClasses, uint32_t ANumeroSession,
    TypeOptionOperationTableau AOption) {
    BaseViVur()->XiSessionRencontre->VerifierExistence(ANumeroSession);
    return ParcourirTableau(
        [&](uint32_t AClasse) {
            // The link's number is needed only by the single form's output parameter and is
            // dropped here; the entries worked on are classes, hence the class table given below.
            uint32_t cree = 0;
            CreerEtActualiserRencontres(AClasse, ANumeroSession, cree);
        },
        AClasses, AOption, CreerResultatCreationTableauPartielle(false), BaseViVur()->XiClasse);
}

// Makes the link without calling the meeting service, so a caller who also wants the meetings
// updated uses CreerEtActualiserRencontres.
void TServiceRelationClasseSessionRencontre::Creer(uint32_t ANumeroClasse, uint32_t ANumeroSession,
                                                   uint32_t &ANumeroCree) {
    TXiRelationClasseSessionRencontre &liens = *BaseViVur()->XiRelationClasseSessionRencontre;
    TypeRelationClasseSessionRencontre r{};
    r.NumeroClasse = ANumeroClasse;
    r.NumeroSession = ANumeroSession;
    ANumeroCree = liens.Creer(r);
}

void TServiceRelationClasseSessionRencontre::CreerEtActualiserRencontres(uint32_t ANumeroClasse,
                                                                         uint32_t ANumeroSession,
                                                                         uint32_t &ANumeroCree) {
    // The link comes first, so the class already belongs to the session when the meeting service
    // runs. ANumeroCree is therefore set even if that service then raises.
    Creer(ANumeroClasse, ANumeroSession, ANumeroCree);
    DonnerService<IServiceRencontreDirect>(*BaseViVur())
        ->ActualiserDeClassePourSession(ANumeroClasse, ANumeroSession);
}

void TServiceRelationClasseSessionRencontre::Supprimer(
    uint32_t ANumeroRelationClasseSessionRencontre) {
    TXiRelationClasseSessionRencontre &liens = *BaseViVur()->XiRelationClasseSessionRencontre;
    // Checked first so that an unknown number raises instead of reaching the deletion.
    liens.VerifierExistence(ANumeroRelationClasseSessionRencontre);
    liens.Supprimer(TCardinalDynArray{ANumeroRelationClasseSessionRencontre});
}

TPtr<IResultat> TServiceRelationClasseSessionRencontre::SupprimerTableau(
    std::span<const uint32_t> ATableauRelationsClasseSessionRencontre,
    TypeOptionOperationTableau AOption) {
    return AppliquerSurTableau(
        [this](std::span<const uint32_t> ATableau) {
            // Going through Supprimer gives each link the same existence check as a single
            // deletion.
            for (const uint32_t n : ATableau) Supprimer(n);
        },
        ATableauRelationsClasseSessionRencontre, AOption,
        BaseViVur()->XiRelationClasseSessionRencontre);
}
