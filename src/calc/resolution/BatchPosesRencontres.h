#pragma once

#include "calc/contrats/ServicePlacementParBatch.h"
#include "calc/resolution/BatchPoses.h"

#include "core/conteneurs/TableauxDynamiques.h"

#include <cstdint>

// The meeting batch, whose numbers are those of the meeting table of the school base. Pose
// in the stream: the meeting's identifier and Place (Cardinals), Echec (Boolean), then the
// meetings in the way as a count (Integer) and their identifiers (Cardinals); FracPose and
// Fractionne are not written. Writing needs the batch's base, reading the formatter's.
class TBatchPosesRencontres : public TBatchPoses<TypePlacementRencontre> {
    TAV_CLASSE_SERIALISABLE(TBatchPosesRencontres, TObjetSerialisable)
public:
    explicit TBatchPosesRencontres(bool AAutoLiberer = true) : TBatchPoses(AAutoLiberer) {}
    TBatchPosesRencontres(TBaseXi *ABase, bool AAutoLiberer) : TBatchPoses(ABase, AAutoLiberer) {}

    // "%u en échec", "%u déposé" (place 1440) or "%u posé p %u".
    QString DescriptionPose(const TPose<TypePlacementRencontre> &APose) const override;
    void EcrirePose(const TPose<TypePlacementRencontre> &APose,
                    IFormatter *AFormateur) const override;
    void LirePose(TPose<TypePlacementRencontre> &APose, IFormatter *AFormateur) override;
    // Nothing when ABase is the batch's base; otherwise every meeting, in the way or placed,
    // renumbered through its identifier.
    void ChangerDeBase(TBaseXi *ABase) override;

protected:
    int64_t TaillePoseMinimale(IFormatter *AFormateur) const override;
};
