/*
 * Sets up the stored table of behaviour-file sub-categories and the four predefined rows that go
 * with it. Instancier creates the table handler, then declares for it a manager built on the same
 * base. That manager carries the list of predefined origins and asks
 * LibelleSousCategorieObjetDossier for the label of an origin.
 */
#include "stored/viescolaire/NetSousCategorieObjetDossier.h"

#include "stored/socle/ChoixForme.h"

#include "data/net/NetBase.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

TAV_RESSOURCE(NetSousCategorieObjetDossier, RS_AtteintesAAutrui, "Atteintes à autrui")
TAV_RESSOURCE(NetSousCategorieObjetDossier, RS_AtteintesALaSecurite, "Atteintes à la sécurité")
TAV_RESSOURCE(NetSousCategorieObjetDossier, RS_AtteintesAuxBiens, "Atteintes aux biens")
TAV_RESSOURCE(NetSousCategorieObjetDossier, RS_AutresFaitsDeViolence, "Autres faits de violence")

QString LibelleSousCategorieObjetDossier(TypeOrigineCreationSousCategorieObjetDossier AOrigine) {
    // Indexed by the origin's value, so the order here must follow the enumeration: slot 1 gives
    // "Atteintes à autrui". Slot 0 is the user's origin, which has no label of its own and yields
    // an empty text.
    static constexpr const TChaineRessource *libelles[] = {
        nullptr, &NetSousCategorieObjetDossier_RS_AtteintesAAutrui,
        &NetSousCategorieObjetDossier_RS_AtteintesALaSecurite,
        &NetSousCategorieObjetDossier_RS_AtteintesAuxBiens,
        &NetSousCategorieObjetDossier_RS_AutresFaitsDeViolence};
    return TexteRessourceDe(libelles, AOrigine);
}

// An origin added to this list also needs its slot in the label table above, since the manager
// gets its labels from that function alone.
TGestionnaireArticlesInitiauxSousCategorieObjetDossier::
    TGestionnaireArticlesInitiauxSousCategorieObjetDossier(TBaseXi *ABase)
    : TGestionnaireLibellesPredefinis(ABase, QStringLiteral("SOUSCATEGORIEOBJETDOSSIER"),
                                      &TBaseViVur::XiSousCategorieObjetDossier,
                                      {OCSCOD_AtteintesAAutrui, OCSCOD_AtteintesALaSecurite,
                                       OCSCOD_AtteintesAuxBiens, OCSCOD_AutresFaitsDeViolence},
                                      &LibelleSousCategorieObjetDossier) {}

TNetXi *TInstanciateurSousCategorieObjetDossier::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                            uint8_t AOption) {
    TNetXi *net = ABase.CreerNetTable(ClasseNetXi<TNetSousCategorieObjetDossier>(),
                                      TXiSousCategorieObjetDossier::ClassType(),
                                      QStringLiteral("SOUSCATEGORIEOBJETDOSSIER"),
                                      TypeVersion{26, 0, 0, 0}, ATaille, AOption, false);
    // The manager is tied to the handler just made, so the table has to be created first.
    DeclarerGestionnaireArticlesInitiaux(
        ABase, net, TXiSousCategorieObjetDossier::ClassType(),
        Creer<TGestionnaireArticlesInitiauxSousCategorieObjetDossier>(ABase.BaseXi()));
    return net;
}
