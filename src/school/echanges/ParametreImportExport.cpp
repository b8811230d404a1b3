#include "school/echanges/ParametreImportExport.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(Type_ParametreImportExport, RS_FormatTexte, "Texte")
TAV_RESSOURCE(Type_ParametreImportExport, RS_FormatSQL, "SQL")
TAV_RESSOURCE(Type_ParametreImportExport, RS_FormatLDAP, "LDAP")

QString LibelleParametreImportExport(TypeParametreImportExport AValeur) {
    switch (AValeur) {
    case tpieTexte:
        return ChargerChaineRessourceTraduite(Type_ParametreImportExport_RS_FormatTexte);
    case tpieSQL: return ChargerChaineRessourceTraduite(Type_ParametreImportExport_RS_FormatSQL);
    case tpieLDAP: return ChargerChaineRessourceTraduite(Type_ParametreImportExport_RS_FormatLDAP);
    }
    return QString();
}
