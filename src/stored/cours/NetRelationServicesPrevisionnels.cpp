#include "stored/cours/NetRelationServicesPrevisionnels.h"

#include "stored/socle/ChoixForme.h"

#include "school/cours/ServicePrevisionnel.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

TAV_RESSOURCE(NetRelationServicesPrevisionnels, RS_PereInvalide, "Service père invalide : %d")

const TReferenceVuz<TypeRelationServicesPrevisionnels, TypeNetRelationServicesPrevisionnels>
    TDescriptionNetRelationServicesPrevisionnels::References[2] = {
        {&TypeRelationServicesPrevisionnels::NumeroServicePere,
         &TypeNetRelationServicesPrevisionnels::IdentServicePere,
         &TableVuz<&TBaseViVur::XiServicePrevisionnel>, true},
        {&TypeRelationServicesPrevisionnels::NumeroServiceFils,
         &TypeNetRelationServicesPrevisionnels::IdentServiceFils,
         &TableVuz<&TBaseViVur::XiServicePrevisionnel>, true}};

TPtr<IErreur> TNetRelationServicesPrevisionnels::ApresLectureArticle(const void *, uint32_t ANumero,
                                                                     const void *AArticle) {
    const auto *relation = static_cast<const TypeRelationServicesPrevisionnels *>(AArticle);
    TBaseViVur *b = BaseViVur();
    if (!b || !b->XiServicePrevisionnel || !b->XiRelationServicesPrevisionnels) return {};
    TXiServicePrevisionnel &services = *b->XiServicePrevisionnel;
    const TypeServicePrevisionnel *fils = services.Get(relation->NumeroServiceFils);
    if (!fils) return {};
    // Its own father, or a second father: the son would be re-parented in silence.
    const uint32_t autre =
        b->XiRelationServicesPrevisionnels->RelationDuFils(relation->NumeroServiceFils);
    if (relation->NumeroServiceFils == relation->NumeroServicePere ||
        (autre != 0 && autre != ANumero)) {
        TPtr<IErreur> erreurs;
        AjouterErreurDeserialisation(
            this, erreurs,
            Format(ChargerChaineRessourceTraduite(NetRelationServicesPrevisionnels_RS_PereInvalide),
                   relation->NumeroServicePere));
        return erreurs;
    }
    TypeServicePrevisionnel r = *fils;
    r.NumeroServicePere = relation->NumeroServicePere;
    const TypeServicePrevisionnel *pere = services.Get(relation->NumeroServicePere);
    r.EstPere = r.NombreDeFils > 0 || (pere && pere->EstRegroupement);
    services.ModifierArticle(relation->NumeroServiceFils, &r);
    return {};
}

TNetXi *TInstanciateurRelationServicesPrevisionnels::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                                uint8_t AOption) {
    return ABase.CreerNetTable(
        ClasseNetXi<TNetRelationServicesPrevisionnels>(),
        TXiRelationServicesPrevisionnels::ClassType(),
        QStringLiteral("RELATIONSERVICESPREVISIONNELS"),
        VersionMinSelonProduit(ABase.Produit(),
                               {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_DORVANE, {20, 0, 0, 0}}}),
        ATaille, AOption, false);
}
