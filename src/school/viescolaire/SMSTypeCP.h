#pragma once

#include "data/tables/index/EnsembleNumerosArticles.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/viescolaire/CategorieMessage.h"

#include <QString>
#include <cstdint>

// A short text message with merge fields between « and », shared by the product family:
// its enumerations are Integers, which each product reads as its own. The members of the
// fields whose stored names begin with "_" end with "_" instead (a leading underscore
// before a capital is reserved in C++).
struct TypeSMSTypeCP {
    uint32_t Ident;
    int32_t OrigineCreation_;
    int32_t GenreDestinataire_;
    int32_t Categorie_;
    QString Libelle;
    QString Texte;
    bool ProposeParDefaut;
    TypeProduitsMessage ProduitsUtilisateurs;
    uint32_t OptionsVisibilite_; // the sending code's packed set
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeSMSTypeCP, TAV_CHAMP(Ident),
                             TAV_CHAMP_NOMME(OrigineCreation_, "_OrigineCreation"),
                             TAV_CHAMP_NOMME(GenreDestinataire_, "_GenreDestinataire"),
                             TAV_CHAMP_NOMME(Categorie_, "_Categorie"), TAV_CHAMP(Libelle),
                             TAV_CHAMP(Texte), TAV_CHAMP(ProposeParDefaut),
                             TAV_CHAMP(ProduitsUtilisateurs),
                             TAV_CHAMP_NOMME(OptionsVisibilite_, "_OptionsVisibilite"))

class TXiSMSTypeCP_Base : public TXiClientServeur<TypeSMSTypeCP> {
    TAV_CLASSE_XI(TXiSMSTypeCP_Base, TXiClientServeur_)
public:
    TXiSMSTypeCP_Base();

protected:
    TIndexComparaison<TypeSMSTypeCP> *FIndexGenreLibelle;
    TIndexComparaison<TypeSMSTypeCP> *FIndexGenreLibelleProduits;
    TIndexComparaison<TypeSMSTypeCP> *FIndexCategorieLibelle;
    TIndexComparaison<TypeSMSTypeCP> *FIndexCategorieLibelleProduits;
    TIndexComparaison<TypeSMSTypeCP> *FIndexGenreCategorieLibelle;
    TIndexComparaison<TypeSMSTypeCP> *FIndexOrigine;
};

class TXiSMSTypeCP : public TXiSMSTypeCP_Base {
    TAV_CLASSE_XI(TXiSMSTypeCP, TXiSMSTypeCP_Base)
public:
    TXiSMSTypeCP() : FReserves(*this) {}

    // A reserved template is neither modifiable nor deletable.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;

    // The row of exactly these three values; 0 when none.
    uint32_t NumeroDeGenreLibelleProduits(int32_t AGenre, const QString &ALibelle,
                                          const TypeProduitsMessage &AProduits) const;
    // 0 is ignored. Follows rollbacks; emptied by Vider.
    void AjouterSMSTypeReserve(uint32_t ANumero);
    bool EstSMSTypeReserve(uint32_t ANumero) const { return FReserves.Contains(ANumero); }
    // In name order.
    TCardinalDynArray SMSTypesDeGenreEtCategorie(int32_t AGenre, int32_t ACategorie,
                                                 const TypeProduitsMessage &AMasque) const;
    // A live row not offered by default.
    bool NonProposeParDefaut(uint32_t ANumero) const;
    QString LibelleSMSType(uint32_t ANumero) const;
    QString TexteSMSType(uint32_t ANumero) const;
    int32_t GenreDestinataireSMSType(uint32_t ANumero) const;
    int32_t CategorieSMSType(uint32_t ANumero) const;

private:
    TEnsembleNumerosArticles FReserves;
};
