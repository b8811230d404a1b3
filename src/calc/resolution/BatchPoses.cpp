#include "calc/resolution/BatchPoses.h"

#include "data/base/BaseXi.h"
#include "data/net/InterfacesFichierNet.h"
#include "data/tables/references/XiClientServeur.h"

namespace BatchPoses {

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

void VerifierNombrePoses(IFormatter *AFormateur, int32_t ANombre, int64_t ATaillePose) {
    VerifierNombreLu(AFormateur, ANombre, ATaillePose);
}

void EcrireNumeros(IFormatter *AFormateur, const TCardinalDynArray &ANumeros,
                   const TXiClientServeur_ *ATable) {
    AFormateur->WriteInteger(int32_t(ANumeros.size()));
    for (uint32_t n : ANumeros) AFormateur->WriteCardinal(ATable ? ATable->IdentDeNumero(n) : n);
}

TCardinalDynArray LireNumeros(IFormatter *AFormateur, const TXiClientServeur_ *ATable) {
    const int32_t nombre = AFormateur->ReadInteger();
    TCardinalDynArray r;
    if (nombre <= 0) return r;
    VerifierNombreLu(AFormateur, nombre, TailleMinimaleValeur(AFormateur, InfoType<uint32_t>()));
    r.reserve(nombre);
    for (int32_t i = 0; i < nombre; ++i) {
        const uint32_t lu = AFormateur->ReadCardinal();
        r.append(ATable ? ATable->NumeroDeIdent(lu) : lu);
    }
    return r;
}

uint32_t Renumeroter(const TXiClientServeur_ &AOrigine, const TXiClientServeur_ &ACible,
                     uint32_t ANumero) {
    return ACible.NumeroDeIdent(AOrigine.IdentDeNumero(ANumero));
}

} // namespace BatchPoses
