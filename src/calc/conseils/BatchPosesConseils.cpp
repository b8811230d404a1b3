/*
 * Writes, reads, describes and renumbers the poses of a batch of councils. A course leaves for the
 * stream as its identifier and comes back as a number looked up in the table of the batch's base,
 * so the stream does not depend on the numbering of one base. TableCours gives that table to the
 * writing, the reading and the change of base, and throws when there is no usable base.
 */
#include "calc/conseils/BatchPosesConseils.h"

#include "calc/contrats/ExceptionsServices.h"
#include "school/base/BaseViVur.h"
#include "school/cours/Cours.h"

namespace {

const TXiClientServeur_ &TableCours(TBaseXi *ABase) {
    TBaseViVur *b = dynamic_cast<TBaseViVur *>(ABase);
    if (!b) throw EErreurAnormale(QStringLiteral("Lot de conseils sans base"));
    return *b->XiCours;
}

} // namespace

QString TBatchPosesConseils::DescriptionPose(const TPose<TypePlacementConseil> &APose) const {
    const TypePlacementConseil &p = APose.Placement;
    // An invalid coordinate covers two cases, a failed placement and a council taken off the grid;
    // only EstEnEchec tells them apart.
    if (p.Coord.EstInvalide())
        return p.EstEnEchec() ? QStringLiteral("%1 en échec").arg(APose.CoursPose)
                              : QStringLiteral("%1 déposé").arg(APose.CoursPose);
    return QStringLiteral("%1 posé j %2 h %3")
        .arg(APose.CoursPose)
        .arg(p.Coord.Jour)
        .arg(p.Coord.Horaire);
}

void TBatchPosesConseils::EcrirePose(const TPose<TypePlacementConseil> &APose,
                                     IFormatter *AFormateur) const {
    const TXiClientServeur_ &table = TableCours(FBase);
    AFormateur->WriteCardinal(table.IdentDeNumero(APose.CoursPose));
    AFormateur->WriteCardinal(APose.FracPose);
    AFormateur->WriteCardinal(APose.Fractionne);
    AFormateur->WriteInteger(APose.Placement.Coord.Jour);
    AFormateur->WriteInteger(APose.Placement.Coord.Horaire);
    BatchPoses::EcrireNumeros(AFormateur, APose.Placement.Genants, &table);
}

// The reads follow the order and the signedness of the writes in EcrirePose; a change to one needs
// the same change in the other.
void TBatchPosesConseils::LirePose(TPose<TypePlacementConseil> &APose, IFormatter *AFormateur) {
    const TXiClientServeur_ &table = TableCours(FBase);
    APose.CoursPose = table.NumeroDeIdent(AFormateur->ReadCardinal());
    APose.FracPose = AFormateur->ReadCardinal();
    APose.Fractionne = AFormateur->ReadCardinal();
    APose.Placement.Coord.Jour = AFormateur->ReadInteger();
    APose.Placement.Coord.Horaire = AFormateur->ReadInteger();
    APose.Placement.Genants = BatchPoses::LireNumeros(AFormateur, &table);
}

void TBatchPosesConseils::ChangerDeBase(TBaseXi *ABase) {
    if (ABase == FBase) return;
    // Runs while FBase is still the old base, whose table turns the current numbers into
    // identifiers. If either base is unusable TableCours throws before FBase changes.
    RenumeroterPosesEtGenants(TableCours(FBase), TableCours(ABase));
    FBase = ABase;
}

// Six values: the course, FracPose, Fractionne, Jour, Horaire and the count of councils in the
// way, which is written even when it is 0. A field added to EcrirePose must be counted here.
int64_t TBatchPosesConseils::TaillePoseMinimale(IFormatter *AFormateur) const {
    return 6 * TailleMinimaleValeur(AFormateur, InfoType<uint32_t>());
}

void DeclarerBatchPosesConseils() { TBatchPosesConseils::DeclarerMetaInfoClasse(); }
