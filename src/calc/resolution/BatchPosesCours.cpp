#include "calc/resolution/BatchPosesCours.h"

#include "core/serialisation/Formateur.h"
#include "core/serialisation/LectureBornee.h"
#include "data/base/BaseXi.h"
#include "data/net/InterfacesFichierNet.h"

QChar LettreSemaine(TypeGenrePeriode APeriode) {
    switch (APeriode) {
    case TypeGenrePeriode::SemaineA: return u'A';
    case TypeGenrePeriode::SemaineB: return u'B';
    case TypeGenrePeriode::SemaineAB: return u'H';
    case TypeGenrePeriode::SemaineQ: break;
    }
    return u'?';
}

namespace {

void EcrireNumeros(IFormatter *AFormateur, const TCardinalDynArray &ANumeros) {
    AFormateur->WriteInteger(int32_t(ANumeros.size()));
    for (uint32_t n : ANumeros) AFormateur->WriteCardinal(n);
}

TCardinalDynArray LireNumeros(IFormatter *AFormateur) {
    const int32_t nombre = AFormateur->ReadInteger();
    TCardinalDynArray r;
    if (nombre <= 0) return r;
    VerifierNombreLu(AFormateur, nombre, TailleMinimaleValeur(AFormateur, InfoType<uint32_t>()));
    r.reserve(nombre);
    for (int32_t i = 0; i < nombre; ++i) r.append(AFormateur->ReadCardinal());
    return r;
}

TBaseXi *BaseDuFormateur(IFormatter *AFormateur) {
    const TPtr<IContexteSerialisation> contexte =
        Interroger<IContexteSerialisation>(AFormateur->GetContexte());
    if (!contexte) return nullptr;
    try {
        return dynamic_cast<TBaseXi *>(contexte->GetObjet(QStringLiteral("BaseXi")));
    } catch (const Exception &) {
        return nullptr;
    }
}

} // namespace

void TBatchPosesCours::Serialiser(IFormatter *AFormateur, TClass) {
    EcrireMarqueur(AFormateur);
    AFormateur->WriteInteger(Nombre());
    for (const TPose<TypePlacementVuz> &p : FPoses) EcrirePose(p, AFormateur);
}

void TBatchPosesCours::Deserialiser(IFormatter *AFormateur, TClass) {
    FPoses.clear();
    FBase = BaseDuFormateur(AFormateur);
    LireMarqueur(AFormateur);
    const int32_t nombre = AFormateur->ReadInteger();
    // The former form wrote the count alone.
    if (nombre <= 0 || OctetsRestants(AFormateur) == 0) return;
    VerifierNombreLu(AFormateur, nombre,
                     6 * TailleMinimaleValeur(AFormateur, InfoType<uint32_t>()));
    FPoses.reserve(nombre);
    for (int32_t i = 0; i < nombre; ++i) {
        TPose<TypePlacementVuz> p;
        LirePose(p, AFormateur);
        FPoses.append(p);
    }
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
    EBatchNonRejouable::DeclarerMetaInfoClasse();
}
