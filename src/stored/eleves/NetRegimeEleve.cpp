/*
 * Creates the REGIMEELEVE table and registers the manager that gives it three starting statuses.
 * That manager acts after the initial-rows step, from the count of rows held before it, and leaves
 * alone a table that already had some. Each status is looked up by its translated label before it
 * is created.
 */
#include "stored/eleves/NetRegimeEleve.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetTableVuz_RegimeEleve, RS_DemiPensionnaire,
              "DEMI-PENSIONNAIRE DANS L'ETABLISSEMENT")
TAV_RESSOURCE(NetTableVuz_RegimeEleve, RS_Externe, "EXTERNE LIBRE")
TAV_RESSOURCE(NetTableVuz_RegimeEleve, RS_Interne, "INTERNE DANS L'ETABLISSEMENT")

void TGestionnaireArticlesInitiauxRegimeEleve::ApresCreationArticlesInitiaux(
    uint32_t ANombreArticlesAvant) {
    TBaseViVur *b = BaseViVur();
    // A count other than 0 means the base already has its own statuses, so a default that was
    // deleted is not brought back.
    if (ANombreArticlesAvant != 0 || !b || !b->XiRegimeEleve) return;
    TXiRegimeEleve &regimes = *b->XiRegimeEleve;
    // Label, meals and boarding flag of each status: the boarder has midday and evening meals with
    // true, the day pupil an empty meal set with false.
    const struct {
        const TChaineRessource *Libelle;
        TypeRepasEleve Repas;
        bool Internat;
    } initiaux[] = {{&NetTableVuz_RegimeEleve_RS_DemiPensionnaire, {RepasMidi}, false},
                    {&NetTableVuz_RegimeEleve_RS_Externe, {}, false},
                    {&NetTableVuz_RegimeEleve_RS_Interne, {RepasMidi, RepasSoir}, true}};
    for (const auto &i : initiaux) {
        const QString libelle = ChargerChaineRessourceTraduite(*i.Libelle);
        // The same translated text serves for this search and for the new row, so the two agree in
        // the current language.
        if (regimes.NumeroParLibelleLong(libelle)) continue;
        Essayer([&] {
            // The row operation of the status service's creation (IServiceRegimeEleve.Creer).
            TypeRegimeEleve r = regimes.Defaut();
            r.LibelleLong = libelle;
            r.GenreRegime = i.Repas;
            r.Internat = i.Internat;
            return regimes.Creer(r);
        });
    }
}

TNetXi *TInstanciateurRegimeEleve::Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(
        ClasseNetXi<TNetRegimeEleve>(), TXiRegimeEleve::ClassType(), QStringLiteral("REGIMEELEVE"),
        VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}}}), ATaille, AOption,
        false);
    DeclarerGestionnaireArticlesInitiaux(ABase, net, TXiRegimeEleve::ClassType(),
                                         Creer<TGestionnaireArticlesInitiauxRegimeEleve>(
                                             ABase.BaseXi(), QStringLiteral("REGIMEELEVE")));
    return net;
}
