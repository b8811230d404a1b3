/*
 * Creates the table of internship kinds and keeps its predefined rows present. Instancier builds
 * the table object and attaches a manager to it; the manager's CreerArticlesInitiaux pairs each
 * predefined origin with a label resource, finds or makes the row, then locks it. The origin
 * identifies a predefined row, and its label is just the text given at creation.
 */
#include "stored/stages/NetTypeDeStage.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

#include "school/base/BaseViVur.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetTableVuz_TypeDeStage, RS_DomaineProfessionnel, "Domaine professionnel")
TAV_RESSOURCE(NetTableVuz_TypeDeStage, RS_Ouvrier, "Ouvrier")
TAV_RESSOURCE(NetTableVuz_TypeDeStage, RS_EnEntreprise, "En entreprise")

void TGestionnaireArticlesInitiauxTypeDeStage::CreerArticlesInitiaux(bool AVerificationSeule) {
    TBaseViVur *b = BaseViVur();
    // Without a base of the expected kind, or without this table in it, there is nothing to
    // complete.
    if (!b || !b->XiTypeDeStage) return;
    TXiTypeDeStage &types = *b->XiTypeDeStage;
    const std::pair<TypeOrigineCreationTypeDeStage, const TChaineRessource *> predefinis[] = {
        {OCTDS_Pre_DomaineProfessionnel, &NetTableVuz_TypeDeStage_RS_DomaineProfessionnel},
        {OCTDS_Pre_Ouvrier, &NetTableVuz_TypeDeStage_RS_Ouvrier},
        {OCTDS_Pre_EnEntreprise, &NetTableVuz_TypeDeStage_RS_EnEntreprise}};
    for (const auto &predefini : predefinis) {
        const TypeOrigineCreationTypeDeStage origine = predefini.first;
        const TChaineRessource *libelle = predefini.second;
        // The two empty arguments stand where a search by label and its follow-up could go, so a
        // row that merely bears the same label is not taken for the predefined one.
        const uint32_t n = ArticleFixe(
            AVerificationSeule, [&] { return types.NumeroDeOrigine(origine); }, {}, {},
            [&] {
                // The row operation of the kind service's creation.
                TypeTypeDeStage t{};
                t.OrigineCreation = origine;
                // Loaded when the row is made, so a row found by its origin keeps the label it
                // already has.
                t.Libelle = ChargerChaineRessourceTraduite(*libelle);
                return types.Creer(t);
            });
        // Zero means that no row was found or made, which leaves nothing to lock.
        if (n) types.VerrouillerTypeDeStage(n);
    }
}

TNetXi *TInstanciateurTypeDeStage::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    const QString tag = QStringLiteral("TYPEDESTAGE");
    TNetXi *net =
        ABase.CreerNetTable(ClasseNetXi<TNetTypeDeStage>(), TXiTypeDeStage::ClassType(), tag,
                            VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                     {PKV_TAV, {20, 0, 0, 0}},
                                                                     {PKV_DORVANE, {10, 0, 0, 0}}}),
                            ATaille, AOption, false);
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiTypeDeStage::ClassType(),
        Creer<TGestionnaireArticlesInitiauxTypeDeStage>(ABase.BaseXi(), tag));
    return net;
}
