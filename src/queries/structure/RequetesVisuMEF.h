#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/base/RequetesXi.h"
#include "school/classes/MEF.h"
#include "school/classes/Niveau.h"
#include "school/eleves/MEFGEP.h"
#include "school/enseignements/RelationClasseMEF.h"

#include <QString>

#include <cstdint>
#include <span>

// The texts of the national formation codes (MEF) of classes.
class TRequetesVisuMEF : public TRequetesXi {
    TAV_CLASSE(TRequetesVisuMEF, TRequetesXi)
public:
    // The national MEF table is kept by the base but read by no text.
    TRequetesVisuMEF(TXiMEF &AMEFs, TXiNiveau &ANiveaux, TXiRelationClasseMEF &AClassesMEF,
                     TXiMEFGEP &)
        : FMEFs(AMEFs), FNiveaux(ANiveaux), FClassesMEF(AClassesMEF) {}

    QString StrFormation(uint32_t AMEF) const;
    // The formation, then "/" and the speciality when there is one.
    QString StrFormationEtSpecialite(uint32_t AMEF) const;
    QString StrLibelleLong(uint32_t AMEF) const;
    QString StrEffectif(uint32_t AMEF) const;
    uint32_t Effectif(uint32_t AMEF) const;
    uint32_t NumeroNiveau(uint32_t AMEF) const;
    bool EstSansClasse(uint32_t AMEF) const;
    // In the order of the MEF's relation rows.
    TCardinalDynArray NumerosClasses(uint32_t AMEF) const;
    // In the given order, missing MEFs skipped with their separator.
    QString StrFormations(std::span<const uint32_t> AMEFs) const;
    QString StrLibelles(std::span<const uint32_t> AMEFs, bool ALong) const;
    // In long-label order, empty labels kept; missing MEFs dropped.
    QString StrLibellesLongs(std::span<const uint32_t> AMEFs) const;
    // The levels at least one MEF belongs to.
    TypeEnsembleCardinal NiveauxAvecMEF() const;

private:
    TXiMEF &FMEFs;
    TXiNiveau &FNiveaux;
    TXiRelationClasseMEF &FClassesMEF;
};
