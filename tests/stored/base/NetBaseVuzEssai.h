#pragma once

// A school test base with its stored school base and its file, as the program opens and saves
// one, and a maker of converters that records what it is asked.

#include "stored/NetBaseEcoleEssai.h"

#include "stored/base/NetBaseVuz.h"
#include "stored/contrats/FournisseurConvertisseursVuz.h"

#include "data/fichier/FichierNetBase.h"
#include "data/net/InterfacesNetBase.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Records each converter asked for with its arguments; makes one for every name but those of
// Refuses.
class TFournisseurConvertisseursEssai : public TObjetInterfacable,
                                        public IFournisseurConvertisseursVuz {
    TAV_INTERFACES(TFournisseurConvertisseursEssai, TObjetInterfacable,
                   IFournisseurConvertisseursVuz)
public:
    TFournisseurConvertisseursEssai() : TObjetInterfacable(true) {}
    TPtr<IInterface> CreerConvertisseur(const QString &ANom,
                                        const TypeArgumentsConvertisseurVuz &AArguments) override;
    QStringList Noms;
    QList<TypeArgumentsConvertisseurVuz> Arguments;
    QStringList Refuses;
    // The post-read converters that ran, in order.
    QStringList Executes;
};

// An initialised one has the fixture's rows and the managers' rows; a bare one is the base a
// file is read into. The stored parts are made at AVersion (read at it when it is older). A
// bare one keeps the fixture's rows of the founding tables until a reading starts on its
// tables (the stored base's loading state), however the file is read.
struct TBaseVuzEssai : IObservateurEtatNetBase {
    TPtr<TBaseEcoleEssai> Base;
    TPtr<TNetBaseVuz> Net;
    TPtr<TFichierNetBase> Fichier;
    TFournisseurConvertisseursEssai *Fournisseur = nullptr;
    // AFabriqueNet makes the stored base (a TNetBaseVuz when not given).
    explicit TBaseVuzEssai(bool AInitialiser = true, bool AAvecFournisseur = true,
                           const TypeVersion &AVersion = TNetBase::VersionProgramme(),
                           const std::function<TPtr<TNetBaseVuz>()> &AFabriqueNet = {});
    ~TBaseVuzEssai();
    TBaseVuzEssai(const TBaseVuzEssai &) = delete;
    TBaseVuzEssai &operator=(const TBaseVuzEssai &) = delete;
    // Read through the stored base's own reading; the errors as text.
    QString Lire(const QString &ANomFichier);
    void EtatChange(TNetBase *ABase, uint32_t AEtat, bool AAjoute) override;
};

// The first difference between the stored tables and blocks of two bases; empty when equal.
QString DifferenceBases(const TBaseVuzEssai &A, const TBaseVuzEssai &B);
