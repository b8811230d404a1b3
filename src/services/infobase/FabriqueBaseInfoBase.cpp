#include "services/infobase/FabriqueBaseInfoBase.h"

#include "services/infobase/CorrespondanceAbstraite.h"
#include "services/infobase/InfoBaseXMLTav.h"

#include "calc/noyau/CachePoidsCours.h"
#include "calc/noyau/DomainesPourCalcul.h"

#include "school/base/BaseViVur.h"

#include "data/base/BaseCourante.h"

#include <algorithm>

TFabriqueBaseMemoire::TFabriqueBaseMemoire(std::function<TPtr<TBaseViVur>()> AFaireBase)
    : FFaireBase(std::move(AFaireBase)) {}

TFabriqueBaseMemoire::~TFabriqueBaseMemoire() {
    while (!FBases.empty()) Abandonner(FBases.back().Base.get());
}

TBaseViVur *TFabriqueBaseMemoire::CreerBase(const TypeParametresGrilleNouvelleBase &AGrille,
                                            const QString &) {
    TPtr<TBaseViVur> base = FFaireBase ? FFaireBase() : nullptr;
    if (!base) return nullptr;
    base->InitialiserParametresNouvelleBase(AGrille);
    DomainesPourCalcul(*base).MettreAJourDomaineCalculateur();
    CachePoidsCours(*base);
    // The first free number of the open bases: the services of the processing objects find
    // the new base there once it is current.
    std::vector<TBaseXi *> &ouvertes = BasesOuvertes();
    uint32_t numero = 1;
    while (numero < ouvertes.size() && ouvertes[numero]) ++numero;
    if (ouvertes.size() <= numero) ouvertes.resize(numero + 1, nullptr);
    ouvertes[numero] = base.get();
    FBases.push_back({base, numero, NumeroBaseCourante()});
    SetNumeroBaseCourante(numero);
    return base.get();
}

void TFabriqueBaseMemoire::Abandonner(TBaseViVur *ABase) {
    const auto it = std::find_if(FBases.begin(), FBases.end(),
                                 [&](const TBaseFaite &B) { return B.Base.get() == ABase; });
    if (it == FBases.end()) return;
    std::vector<TBaseXi *> &ouvertes = BasesOuvertes();
    if (it->Numero < ouvertes.size() && ouvertes[it->Numero] == ABase)
        ouvertes[it->Numero] = nullptr;
    if (NumeroBaseCourante() == it->Numero) SetNumeroBaseCourante(it->NumeroAvant);
    FBases.erase(it);
}

TBaseViVur *CreerBaseDepuisDocument(TCorrespondanceBaseXML &ACorrespondance,
                                    TInfoBaseXMLTav &AInfos, IFabriqueBaseInfoBase &AFabrique,
                                    const QString &ANomFich, const QString &APrefixe) {
    TBaseViVur *base = AInfos.CreerBaseDepuisFabrique(AFabrique, ANomFich);
    if (!base) return nullptr;
    try {
        ACorrespondance.EcrireBase(*base, APrefixe);
    } catch (...) {
        AFabrique.Abandonner(base);
        throw;
    }
    return base;
}
