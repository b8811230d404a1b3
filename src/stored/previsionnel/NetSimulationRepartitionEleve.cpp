/*
 * Creates the table of simulations in the form that suits the base's version, converts rows of the
 * form used before 27, and gives an empty table a first simulation. The handler is declared once
 * the net exists.
 */
#include "stored/previsionnel/NetSimulationRepartitionEleve.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(NetTableVuz_SimulationRepartitionEleve, RS_LibelleSimulation1, "Simulation 1")

void TNetSimulationRepartitionEleveAvant27_0_0::ConvertirDepuisNet(
    TPtr<IErreur> &, const TypeNetSimulationRepartitionEleveAvant27_0_0 &ANet,
    TypeSimulationRepartitionEleve &AArticle, uint8_t) {
    AArticle.Ident = ANet.Ident;
    AArticle.Libelle = ANet.Libelle;
    // The stored array sets the bound, so nothing is read past what the older form holds.
    for (size_t c = 0; c < ANet.Parametres.size(); ++c) AArticle.Parametres[c] = ANet.Parametres[c];
    // Set after the loop, so this value stands whatever the copy left in that entry.
    AArticle.Parametres[crEtablissementOrigine] = {false, grHomogene, 1};
    AArticle.GenreAnneeProvenance = ANet.GenreAnneeProvenance;
}

void TGestionnaireArticlesInitiauxSimulationRepartitionEleve::ApresCreationArticlesInitiaux(
    uint32_t ANombreArticlesAvant) {
    TBaseViVur *b = BaseViVur();
    // The count taken beforehand decides: 0 adds the simulation, 3 leaves the table alone.
    if (ANombreArticlesAvant != 0 || !b || !b->XiSimulationRepartitionEleve) return;
    // The row operation of the simulation service's creation.
    TypeSimulationRepartitionEleve s{};
    s.Libelle = ChargerChaineRessourceTraduite(
        NetTableVuz_SimulationRepartitionEleve_RS_LibelleSimulation1);
    s.Parametres = ParametresRepartitionParDefaut();
    s.GenreAnneeProvenance = IA_EnCours;
    Essayer([&] { return b->XiSimulationRepartitionEleve->Creer(s); });
}

TNetXi *TInstanciateurSimulationRepartitionEleve::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                             uint8_t AOption) {
    const QString tag = QStringLiteral("SIMULATIONREPARTITIONELEVE");
    // Bases at 25 and 26 get the Avant27_0_0 form, and those from 27 the current one.
    TNetXi *net = ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{27}, ClasseNetXi<TNetSimulationRepartitionEleveAvant27_0_0>()}},
                     ClasseNetXi<TNetSimulationRepartitionEleve>()),
        TXiSimulationRepartitionEleve::ClassType(), tag, TypeVersion{25, 0, 0, 0}, ATaille, AOption,
        false);
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiSimulationRepartitionEleve::ClassType(),
        Creer<TGestionnaireArticlesInitiauxSimulationRepartitionEleve>(ABase.BaseXi(), tag));
    return net;
}
