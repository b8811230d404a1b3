#pragma once

#include "stored/contrats/ConvertisseurProjetIndividuelAvant27.h"

#include "data/net/DictionnaireConvertisseurs.h"
#include "data/net/NetXi.h"
#include "data/net/NetXiTrans.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <QString>

#include <cstdint>

// The rows the relation tables of bases below 27 no longer hold go to the individual-project
// converter, and are dropped from the table (the reader drops an abandoned article without a
// word). Without the converter they are lost to this base: one error per table says so, and
// the base, missing a converter due for its version, is never written over its file.
class THandoffProjetIndividuelAvant27 {
public:
    // The converter of the table's base; nil when none was made. Counts the row handed.
    TPtr<IConvertisseurProjetIndividuelAvant27> Convertisseur(const TNetXi &ANet) {
        TPtr<IConvertisseurProjetIndividuelAvant27> c;
        if (ANet.Convertisseurs())
            Supports<IConvertisseurProjetIndividuelAvant27>(
                ANet.Convertisseurs()->Get(
                    QString::fromUtf16(KNomConvertisseurProjetIndividuelAvant27)),
                c);
        if (!c) ++FSansConvertisseur;
        return c;
    }
    // The error of the rows dropped without the converter, once; none when there were none.
    TPtr<IErreur> PrendreErreur(const TNetXi &ANet) {
        TAV_RESSOURCE(ProjetIndividuelAvant27, RS_SansConvertisseur,
                      "%s : %d articles non repris, convertisseur %s absent")
        TPtr<IErreur> erreurs;
        if (FSansConvertisseur)
            AjouterErreurDeserialisation(
                &ANet, erreurs,
                Format(ChargerChaineRessourceTraduite(ProjetIndividuelAvant27_RS_SansConvertisseur),
                       ANet.Tag(), FSansConvertisseur,
                       QString::fromUtf16(KNomConvertisseurProjetIndividuelAvant27)));
        FSansConvertisseur = 0;
        return erreurs;
    }

private:
    uint32_t FSansConvertisseur = 0;
};
