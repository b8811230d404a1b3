#include "stored/suivi/NetLienExterne.h"

#include "school/etablissement/FichierExterne.h"

namespace {

const TXiClientServeur_ *FichiersDuLien(const TNetViVur &ANet) {
    return ANet.BaseViVur() ? ANet.BaseViVur()->XiFichierExterne : nullptr;
}

template <class TNetLien>
void LireLienCommun(const TNetViVur &ANet, TPtr<IErreur> &AErreurs, const TNetLien &AStocke,
                    TypeLienExterne &ALien) {
    ALien.NatureDocument = TypeNatureLienExterne(uint8_t(AStocke.NatureDocument));
    ALien.LibellePublie = AStocke.LibellePublie;
    ALien.AdressePhysique = AStocke.AdressePhysique;
    ALien.NumeroFichierExterne = TraduireIdentEnNumero(
        FichiersDuLien(ANet), AStocke.IdentFichierExterne, false, &ANet, AErreurs);
}

template <class TNetLien>
void LireLienCasier(const TNetViVur &ANet, TPtr<IErreur> &AErreurs, const TNetLien &AStocke,
                    TypeLienExterne &ALien) {
    ALien.NatureDocument = TypeNatureLienExterne(uint8_t(AStocke.NatureDocument));
    ALien.LibellePublie = AStocke.LibellePublie;
    ALien.NumeroFichierExterne =
        ALien.NatureDocument == DJ_Fichier
            ? TraduireIdentEnNumero(FichiersDuLien(ANet), AStocke.IdentFichierExterne, true, &ANet,
                                    AErreurs)
            : 0;
}

} // namespace

void LireLienExterne(const TNetViVur &ANet, TPtr<IErreur> &AErreurs,
                     const TypeNetLienExterne &AStocke, TypeLienExterne &ALien) {
    LireLienCommun(ANet, AErreurs, AStocke, ALien);
    ALien.DataLienKiosque = AStocke.DataLienKiosque;
}

void LireLienExterne(const TNetViVur &ANet, TPtr<IErreur> &AErreurs,
                     const TypeNetLienExterneAvant27 &AStocke, TypeLienExterne &ALien) {
    LireLienCommun(ANet, AErreurs, AStocke, ALien);
    ALien.DataLienKiosque.clear();
}

void EcrireLienExterne(const TNetViVur &ANet, TPtr<IErreur> &AErreurs, const TypeLienExterne &ALien,
                       TypeNetLienExterne &AStocke) {
    AStocke.NatureDocument = uint16_t(ALien.NatureDocument);
    AStocke.LibellePublie = ALien.LibellePublie;
    AStocke.AdressePhysique = ALien.AdressePhysique;
    AStocke.DataLienKiosque = ALien.DataLienKiosque;
    AStocke.IdentFichierExterne = TraduireNumeroEnIdent(
        FichiersDuLien(ANet), ALien.NumeroFichierExterne, false, &ANet, AErreurs);
}

void LireLienExterneCasier(const TNetViVur &ANet, TPtr<IErreur> &AErreurs,
                           const TypeNetLienExterne &AStocke, TypeLienExterne &ALien) {
    LireLienCasier(ANet, AErreurs, AStocke, ALien);
}

void LireLienExterneCasier(const TNetViVur &ANet, TPtr<IErreur> &AErreurs,
                           const TypeNetLienExterneAvant27 &AStocke, TypeLienExterne &ALien) {
    LireLienCasier(ANet, AErreurs, AStocke, ALien);
}

void EcrireLienExterneCasier(const TNetViVur &ANet, TPtr<IErreur> &AErreurs,
                             const TypeLienExterne &ALien, TypeNetLienExterne &AStocke) {
    AStocke.NatureDocument = uint16_t(ALien.NatureDocument);
    AStocke.LibellePublie = ALien.LibellePublie;
    AStocke.IdentFichierExterne =
        ALien.NatureDocument == DJ_Fichier
            ? TraduireNumeroEnIdent(FichiersDuLien(ANet), ALien.NumeroFichierExterne, true, &ANet,
                                    AErreurs)
            : 0;
}
