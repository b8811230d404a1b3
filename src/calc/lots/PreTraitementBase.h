#pragma once

#include "calc/lots/OptionsTraitementBase.h"
#include "calc/lots/TraitementBase.h"

// Unplaces the courses the options name, then chooses the extracted courses: all of them,
// the complex ones, or those with few possible places.
class TPreTraitementBase : public TTraitementBase {
public:
    TPreTraitementBase(TLogger *AMessageLog, TLogger *AErrorLog);
    ~TPreTraitementBase() override;

    QString ClassName() const override { return QStringLiteral("TPreTraitementBase"); }
    // Then the output folder and the save flag from the options.
    void Prepare() override;
    // "PreTraitement.csv", with a byte-order mark.
    void Finalize() override;
    bool IsActif() const override { return FOptions.Actif; }
    TypeTraitementBase GetTypeTraitementBase() const override { return tbPreTraitement; }

    TOptionPreTraitement FOptions;

protected:
    void PreparerBase() override {}
    bool Executer(const QString &ANomFichier) override;

private:
    void DeposerCours();
    void Extraire();
};
