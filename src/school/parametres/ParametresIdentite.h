#pragma once

#include "school/parametres/DeclarationBloc.h"

// The establishment's JPEG images for printed documents: signature, deputy's signature,
// stamp. Setters carry 15 to 17. An image counts as changed unless it is the very same
// array. The stored form keeps only the stamp: the two signatures live in memory, in
// snapshots and in the generic serialisation.
#define TAV_PROPRIETES_Identite(CHAMP, TABLEAU, X)                                                 \
    CHAMP(X, 15, ContenuJpegSignature, TGenreBytesParReference, , )                                \
    CHAMP(X, 16, ContenuJpegSignatureAdj, TGenreBytesParReference, , )                             \
    CHAMP(X, 17, ContenuJpegCachet, TGenreBytesParReference, , )
#define TAV_DERIVES_Identite(DERIVE, X)

#define TAV_METHODES_IParametresIdentite(M) TAV_BLOC_LECTURE(Identite, M)
TAV_INTERFACE_DECRITE(IParametresIdentite, IInterface, "{39E7C923-3703-4FA9-B4F3-7853F61374DA}",
                      TAV_METHODES_IParametresIdentite)
#define TAV_METHODES_IParametresIdentiteRW(M) TAV_BLOC_ECRITURE(Identite, M)
TAV_INTERFACE_DECRITE(IParametresIdentiteRW, IParametresIdentite,
                      "{AF4564FE-23BE-4B3D-8417-EABFA1AB9196}", TAV_METHODES_IParametresIdentiteRW)

class _TParametresIdentite : public TParametresBase, public IParametresIdentiteRW {
    TAV_INTERFACES(_TParametresIdentite, TParametresBase, IParametresIdentite,
                   IParametresIdentiteRW)
    TAV_CLASSE(_TParametresIdentite, TParametresBase)
    TAV_BLOC_GENERE(Identite)
};

class TParametresIdentite : public _TParametresIdentite {
    TAV_CLASSE(TParametresIdentite, _TParametresIdentite)
public:
    void InitialiserNouvelleBase();
};
