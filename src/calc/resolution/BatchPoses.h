#pragma once

#include "calc/contrats/ExceptionsServices.h"
#include "core/serialisation/ObjetSerialisable.h"

#include <QList>
#include <QStringList>

#include <cstdint>

class TBaseXi;

// One pose of a batch: an item placed, or taken out (a placement made by the placer's
// PlacementDeDepose). CoursPose names an item that existed before the batch, FracPose one
// split off by an earlier pose of the same batch (its number in the base of the batch);
// Fractionne is the part this pose split off.
template <class T> struct TPose {
    uint32_t CoursPose = 0;
    uint32_t FracPose = 0;
    T Placement{};
    uint32_t Fractionne = 0;

    static TPose PourCours(uint32_t ACours, const T &APlacement, uint32_t AFracResultant) {
        return TPose{ACours, 0, APlacement, AFracResultant};
    }
    static TPose PourFrac(uint32_t AFrac, const T &APlacement, uint32_t AFracResultant) {
        return TPose{0, AFrac, APlacement, AFracResultant};
    }
};

// The batch can no longer be replayed. Registered so that it crosses the service boundary;
// nothing in this program raises it.
TAV_EXCEPTION_SERIALISABLE(EBatchNonRejouable, EEtapeRefusee)

// What a solution did, pose by pose, so that it can be replayed on another copy of the base.
// The owners of a batch replay it; this fixes its content and its serialised form.
template <class T> class TBatchPoses : public TObjetSerialisable {
public:
    using TEnumeratorPoses = typename QList<TPose<T>>::const_iterator;

    explicit TBatchPoses(bool AAutoLiberer = true) : TObjetSerialisable(AAutoLiberer) {}
    TBatchPoses(TBaseXi *ABase, bool AAutoLiberer)
        : TObjetSerialisable(AAutoLiberer), FBase(ABase) {}

    // The first append reserves room for 40 poses; a full array doubles.
    void Ajouter(const TPose<T> &APose) {
        if (FPoses.capacity() == 0)
            FPoses.reserve(40);
        else if (FPoses.size() == FPoses.capacity())
            FPoses.reserve(FPoses.capacity() * 2);
        FPoses.append(APose);
    }
    void Vider() { FPoses.clear(); }
    int32_t Nombre() const { return int32_t(FPoses.size()); }
    int64_t Capacite() const { return FPoses.capacity(); }
    const TPose<T> &Pose(int32_t AIndice) const { return FPoses.at(AIndice); }
    QStringList Descriptions() const {
        QStringList r;
        for (const TPose<T> &p : FPoses) r.append(DescriptionPose(p));
        return r;
    }
    TEnumeratorPoses begin() const { return FPoses.cbegin(); }
    TEnumeratorPoses end() const { return FPoses.cend(); }
    TBaseXi *Base() const { return FBase; }

    virtual QString DescriptionPose(const TPose<T> &APose) const = 0;
    virtual void EcrirePose(const TPose<T> &APose, IFormatter *AFormateur) const = 0;
    virtual void LirePose(TPose<T> &APose, IFormatter *AFormateur) = 0;
    virtual void ChangerDeBase(TBaseXi *ABase) = 0;

protected:
    QList<TPose<T>> FPoses;
    TBaseXi *FBase = nullptr;
};
