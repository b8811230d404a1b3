#include "calc/resolution/BatchPosesCours.h"

#include "calc/resolution/BatchPosesRencontres.h"

#include "core/serialisation/Formateur.h"
#include "core/serialisation/LectureBornee.h"

QChar LettreSemaine(TypeGenrePeriode APeriode) {
    switch (APeriode) {
    case TypeGenrePeriode::SemaineA: return u'A';
    case TypeGenrePeriode::SemaineB: return u'B';
    case TypeGenrePeriode::SemaineAB: return u'H';
    case TypeGenrePeriode::SemaineQ: break;
    }
    return u'?';
}

using BatchPoses::EcrireNumeros;
using BatchPoses::LireNumeros;

int64_t TBatchPosesCours::TaillePoseMinimale(IFormatter *AFormateur) const {
    return 6 * TailleMinimaleValeur(AFormateur, InfoType<uint32_t>());
}

QString TBatchPosesCours::DescriptionPose(const TPose<TypePlacementVuz> &) const { return {}; }

void TBatchPosesCours::EcrirePose(const TPose<TypePlacementVuz> &APose,
                                  IFormatter *AFormateur) const {
    AFormateur->WriteCardinal(APose.CoursPose);
    AFormateur->WriteCardinal(APose.FracPose);
    AFormateur->WriteCardinal(APose.Fractionne);
    AFormateur->WriteCardinal(APose.Placement.Place);
    AFormateur->WriteInt64(int64_t(APose.Placement.Domaine.Valeur));
    AFormateur->WriteByte(uint8_t(APose.Placement.Periode));
    EcrireNumeros(AFormateur, APose.Placement.Genants);
    EcrireNumeros(AFormateur, APose.Placement.GenantsIndirects);
}

void TBatchPosesCours::LirePose(TPose<TypePlacementVuz> &APose, IFormatter *AFormateur) {
    APose.CoursPose = AFormateur->ReadCardinal();
    APose.FracPose = AFormateur->ReadCardinal();
    APose.Fractionne = AFormateur->ReadCardinal();
    APose.Placement.Place = AFormateur->ReadCardinal();
    APose.Placement.Domaine = TypeDomaine(uint64_t(AFormateur->ReadInt64()));
    const uint8_t periode = AFormateur->ReadByte();
    APose.Placement.Periode = periode <= uint8_t(TypeGenrePeriode::SemaineQ)
                                  ? TypeGenrePeriode(periode)
                                  : TypeGenrePeriode::SemaineQ;
    APose.Placement.Genants = LireNumeros(AFormateur);
    APose.Placement.GenantsIndirects = LireNumeros(AFormateur);
}

void TBatchPosesCours::ChangerDeBase(TBaseXi *) {
    throw EErreurAnormale(QStringLiteral("Un lot de cours ne change pas de base"));
}

void DeclarerBatchPoses() {
    TBatchPosesCours::DeclarerMetaInfoClasse();
    TBatchPosesRencontres::DeclarerMetaInfoClasse();
    EBatchNonRejouable::DeclarerMetaInfoClasse();
}
