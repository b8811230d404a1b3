#pragma once

#include "data/net/DictionnaireConvertisseurs.h"
#include "data/net/NetXi.h"
#include "data/net/NetXiTrans.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <QString>

#include <cstdint>

// What an older layout hands to the converter of its base (of interface I, registered under
// ANom) instead of keeping it. Without the converter it is lost to this base: one error per
// table says so, and the base, missing a converter due for its version, is never written over
// its file.
template <class I> class THandoffConvertisseurVuz {
public:
    explicit THandoffConvertisseurVuz(const char16_t *ANom) : FNom(ANom) {}
    // The converter of the table's base; nil when none was made. Counts the row handed.
    TPtr<I> Convertisseur(const TNetXi &ANet) {
        TPtr<I> c;
        if (ANet.Convertisseurs())
            Supports<I>(ANet.Convertisseurs()->Get(QString::fromUtf16(FNom)), c);
        if (!c) ++FSansConvertisseur;
        return c;
    }
    // The error of the rows lost without the converter, once; none when there were none.
    TPtr<IErreur> PrendreErreur(const TNetXi &ANet) {
        TAV_RESSOURCE(HandoffConvertisseur, RS_SansConvertisseur,
                      "%s : %d articles non repris, convertisseur %s absent")
        TPtr<IErreur> erreurs;
        if (FSansConvertisseur)
            AjouterErreurDeserialisation(
                &ANet, erreurs,
                Format(ChargerChaineRessourceTraduite(HandoffConvertisseur_RS_SansConvertisseur),
                       ANet.Tag(), FSansConvertisseur, QString::fromUtf16(FNom)));
        FSansConvertisseur = 0;
        return erreurs;
    }

private:
    const char16_t *FNom;
    uint32_t FSansConvertisseur = 0;
};
