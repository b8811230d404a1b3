#pragma once

#include "calc/lots/OptionsTraitementBase.h"
#include "calc/lots/TraitementBase.h"

#include "calc/resolution/ExceptionsResoluteur.h"

#include "core/conteneurs/TableauxDynamiques.h"

class IControleResoluteur;

// Runs the failure solver on the extracted courses in failure of the calculation weeks, and
// keeps the curve of the failures left over time, one point per course search.
class TResoluteurBase : public TTraitementBase {
public:
    TResoluteurBase(TLogger *AMessageLog, TLogger *AErrorLog);
    ~TResoluteurBase() override;

    QString ClassName() const override { return QStringLiteral("TResoluteurBase"); }
    void Prepare() override;
    // "Resoluteur.csv".
    void Finalize() override;
    bool IsActif() const override { return FOptions.Actif; }
    TypeTraitementBase GetTypeTraitementBase() const override { return tbResoluteur; }

    void AdapterOptionsCours(int32_t AProfondeur, int32_t ANbDeposes,
                             TypeOptionsResolCours &AResolution) const;
    // The end of one course search: one point of the curve.
    void NotifierFinRecherche(uint32_t ANumeroCours, TypeRaisonInterruption ARaison,
                              TypeProfondeur AProfondeurCible, const QString &ATrace,
                              const TCardinalDynArray &ADeplaces);

    const QStringList &GrapheCSV() const { return FGrapheCSV; }
    int32_t NbNonResolus() const { return FNbNonResolus; }

    TOptionResoluteur FOptions;
    // The frame's control of the search (not owned; nil for none): it accepts the solutions
    // and may stop the search. The curve is kept whether there is one or not.
    IControleResoluteur *FControleResoluteur = nullptr;

protected:
    void PreparerBase() override {}
    bool Executer(const QString &ANomFichier) override;

private:
    uint32_t FDebutTraitement = 0;
    int32_t FNbNonResolus = 0;
    QStringList FGrapheCSV;
};
