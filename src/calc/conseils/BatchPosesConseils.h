#pragma once

#include "calc/conseils/PlacementConseil.h"
#include "calc/resolution/BatchPoses.h"

// The council batch: a council is held by a course, so the numbers are those of the course
// table of the school base. Pose in the stream: the course's identifier, FracPose and
// Fractionne (Cardinals), Jour and Horaire (Integers), then the councils in the way as a
// count (Integer) and their identifiers (Cardinals). Writing needs the batch's base, reading
// the formatter's.
class TBatchPosesConseils : public TBatchPoses<TypePlacementConseil> {
    TAV_CLASSE_SERIALISABLE(TBatchPosesConseils, TObjetSerialisable)
public:
    explicit TBatchPosesConseils(bool AAutoLiberer = true) : TBatchPoses(AAutoLiberer) {}
    TBatchPosesConseils(TBaseXi *ABase, bool AAutoLiberer) : TBatchPoses(ABase, AAutoLiberer) {}

    // Off the grid: "%u en échec" for the failed placement, else "%u déposé"; otherwise
    // "%u posé j %d h %d".
    QString DescriptionPose(const TPose<TypePlacementConseil> &APose) const override;
    void EcrirePose(const TPose<TypePlacementConseil> &APose,
                    IFormatter *AFormateur) const override;
    void LirePose(TPose<TypePlacementConseil> &APose, IFormatter *AFormateur) override;
    // Nothing when ABase is the batch's base; otherwise every council, in the way or placed,
    // renumbered through its course's identifier.
    void ChangerDeBase(TBaseXi *ABase) override;

protected:
    int64_t TaillePoseMinimale(IFormatter *AFormateur) const override;
};

// The meta-information of the council batch, for the readers.
void DeclarerBatchPosesConseils();
