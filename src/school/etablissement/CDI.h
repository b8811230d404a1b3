#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"
#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <cstdint>

// The publisher of a documentation-centre portal. Ordinals are the stored values, as for
// the options.
enum TypeEditeurCDI : uint8_t { EC_Esidoc };
TAV_INFO_TYPE_ENUMERATION(TypeEditeurCDI, u"EC_Esidoc")

// The portal may fetch the account's information.
enum TypeOptionCDI : uint8_t { OC_AutoriserRecuperationInfosCompte };
using TypeOptionsCDI = TEnsembleDe<TypeOptionCDI, OC_AutoriserRecuperationInfosCompte,
                                   OC_AutoriserRecuperationInfosCompte>;
TAV_INFO_TYPE_ENUMERATION(TypeOptionCDI, u"OC_AutoriserRecuperationInfosCompte")
TAV_INFO_TYPE_ENSEMBLE(TypeOptionsCDI, TypeOptionCDI, 0, 0)

// The online portal of a documentation and information centre, which a class names for its
// pupils.
struct TypeCDI {
    uint32_t Ident;
    QString Nom; // unique
    QString Description;
    QString Url;
    QString UrlService;
    QString Identifiant; // the account at the portal
    bool DelegationAuth;
    TypeEditeurCDI Editeur;
    TypeOptionsCDI Options;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeCDI, TAV_CHAMP(Ident), TAV_CHAMP(Nom), TAV_CHAMP(Description),
                             TAV_CHAMP(Url), TAV_CHAMP(UrlService), TAV_CHAMP(Identifiant),
                             TAV_CHAMP(DelegationAuth), TAV_CHAMP(Editeur), TAV_CHAMP(Options))

class TXiCDI_Base : public TXiClientServeur<TypeCDI> {
    TAV_CLASSE_XI(TXiCDI_Base, TXiClientServeur_)
public:
    TXiCDI_Base();

protected:
    TIndexComparaison<TypeCDI> *FIndexNom;
};

// The default record is the cleared one.
class TXiCDI : public TXiCDI_Base {
    TAV_CLASSE_XI(TXiCDI, TXiCDI_Base)
};
