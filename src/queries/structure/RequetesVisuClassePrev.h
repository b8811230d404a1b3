#pragma once

#include "queries/structure/RequetesVisuMEF.h"
#include "school/classes/Niveau.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/previsionnel/RelationClassePrevMEF.h"
#include "school/requetes/RequetesViVUR.h"

#include <QString>

#include <cstdint>
#include <span>

// The texts of next year's forecast classes.
class TRequetesVisuClassePrev : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuClassePrev, TRequetesViVUR)
public:
    TRequetesVisuClassePrev(TXiClassePrev &AClasses, TXiNiveau &ANiveaux,
                            TXiRelationClassePrevMEF &AMEFs, TRequetesVisuMEF &AVisuMEF)
        : FClasses(AClasses), FNiveaux(ANiveaux), FMEFs(AMEFs), FVisuMEF(AVisuMEF) {}

    QString StrNiveau(uint32_t AClasse) const;
    // The planned headcounts of the class's MEFs added up; "0" without MEF.
    QString StrEffectif(uint32_t AClasse) const;
    QString StrFormations(uint32_t AClasse) const;
    // In name order, missing classes dropped, empty names kept.
    QString StrNomsParRangNom(std::span<const uint32_t> AClasses, const QString &ASeparateur) const;

private:
    TXiClassePrev &FClasses;
    TXiNiveau &FNiveaux;
    TXiRelationClassePrevMEF &FMEFs;
    TRequetesVisuMEF &FVisuMEF;
};
