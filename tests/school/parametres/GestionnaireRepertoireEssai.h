#pragma once

// A base's folder manager that knows one kind of folder, attached to a block's extensions.

#include "data/parametres/GestionnaireRepertoire.h"
#include "data/parametres/ParametresBase.h"

#include <QString>

class TGestionnaireRepertoireEssai : public TObjetInterfacable, public IGestionnaireRepertoire {
    TAV_INTERFACES(TGestionnaireRepertoireEssai, TObjetInterfacable, IGestionnaireRepertoire)
public:
    TGestionnaireRepertoireEssai(const QString &AGenre, const QString &ADossier)
        : TObjetInterfacable(true), FGenre(AGenre), FDossier(ADossier) {}
    QString GetRepertoire(const QString &AGenre) override {
        return AGenre == FGenre ? FDossier : QString();
    }
    QString FGenre, FDossier;
};

// The block's base gives ADossier for the folders of AGenre.
struct TAvecGestionnaireRepertoire {
    TDictionnaireExtensions Extensions;
    TAvecGestionnaireRepertoire(TParametresBase &ABloc, const QString &AGenre,
                                const QString &ADossier) {
        Extensions.AjouterExtension(
            IGestionnaireRepertoire::IID,
            TPtr<IInterface>(
                Creer<TGestionnaireRepertoireEssai>(AGenre, ADossier)->CommeInterface()));
        ABloc.SetDictionnaireExtensions(&Extensions);
    }
};
