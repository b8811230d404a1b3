#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/viescolaire/CategorieMessage.h"

#include <QString>
#include <cstdint>

// An e-mail template, shared by the product family: its enumerations are Integers, which
// each product reads as its own. The members of the fields whose stored names begin with "_"
// end with "_" instead (a leading underscore before a capital is reserved in C++).
struct TypeMailTypeCP {
    uint32_t Ident;
    int32_t OrigineCreation_;
    int32_t Categorie_;
    QString Libelle; // unique within a category, case counts
    QString Objet;
    QString Texte;
    TypeProduitsMessage ProduitsUtilisateurs;
    uint32_t OptionsVisibilite_; // a packed set
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeMailTypeCP, TAV_CHAMP(Ident),
                             TAV_CHAMP_NOMME(OrigineCreation_, "_OrigineCreation"),
                             TAV_CHAMP_NOMME(Categorie_, "_Categorie"), TAV_CHAMP(Libelle),
                             TAV_CHAMP(Objet), TAV_CHAMP(Texte), TAV_CHAMP(ProduitsUtilisateurs),
                             TAV_CHAMP_NOMME(OptionsVisibilite_, "_OptionsVisibilite"))

class TXiMailTypeCP_Base : public TXiClientServeur<TypeMailTypeCP> {
    TAV_CLASSE_XI(TXiMailTypeCP_Base, TXiClientServeur_)
public:
    TXiMailTypeCP_Base();

protected:
    TIndexComparaison<TypeMailTypeCP> *FIndexCategorieLibelle;
};

class TXiMailTypeCP : public TXiMailTypeCP_Base {
    TAV_CLASSE_XI(TXiMailTypeCP, TXiMailTypeCP_Base)
public:
    // In name order.
    TCardinalDynArray MailsTypesDeCategorie(int32_t ACategorie) const;
};
