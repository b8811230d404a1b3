#pragma once

#include "calc/contrats/ExceptionsServices.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/serialisation/Formateur.h"
#include "core/serialisation/LectureBornee.h"
#include "core/serialisation/ObjetSerialisable.h"

#include <QList>
#include <QStringList>

#include <cstdint>

class TBaseXi;
class TXiClientServeur_;

// The pieces every batch's stream shares.
namespace BatchPoses {
// The formatter's context object "BaseXi", nil when there is none.
TBaseXi *BaseDuFormateur(IFormatter *AFormateur);
// A count of poses the stream cannot hold (each at least ATaillePose bytes) is refused before
// anything is allocated.
void VerifierNombrePoses(IFormatter *AFormateur, int32_t ANombre, int64_t ATaillePose);
// A count (Integer), then each number as a Cardinal: as it is, or its identifier in ATable.
void EcrireNumeros(IFormatter *AFormateur, const TCardinalDynArray &ANumeros,
                   const TXiClientServeur_ *ATable = nullptr);
// The reverse; an identifier becomes the number of its row in ATable (0 when none has it).
TCardinalDynArray LireNumeros(IFormatter *AFormateur, const TXiClientServeur_ *ATable = nullptr);
// Numbers of AOrigine's table renumbered into ACible's through their identifiers.
uint32_t Renumeroter(const TXiClientServeur_ &AOrigine, const TXiClientServeur_ &ACible,
                     uint32_t ANumero);
} // namespace BatchPoses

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

    // The marker of the serialisable objects, the number of poses as an Integer, then each
    // pose. A stream that ends after the count (the former form of the course batch, which
    // kept no pose) reads as an empty batch.
    void Serialiser(IFormatter *AFormateur, TClass) override {
        EcrireMarqueur(AFormateur);
        AFormateur->WriteInteger(Nombre());
        for (const TPose<T> &p : FPoses) EcrirePose(p, AFormateur);
    }
    // The base is the formatter's context object "BaseXi", when there is one.
    void Deserialiser(IFormatter *AFormateur, TClass) override {
        FPoses.clear();
        FBase = BatchPoses::BaseDuFormateur(AFormateur);
        LireMarqueur(AFormateur);
        const int32_t nombre = AFormateur->ReadInteger();
        if (nombre <= 0 || OctetsRestants(AFormateur) == 0) return;
        BatchPoses::VerifierNombrePoses(AFormateur, nombre, TaillePoseMinimale(AFormateur));
        FPoses.reserve(nombre);
        for (int32_t i = 0; i < nombre; ++i) {
            TPose<T> p;
            LirePose(p, AFormateur);
            FPoses.append(p);
        }
    }

    virtual QString DescriptionPose(const TPose<T> &APose) const = 0;
    virtual void EcrirePose(const TPose<T> &APose, IFormatter *AFormateur) const = 0;
    virtual void LirePose(TPose<T> &APose, IFormatter *AFormateur) = 0;
    virtual void ChangerDeBase(TBaseXi *ABase) = 0;

protected:
    // For placements naming the items in the way (Genants): every item of every pose, placed
    // or in the way, renumbered from AOrigine's rows into ACible's through its identifier.
    void RenumeroterPosesEtGenants(const TXiClientServeur_ &AOrigine,
                                   const TXiClientServeur_ &ACible) {
        for (TPose<T> &p : FPoses) {
            p.CoursPose = BatchPoses::Renumeroter(AOrigine, ACible, p.CoursPose);
            for (uint32_t &g : p.Placement.Genants)
                g = BatchPoses::Renumeroter(AOrigine, ACible, g);
        }
    }
    // The fewest bytes one pose takes in the stream.
    virtual int64_t TaillePoseMinimale(IFormatter *AFormateur) const = 0;

    QList<TPose<T>> FPoses;
    TBaseXi *FBase = nullptr;
};
