#pragma once

#include "core/conteneurs/Domaine.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/communication/InternetActualiteContenu.h"
#include "school/communication/InternetRelationActualitePublicIndividu.h"
#include "school/types/CompagnonsDomaine.h"

#include <QString>
#include <cstdint>

// One reader's answer to one content of a news item.
struct TypeInternetActualiteReponse {
    uint32_t Ident;
    uint32_t NumeroInternetActualiteContenu;                // required
    uint32_t NumeroInternetRelationActualitePublicIndividu; // the reader's public; required
    TDateTime DateReponse;
    TypeNumerosCycles ReponseEnumere; // the choices ticked, small numbers stored as a cycles' set
    QString TexteReponse;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeInternetActualiteReponse, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroInternetActualiteContenu),
                             TAV_CHAMP(NumeroInternetRelationActualitePublicIndividu),
                             TAV_CHAMP_DATE(DateReponse), TAV_CHAMP(ReponseEnumere),
                             TAV_CHAMP(TexteReponse))

class TXiInternetActualiteReponse_Base : public TXiClientServeur<TypeInternetActualiteReponse> {
    TAV_CLASSE_XI(TXiInternetActualiteReponse_Base, TXiClientServeur_)
public:
    TXiInternetActualiteReponse_Base(TXiInternetActualiteContenu &AContenus,
                                     TXiInternetRelationActualitePublicIndividu &APublics);
    void DeclarerReferencements() override;

protected:
    TXiInternetActualiteContenu &FContenus;
    TXiInternetRelationActualitePublicIndividu &FPublics;
    // Unique: one answer per content and reader.
    TIndexComparaison<TypeInternetActualiteReponse> *FIndexContenu;
    TIndexComparaison<TypeInternetActualiteReponse> *FIndexPublic;
};

class TXiInternetActualiteReponse : public TXiInternetActualiteReponse_Base {
    TAV_CLASSE_XI(TXiInternetActualiteReponse, TXiInternetActualiteReponse_Base)
public:
    using TXiInternetActualiteReponse_Base::TXiInternetActualiteReponse_Base;

    uint32_t NumeroReponse(uint32_t AContenu, uint32_t APublic) const;
    TCardinalDynArray ReponsesDeContenu(uint32_t AContenu) const;
    TCardinalDynArray ReponsesDePublic(uint32_t APublic) const;
};
