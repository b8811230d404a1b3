#include "calc/resolution/BatchPosesRencontres.h"

#include "calc/contrats/ExceptionsServices.h"
#include "school/agenda/Rencontre.h"
#include "school/base/BaseViVur.h"

namespace {

const TXiClientServeur_ &TableRencontres(TBaseXi *ABase) {
    TBaseViVur *b = dynamic_cast<TBaseViVur *>(ABase);
    if (!b) throw EErreurAnormale(QStringLiteral("Lot de rencontres sans base"));
    return *b->XiRencontre;
}

} // namespace

QString TBatchPosesRencontres::DescriptionPose(const TPose<TypePlacementRencontre> &APose) const {
    if (APose.Placement.Echec) return QStringLiteral("%1 en échec").arg(APose.CoursPose);
    if (APose.Placement.Place == TypePlacementRencontre::PlaceSansRencontre)
        return QStringLiteral("%1 déposé").arg(APose.CoursPose);
    return QStringLiteral("%1 posé p %2").arg(APose.CoursPose).arg(APose.Placement.Place);
}

void TBatchPosesRencontres::EcrirePose(const TPose<TypePlacementRencontre> &APose,
                                       IFormatter *AFormateur) const {
    const TXiClientServeur_ &table = TableRencontres(FBase);
    AFormateur->WriteCardinal(table.IdentDeNumero(APose.CoursPose));
    AFormateur->WriteCardinal(APose.Placement.Place);
    AFormateur->WriteBoolean(APose.Placement.Echec);
    BatchPoses::EcrireNumeros(AFormateur, APose.Placement.Genants, &table);
}

void TBatchPosesRencontres::LirePose(TPose<TypePlacementRencontre> &APose, IFormatter *AFormateur) {
    const TXiClientServeur_ &table = TableRencontres(FBase);
    APose.CoursPose = table.NumeroDeIdent(AFormateur->ReadCardinal());
    APose.Placement.Place = AFormateur->ReadCardinal();
    APose.Placement.Echec = AFormateur->ReadBoolean();
    APose.Placement.Genants = BatchPoses::LireNumeros(AFormateur, &table);
}

void TBatchPosesRencontres::ChangerDeBase(TBaseXi *ABase) {
    if (ABase == FBase) return;
    RenumeroterPosesEtGenants(TableRencontres(FBase), TableRencontres(ABase));
    FBase = ABase;
}

int64_t TBatchPosesRencontres::TaillePoseMinimale(IFormatter *AFormateur) const {
    return 3 * TailleMinimaleValeur(AFormateur, InfoType<uint32_t>()) + 1;
}
