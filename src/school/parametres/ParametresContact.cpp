/*
 * Supplies the contact settings of a new base and the printed names of distribution countries. The
 * initial values arrive in one record per country, which is kept whole, then its default prefix
 * and mask are copied into the block's fields. The mask is also handed to TypeTelephone, so it
 * acts beyond this object. The reference country does not come from that record: it is looked up
 * through an application-information extension and turned into text by the same naming function
 * that callers may use on its own.
 */
#include "school/parametres/ParametresContact.h"

#include "core/objets/DictionnaireExtensions.h"
#include "core/socle/ChaineRessource.h"
#include "core/systeme/InformationApplication.h"
#include "school/types/Telephone.h"

TAV_RESSOURCE(ParametresContact, RS_France, "FRANCE")
TAV_RESSOURCE(ParametresContact, RS_Italie, "ITALIE")
TAV_RESSOURCE(ParametresContact, RS_Belgique, "BELGIQUE")
TAV_RESSOURCE(ParametresContact, RS_Suisse, "SUISSE")
TAV_RESSOURCE(ParametresContact, RS_PaysBas, "PAYS-BAS")
TAV_RESSOURCE(ParametresContact, RS_Allemagne, "ALLEMAGNE")
TAV_RESSOURCE(ParametresContact, RS_RoyaumeUni, "ROYAUME-UNI")
TAV_RESSOURCE(ParametresContact, RS_Maroc, "MAROC")
TAV_RESSOURCE(ParametresContact, RS_Canada, "CANADA")
TAV_RESSOURCE(ParametresContact, RS_USA, "USA")

TAV_BLOC_DEFINITIONS(Contact)

QString TParametresContact::NomPaysReferent(TypePaysDistribution APays) {
    switch (APays) {
    case FRANCE: return ChargerChaineRessourceTraduite(ParametresContact_RS_France);
    case ITALIE: return ChargerChaineRessourceTraduite(ParametresContact_RS_Italie);
    case BELGIQUE: return ChargerChaineRessourceTraduite(ParametresContact_RS_Belgique);
    case SUISSE: return ChargerChaineRessourceTraduite(ParametresContact_RS_Suisse);
    case PAYSBAS: return ChargerChaineRessourceTraduite(ParametresContact_RS_PaysBas);
    case ALLEMAGNE: return ChargerChaineRessourceTraduite(ParametresContact_RS_Allemagne);
    case ANGLETERRE: return ChargerChaineRessourceTraduite(ParametresContact_RS_RoyaumeUni);
    case MAROC: return ChargerChaineRessourceTraduite(ParametresContact_RS_Maroc);
    case CANADA: return ChargerChaineRessourceTraduite(ParametresContact_RS_Canada);
    case USA: return ChargerChaineRessourceTraduite(ParametresContact_RS_USA);
    }
    // A value with no case above gives an empty name rather than an error.
    return QString();
}

void TParametresContact::InitialiserNouvelleBase(const TypeParametresSelonPays &AParametres) {
    FParametresSelonPays = AParametres;
    FIndicatifTelephonique = AParametres.IndicatifTelephoniqueDef;
    FMasqueTelephonique = AParametres.MasqueTelephoniqueDef;
    TypeTelephone::SetMasqueNumero(FMasqueTelephonique);
    FPaysReferent.clear();
    TPtr<IInformationApplication> information;
    // The base's dictionary is asked first. The process-wide lookup runs only when there is no
    // dictionary or it lacks the extension; if both fail, the name cleared above stays empty.
    if (!(DictionnaireExtensions() &&
          TAccesseurDictionnaireExtensions::TryGet(*DictionnaireExtensions(), information)))
        TryGetExtension(information);
    if (information) FPaysReferent = NomPaysReferent(information->PaysDistribution());
}
