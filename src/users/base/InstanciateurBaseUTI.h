#pragma once

#include "data/fichier/InstanciateurBase.h"

// What the base-opening machinery asks of the users base: its formatters and its file. The
// program's own instantiator makes the bases and publishes them.
class TInstanciateurBaseUTI : public TCustomInstanciateurBase {
    TAV_CLASSE(TInstanciateurBaseUTI, TCustomInstanciateurBase)
public:
    // AServeur: the server program (the file opened exclusively, more default groups).
    TInstanciateurBaseUTI(const TPtr<IInterface> &AInterface1, const TPtr<IInterface> &AInterface2,
                          bool AServeur)
        : TCustomInstanciateurBase(AInterface1, AInterface2, {}), FServeur(AServeur) {}

    bool Serveur() const { return FServeur; }
    TPtr<IListeNetFormatterClass> CreerListeFormatters() override;
    // A ".profils" file written with the binary formatter; nil for a base of another kind.
    TPtr<IFichierNetBase> CreerFichierNetBase(TNetBase *ABase) override;

private:
    const bool FServeur;
};
