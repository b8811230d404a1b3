#include "core/socle/ChaineRessource.h"

QString ChargerChaineRessourceTraduite(const TChaineRessource &AChaine) {
    return QString::fromUtf16(AChaine.Texte);
}
