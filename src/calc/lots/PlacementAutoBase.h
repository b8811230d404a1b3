#pragma once

#include "calc/lots/OptionsTraitementBase.h"
#include "calc/lots/TraitementBase.h"

struct IProgressionCalculCours;

// Applies the placement preferences of the options to the base, then runs the automatic
// placement of its extracted courses, with the integrated failure solver when it is active.
class TPlacementAutoBase : public TTraitementBase {
public:
    TPlacementAutoBase(TLogger *AMessageLog, TLogger *AErrorLog);
    ~TPlacementAutoBase() override;

    QString ClassName() const override { return QStringLiteral("TPlacementAutoBase"); }
    void Prepare() override;
    // "PlacementAuto.csv".
    void Finalize() override;
    bool IsActif() const override { return FOptions.Actif; }
    TypeTraitementBase GetTypeTraitementBase() const override { return tbPlacementAuto; }

    void AdapterOptionsCours(int32_t AProfondeur, int32_t ANbDeposes,
                             TypeOptionsResolCours &AResolution) const;

    TOptionPlacementAuto FOptions;
    // The frame's progress callbacks; nil for none.
    IProgressionCalculCours *FInterfaceProgressionCalculCours = nullptr;

protected:
    void PreparerBase() override;
    bool Executer(const QString &ANomFichier) override;
};
