#pragma once

#include "data/tables/index/EnsembleNumerosArticles.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/eleves/GenreInfoMedicale.h"
#include "school/eleves/OrigineCreationInfoMedicale.h"

#include <QString>
#include <cstdint>

// A medical information a pupil's file may list: a vaccination, an allergy, a dietary
// restriction or a handicap.
struct TypeInfoMedicale {
    uint32_t Ident;
    TypeOrigineCreationInfoMedicale OrigineCreation; // each predefined origin once
    QString Libelle;                                 // unique within the kind, case included
    TypeGenreInfoMedicale TypeInfo;
    bool Alimentaire; // concerns meals
    bool Confidentiel;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeInfoMedicale, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle), TAV_CHAMP(TypeInfo), TAV_CHAMP(Alimentaire),
                             TAV_CHAMP(Confidentiel))

class TXiInfoMedicale_Base : public TXiClientServeur<TypeInfoMedicale> {
    TAV_CLASSE_XI(TXiInfoMedicale_Base, TXiClientServeur_)
public:
    TXiInfoMedicale_Base();

    // By kind, then label.
    const TIndexComparaison<TypeInfoMedicale> &IndexTypeLibelle() const {
        return *FIndexTypeLibelle;
    }

protected:
    TIndexComparaison<TypeInfoMedicale> *FIndexTypeLibelle; // unique, case included
    TIndexComparaison<TypeInfoMedicale> *FIndexOrigine;
    TIndexComparaison<TypeInfoMedicale> *FIndexTypeLibelleSansCasse;
};

class TXiInfoMedicale : public TXiInfoMedicale_Base {
    TAV_CLASSE_XI(TXiInfoMedicale, TXiInfoMedicale_Base)
public:
    TXiInfoMedicale() : FArticlesInitiaux(*this) {}

    // False for an initial row.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;

    // The predefined rows, as the initial-rows step creates them; they follow rollbacks,
    // are emptied with the table and left by a deleted row.
    void AjouterArticleInitial(uint32_t ANumero) { FArticlesInitiaux.Add(ANumero); }
    const TEnsembleNumerosArticles &ArticlesInitiaux() const { return FArticlesInitiaux; }

    bool EstDeType(uint32_t ANumero, TypeGenreInfoMedicale AType) const;
    bool EstAlimentaire(uint32_t ANumero) const;
    bool EstConfidentiel(uint32_t ANumero) const;
    QString Libelle(uint32_t ANumero) const;

private:
    TEnsembleNumerosArticles FArticlesInitiaux;
};
