#include "school/etablissement/Entete.h"

#include "core/socle/ChaineRessource.h"

TAV_RESSOURCE(TableVuz_Entete, RS_EnteteParDefaut, "Principal")

QString TXiEntete::LibelleEnteteParDefaut() {
    return ChargerChaineRessourceTraduite(TableVuz_Entete_RS_EnteteParDefaut);
}
