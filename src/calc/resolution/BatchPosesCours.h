#pragma once

#include "calc/resolution/BatchPoses.h"
#include "calc/resolution/PlacementVuz.h"

// The course batch. Stream: the Boolean false of the serialisable objects, the number of
// poses as an Integer, then each pose: CoursPose, FracPose, Fractionne (Cardinals), the
// placement's Place (Cardinal), Domaine (Int64), Periode (Byte), then the removed courses and
// the indirect ones, each as a count (Integer) and the numbers (Cardinals). A stream that
// ends after the count is a batch of the former form, which kept no pose: it reads empty.
class TBatchPosesCours : public TBatchPoses<TypePlacementVuz> {
    TAV_CLASSE_SERIALISABLE(TBatchPosesCours, TObjetSerialisable)
public:
    explicit TBatchPosesCours(bool AAutoLiberer = true) : TBatchPoses(AAutoLiberer) {}
    TBatchPosesCours(TBaseXi *ABase, bool AAutoLiberer) : TBatchPoses(ABase, AAutoLiberer) {}

    // Empty: a course pose has no text of its own.
    QString DescriptionPose(const TPose<TypePlacementVuz> &APose) const override;
    void EcrirePose(const TPose<TypePlacementVuz> &APose, IFormatter *AFormateur) const override;
    void LirePose(TPose<TypePlacementVuz> &APose, IFormatter *AFormateur) override;
    // Course numbers are those of one base; no renumbering is provided (EErreurAnormale).
    void ChangerDeBase(TBaseXi *ABase) override;

protected:
    int64_t TaillePoseMinimale(IFormatter *AFormateur) const override;
};

// The meta-information of the batches and the exception, for the readers.
void DeclarerBatchPoses();
